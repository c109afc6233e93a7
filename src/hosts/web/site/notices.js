// What the page itself tells the player. The words are in index.html, under these ids.

const standing = new Set();

// A notice that the player has closed stays closed for as long as its cause lasts.
export function setNotice(id, applies) {
  if (standing.has(id) === applies) return;
  if (applies) standing.add(id);
  else standing.delete(id);
  document.getElementById(id).hidden = !applies;
}

// 読み込み中 counts its delay from the start of a wait, and a wait that begins again sooner than the notice would
// appear is the same wait: a quick finger on pictures that come one by one waits all along, and is told so.
const WAIT_GAP_MS = 300;
let waitEnds = null; // the hiding of the notice, unless its wait goes on before then

export function setWaiting(waits) {
  const notice = document.getElementById('waiting');
  if (waits) {
    clearTimeout(waitEnds);
    waitEnds = null;
    notice.hidden = false;
  } else if (!notice.hidden && waitEnds === null) {
    waitEnds = setTimeout(() => {
      notice.hidden = true;
      waitEnds = null;
    }, WAIT_GAP_MS);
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
