// Gives the engine its time and its events, and draws when it says so. In between, nothing runs.

import { setWaiting } from './notices.js';

const PICTURES_AHEAD = 6;
const HORIZON_MS = 5000; // covers a cover transition and what it opens
const PRESSES_AHEAD = 4; // of a button in a row: a dial's every letter
const LOOKS_MS = 4; // of looks ahead in a row, which a touch or a frame may have to wait for

// Runs `action` once the browser has done what it has to: a timer could wait for a clock that stands. One
// channel carries them all, in their order.
const channel = new MessageChannel();
const actions = [];
channel.port1.onmessage = () => actions.shift()();
function soon(action) {
  actions.push(action);
  channel.port2.postMessage(null);
}

export class Loop {
  #game;
  #painter;
  #pictures;
  #onFailure;
  #onFirstFrame;
  #expectSounds;
  #fetchFirst;
  #reachTurn = 0; // counts the screens whose buttons were looked at
  #reach = { pictures: [], sounds: [] }; // what the buttons of the last screen looked at all through would show
  #lookingAhead = false; // at the buttons within reach
  #clock = performance.now(); // the engine has had the time up to here; while the screen stands, so does this
  #stood = null; // while the screen stands, what it began to wait for: what a 'touch' or a 'step' showed
  #paced = false; // a touch came while it stood, and the game's time has kept the player's pace since
  #touched = false; // in this turn, before the screen was shown
  #list = [];
  #frameDue = false;
  #missing = []; // pictures of the frame that is due; while there are any, the screen and game time stand
  #kept = []; // touches that came while the screen stood, in their order: { give, time, at, lookAhead, button }
  #cancelWake = () => {};
  #stopped = false;

  constructor({ game, painter, pictures, expectSounds, fetchFirst, onFirstFrame, onFailure }) {
    this.#game = game;
    this.#expectSounds = expectSounds;
    this.#fetchFirst = fetchFirst;
    this.#painter = painter;
    this.#pictures = pictures;
    this.#onFirstFrame = onFirstFrame;
    this.#onFailure = onFailure;
    pictures.onReady = () => this.held && this.run();
    pictures.onFailure = onFailure;
  }

  get held() {
    return this.#missing.length > 0;
  }

  // Whether the buttons within reach are still being looked at, a few between events.
  get lookingAhead() {
    return this.#lookingAhead;
  }

  // Whether a picture that the screen waits for is still on its way, and not only being decoded.
  get awaitsDownload() {
    return this.#missing.some((name) => !this.#pictures.isDownloaded(name));
  }

