// The save: all of the game's integers as one JSON text under one key of localStorage, which a browser
// replaces whole or not at all.

import { isShown, setNotice } from './notices.js';

const KEY = 'kolvane.save';

const isInt = (value) => typeof value === 'number' && value === (value | 0);

// Null if the text is no save.
function parse(text) {
  try {
    const values = JSON.parse(text);
    return Object.getPrototypeOf(values) === Object.prototype && Object.values(values).every(isInt)
      ? values
      : null;
  } catch {
    return null;
  }
}

export class Save {
  #values = {};
  #text = null; // what this tab last read or wrote
  #known = false; // this tab has read or written the stored text, so a different one is another tab's
  #damaged = false; // that text is no save, and is not yet set aside
  #onOvertaken;

  // `onOvertaken()` is called once another tab has saved since this one last read or wrote the save, so that
  // the stored save is no longer the one that this tab's game goes on from.
  constructor(onOvertaken) {
    this.#onOvertaken = onOvertaken;
    addEventListener('storage', ({ key }) => key === KEY && this.#isCurrent());
    document.getElementById('playOn').addEventListener('click', () => this.#playOn());
  }

  // Returns pairs of key and value.
  load() {
    this.#attempt(() => {
      this.#text = localStorage.getItem(KEY);
      this.#known = true;
      const values = parse(this.#text ?? '{}');
      this.#values = values ?? {};
      this.#damaged = values === null;
      setNotice('saveDamaged', this.#damaged);
      this.#setDamagedAside();
      return true;
    });
    // Unread, the save would show on the title as a fresh game: the cover says first that none was read.
    setNotice('notRead', !this.#known);
    return Object.entries(this.#values);
  }

  commit(changed) {
    return this.#attempt(() => {
      if (!this.#isCurrent()) return false;
      this.#setDamagedAside();
      // Refused values stay out of what is believed stored: the game sends them again with its next commit.
      const values = { ...this.#values, ...changed };
      const text = JSON.stringify(values);
      localStorage.setItem(KEY, text);
      [this.#values, this.#text, this.#known] = [values, text, true];
      return true;
    });
  }

  // The player plays on from the start, beside the save that could not be read. A read may work now: what it
  // finds is told at once, before anything is played.
  #playOn() {
    setNotice('notRead', false);
    this.#attempt(() => this.#isCurrent());
  }

  // A save that this tab never read is no game of its own, whatever it holds: the tab plays on beside it and
  // writes nothing over it. While the player is still asked what to do about it, nothing is told.
  #isCurrent() {
    const stored = localStorage.getItem(KEY);
    const current = stored === null || stored === this.#text;
    if (!isShown('notRead')) {
      setNotice('saveKept', !current && !this.#known);
      if (!current && this.#known) this.#onOvertaken();
    }
    return current;
  }

  // If there is no room for the copy this throws, and so nothing is written over the only one.
  #setDamagedAside() {
    if (!this.#damaged) return;
    localStorage.setItem(`${KEY}.damaged.${Date.now()}`, this.#text);
    localStorage.removeItem(KEY);
    this.#damaged = false;
  }

  // Storage that is refused or full throws, even at the mention of its name.
  #attempt(action) {
    try {
      const done = action();
      setNotice('saveRefused', false);
      return done;
    } catch (error) {
      console.warn(`${KEY}: ${error}`);
      setNotice('saveRefused', true);
      return false;
    }
  }
}
