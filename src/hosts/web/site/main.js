// Puts the page together: loads the program, shows the title, and passes on what the browser reports.

import { Downloads } from './downloads.js';
import createProgram from './kolvane.js';
import { Loop } from './loop.js';
import { setNotice, showFailure } from './notices.js';
import { FONT, Painter } from './painter.js';
import { Pictures } from './pictures.js';
import { Save } from './save.js';
import { Speaker } from './speaker.js';

const TITLE_BYTES = 1.1e6; // about what the title takes; its pictures are known only once the program runs

const canvas = document.querySelector('canvas');
const progress = document.querySelector('progress');
export const downloads = new Downloads((bytes) => (progress.value += bytes / TITLE_BYTES));
const speaker = new Speaker(downloads);
let program;
export let game;
export let loop;

function halt() {
  loop?.stop();
  speaker.pause();
}

function fail(error) {
  halt();
  showFailure(typeof error === 'number' ? program.describeException(error) : String(error));
}

// Another tab has saved since: the stored save is not the one that this game goes on from, and is never
// written over.
function yieldTheSave() {
  halt();
  setNotice('otherTab', true);
}

// Only a phone with the store's app knows `market:`. The store's web address opens that app too, and a page
// everywhere else.
function openUrl(url) {
  open(url.replace(/^market:\/\//, 'https://play.google.com/store/apps/'), '_blank', 'noopener');
}

async function loadProgram() {
  await downloads.readIndex();
  const bytesOf = async (path) => (await downloads.get(path)).arrayBuffer();
  const [wasmBinary, font] = await Promise.all([bytesOf('kolvane.wasm'), bytesOf('font.woff2')]);
  document.fonts.add(await new FontFace(FONT, font).load());
  program = await createProgram({ wasmBinary });
}

function listenToTouches(painter) {
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId); // a mouse may be let go outside the window
    const point = painter.pointOf(event);
    loop.touch(() => game.touchDown(point, event.pointerId), { at: point });
  });
  canvas.addEventListener('pointerup', (event) => {
    loop.run(() => speaker.unlock()); // at once, while the browser counts it as the player's
    const point = painter.pointOf(event);
    loop.touch(() => game.touchUp(point, event.pointerId), { lookAhead: true });
  });
  canvas.addEventListener('pointercancel', () => loop.touch(() => game.cancelTouch()));

  // Safari lets sound start from this event, and shows its magnifier unless the touch is claimed.
  canvas.addEventListener('touchend', () => loop.run(() => speaker.unlock()));
  for (const type of ['touchstart', 'contextmenu']) {
    canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
}

// A page that was opened in the background was never paused, and so is not resumed.
function followVisibility() {
  if (document.hidden === game.paused()) return;
  if (document.hidden) {
    game.pause();
    speaker.pause();
  } else {
    speaker.resume();
    game.resume();
  }
}

function onFirstFrame() {
  document.getElementById('loading').hidden = true;
  downloads.fetchRest((path) => speaker.prepare(path));
}

async function start() {
  await loadProgram();
  const save = new Save(yieldTheSave);
  game = new program.Game({ speaker, save, openUrl, networkReachable: () => navigator.onLine });
  const pictures = new Pictures(downloads);
  const painter = new Painter(canvas, pictures, program.canvasWidth, program.canvasHeight);
  const expectSounds = (names) => names.forEach((name) => speaker.expect(name));
  // A sound that is not there, decoded, when its button is pressed is not heard, where a picture only comes
  // late; and they are small.
  const fetchFirst = ({ pictures: shown, sounds }) =>
    downloads.putFirst([...speaker.pathsOf(sounds), ...pictures.pathsOf(shown)], (path) => speaker.prepare(path));
  loop = new Loop({ game, painter, pictures, expectSounds, fetchFirst, onFirstFrame, onFailure: fail });
  // What the title's buttons would show and play comes right behind the title.
  loop.run(() => {
    game.start();
    loop.lookAhead();
  });

  listenToTouches(painter);
  document.addEventListener('visibilitychange', () => loop.run(followVisibility));
  new ResizeObserver(() => loop.redraw()).observe(canvas);
}

start().catch(fail);
