// What the page itself tells the player. The words are in index.html, under these ids.

const standing = new Set();

// A notice that the player has closed stays closed for as long as its cause lasts.
export function setNotice(id, applies) {
  if (standing.has(id) === applies) return;
  if (applies) standing.add(id);
  else standing.delete(id);
  document.getElementById(id).hidden = !applies;
}

// 読み込み中 is told only while the screen waits, and only once the wait has lasted long enough to be noticed: a
// shorter one passes unannounced. A wait that begins again sooner than that after the last one ended is the same
// wait: a quick finger on pictures that come one by one waits all along, and is told so.
const TOLD_AFTER_MS = 300;
const WAIT_GAP_MS = 300;
let waiting = false;
let waitBegan = null; // of the wait that goes on, or that ended less than the gap ago
let timer = null; // tells of the wait that goes on, or ends the one that ended

export function setWaiting(waits) {
  if (waits === waiting) return;
  waiting = waits;
  const notice = document.getElementById('waiting');
  clearTimeout(timer);
  if (waits) {
    waitBegan ??= performance.now();
    timer = setTimeout(() => (notice.hidden = false), waitBegan + TOLD_AFTER_MS - performance.now());
  } else {
    if (!notice.hidden) notice.hidden = true;
    timer = setTimeout(() => (waitBegan = null), WAIT_GAP_MS);
  }
}

export const isShown = (id) => !document.getElementById(id).hidden;

export function showFailure(reason) {
  console.error(reason);
  document.querySelector('#failed small').textContent = reason;
  setNotice('failed', true);
}

for (const button of document.querySelectorAll('#warnings button')) {
  button.addEventListener('click', () => (button.parentElement.hidden = true));
}