  // Brings the game up to the present, hands it the event, and shows what came of both.
  run(event = () => {}) {
    if (this.#stopped) return;
    try {
      this.#passTime();
      event();
      this.#show();
      if (this.held) this.#stood ??= this.#touched ? 'touch' : 'step';
      this.#touched = false;
      this.#giveKept();
      // Once for all that this turn gave: a press kept for later is waited for too.
      setWaiting((this.awaitsDownload || this.#kept.length > 0) && !this.#onFirstFrame);
      this.#sleep();
    } catch (error) {
      this.#onFailure(error);
    }
  }

  // A touch that comes while the game waits for a picture to come is kept, and given once the screen shows what
  // it waited for and every touch kept before it has been given (one that comes while a picture that is there
  // is only being decoded goes to the game at once, as the wait is short), at the player's pace (`#paceTo`).
  // It was made on the screen that the player saw: a press at `at` whose button is no longer there by its turn
  // is dropped, never given to what now lies under it. With `lookAhead`, the look-ahead follows, once for all
  // the touches given together.
  touch(give, { at = null, lookAhead = false } = {}) {
    const time = performance.now();
    if (this.#kept.length > 0 || this.awaitsDownload) {
      this.#kept.push({ give, time, at, lookAhead, button: at && this.#game.shownButtonAt(at) });
      return this.run();
    }
    this.run(() => {
      if (this.#stood) this.#paceTo(time);
      give();
      this.#touched = true;
      if (lookAhead) this.lookAhead();
    });
  }

  redraw() {
    this.run(() => (this.#frameDue = true));
  }

  stop() {
    this.#stopped = true;
  }

  // After a touch: all that its chain of timed steps will show and play is asked for at once, side by side,
  // and not each picture only once a step draws it.
  // Then, a few buttons at a time between events, what a press of each that a finger can reach would show and
  // play, and what pressing it again and again would: that is fetched before the rest, the first press of
  // every button before the second of any. Then the same for the buttons that each of them brings within
  // reach, such as a close-up's, so that they are there by the time it opens.
  lookAhead() {
    const { pictures, sounds } = this.#game.ahead(HORIZON_MS);
    this.#pictures.fetch(pictures);
    this.#expectSounds(sounds);

    const turn = ++this.#reachTurn;
    this.#lookingAhead = true;
    const levels = [0, 1].map(() => Array.from({ length: PRESSES_AHEAD }, () => ({ pictures: [], sounds: [] })));
    const found = () => ({
      pictures: levels.flat().flatMap(({ pictures }) => pictures),
      sounds: levels.flat().flatMap(({ sounds }) => sounds),
    });
    const seen = { pictures: new Set(), sounds: new Set() };
    let buttons = 0; // within reach now, once counted
    // Each button on the screen, and then each that one of them brings: each look says how many there are
    // where it looked, so that none asks past the last.
    const nextAfter = ([first, brought], ahead) => {
      const more = (index) => ahead !== null && index + 1 < ahead.buttons;
      if (brought === undefined) {
        if (more(first)) return [first + 1];
        buttons = ahead === null ? first : first + 1;
        return buttons > 0 ? [0, 0] : null;
      }
      if (more(brought)) return [first, brought + 1];
      return first + 1 < buttons ? [first + 1, 0] : null;
    };
    // Until all the buttons have been looked at, what the last screen's would show is still wanted after.
    // Looks follow one another for a few milliseconds in one task, which then asks for what they found.
    const lookFrom = (path) => {
      if (turn !== this.#reachTurn || this.#stopped) return;
      const start = performance.now();
      let foundFresh = false;
      let next = path;
      do {
        const looked = this.#game.pressAhead(next, PRESSES_AHEAD, HORIZON_MS, turn); // each name once in the turn
        const ahead = looked?.presses ?? null;
        // Only what no other press would show: most buttons show what others do, and asking again costs.
        const fresh = (names, seen) => names.filter((name) => !seen.has(name) && seen.add(name));
        const unseen = ({ pictures, sounds }) =>
          pictures.some((name) => !seen.pictures.has(name)) || sounds.some((name) => !seen.sounds.has(name));
        if (ahead?.some(unseen)) {
          ahead.forEach(({ pictures, sounds }, press) => {
            levels[next.length - 1][press].pictures.push(...fresh(pictures, seen.pictures));
            levels[next.length - 1][press].sounds.push(...fresh(sounds, seen.sounds));
          });
          foundFresh = true;
        }
        next = nextAfter(next, looked);
      } while (next && performance.now() - start < LOOKS_MS);
      if (next) {
        if (foundFresh) {
          const { pictures, sounds } = found();
          this.#fetchFirst({
            pictures: [...pictures, ...this.#reach.pictures],
            sounds: [...sounds, ...this.#reach.sounds],
          });
        }
        soon(() => lookFrom(next));
      } else {
        this.#reach = found();
        this.#fetchFirst(this.#reach);
        this.#lookingAhead = false;
      }
    };
    soon(() => lookFrom([0]));
  }

  #passTime() {
    if (!this.#stood) this.#passTimeTo(performance.now());
  }

  #passTimeTo(time) {
    const elapsed = Math.floor(time - this.#clock);
    this.#clock += elapsed;
    this.#game.advance(elapsed);
  }

  // The game's time up to a touch at `time` while the screen stands: a rule that times the presses, such as a
  // knob that comes back up, meets them at the pace at which they were made. From a touch whose screen is
  // waited for, the time passes as it passed; through a wait that a step of the game began, the game stood,
  // as the player saw nothing move, until the first touch that came in it.
  #paceTo(time) {
    if (this.#stood === 'step' && !this.#paced) this.#clock += Math.max(0, Math.floor(time - this.#clock));
    else this.#passTimeTo(Math.max(time, this.#clock));
    this.#paced = true;
  }

  #show() {
    if (this.#game.takeChange()) {
      this.#list = this.#game.drawList();
      this.#frameDue = true;
    }
    const needed = this.#list.filter(({ kind }) => kind === 'picture').map(({ content }) => content);
    this.#pictures.want([...needed, ...this.#game.upcomingPictures(PICTURES_AHEAD)]);
    this.#missing = needed.filter((name) => !this.#pictures.get(name));
    if (this.held || !this.#frameDue) return;

    this.#painter.draw(this.#list);
    this.#game.noteShown();
    this.#frameDue = false;
    this.#onFirstFrame?.();
    this.#onFirstFrame = null;
  }

  // Each in its turn, once the screen shows where the game has got to by then. Once the screen no longer stands,
  // the game's time goes on to the present if the player touched it meanwhile, so that the next touch too keeps
  // their pace; through a wait in which they did nothing, the game stood.
  #giveKept() {
    let look = false;
    while (this.#kept.length > 0 && !this.held) {
      const { give, time, at, lookAhead, button } = this.#kept[0];
      this.#paceTo(time);
      this.#show();
      if (this.held) break;
      this.#kept.shift();
      if (at && this.#game.shownButtonAt(at) !== button) continue;
      give();
      look ||= lookAhead;
      this.#show();
    }
    if (this.#stood && !this.held) {
      if (this.#paced) {
        this.#passTimeTo(performance.now());
        this.#show();
      } else {
        this.#clock += Math.floor(performance.now() - this.#clock);
      }
      this.#stood = this.held ? 'step' : null;
      this.#paced = false;
    }
    if (look) this.lookAhead();
  }

  #sleep() {
    this.#cancelWake();
    if (this.held) return;
    const wake = () => this.run();
    const delay = this.#game.timeToNextCall();
    if (this.#game.moving()) {
      const request = requestAnimationFrame(wake);
      this.#cancelWake = () => cancelAnimationFrame(request);
    } else if (delay !== null) {
      const timer = setTimeout(wake, delay);
      this.#cancelWake = () => clearTimeout(timer);
    }
  }
}
