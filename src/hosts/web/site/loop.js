// Gives the engine its time and its events, and draws when it says so. In between, nothing runs.

import { setNotice } from './notices.js';

const PICTURES_AHEAD = 6;

export class Loop {
  #game;
  #painter;
  #pictures;
  #onFailure;
  #onFirstFrame;
  #clock = performance.now(); // the engine has had the time up to here
  #list = [];
  #frameDue = false;
  #missing = []; // pictures of the frame that is due; while there are any, the screen and game time stand
  #cancelWake = () => {};
  #stopped = false;

  constructor({ game, painter, pictures, onFirstFrame, onFailure }) {
    this.#game = game;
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

  // The screen may be long out of date, and a touch would land on something that the player has not seen.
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
      this.#sleep();
    } catch (error) {
      this.#onFailure(error);
    }
  }

  redraw() {
    this.run(() => (this.#frameDue = true));
  }

  stop() {
    this.#stopped = true;
  }

  #passTime() {
    const elapsed = Math.floor(performance.now() - this.#clock);
    this.#clock += elapsed;
    if (!this.held) this.#game.advance(elapsed);
  }

  #show() {
    if (this.#game.takeChange()) {
      this.#list = this.#game.drawList();
      this.#frameDue = true;
    }
    const needed = this.#list.filter(({ kind }) => kind === 'picture').map(({ content }) => content);
    this.#pictures.want([...needed, ...this.#game.upcomingPictures(PICTURES_AHEAD)]);
    this.#missing = needed.filter((name) => !this.#pictures.get(name));
    setNotice('waiting', this.awaitsDownload && !this.#onFirstFrame);
    if (this.held || !this.#frameDue) return;

    this.#painter.draw(this.#list);
    this.#frameDue = false;
    this.#onFirstFrame?.();
    this.#onFirstFrame = null;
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
