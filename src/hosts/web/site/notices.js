// What the page itself tells the player. The words are in index.html, under these ids.

const standing = new Set();

// A notice that the player has closed stays closed for as long as its cause lasts.
export function setNotice(id, applies) {
  if (standing.has(id) === applies) return;
  if (applies) standing.add(id);
  else standing.delete(id);
  document.getElementById(id).hidden = !applies;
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
