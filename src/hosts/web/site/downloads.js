// Fetches the site's files, each once, and keeps them. What fails is tried again until it comes. The game's
// own requests come first: while any of them is on its way, the background download stands aside.

import { setNotice } from './notices.js';

const INDEX = 'files.json'; // the size of every file, in the order in which to fetch them
const BACKGROUND_LANES = 3; // leaves connections free for what is wanted at once
const FIRST_RETRY_MS = 1000;
const LONGEST_RETRY_MS = 8000;
const STALL_MS = 20000;
const YIELDED = 'yielded to what the game waits for';

class Yielded extends Error {}

export class Downloads {
  #sizes = {};
  #files = new Map(); // path -> promise of a Blob
  #arrived = new Set();
  #failing = new Set();
  #awaited = new Set(); // asked for by the game, and not here yet
  #background = new Map(); // path -> AbortController, for each background file in flight
  #onClear = []; // called once nothing is awaited
  #onBytes;

  // `onBytes` hears of every piece that arrives.
  constructor(onBytes) {
    this.#onBytes = onBytes;
  }

  async readIndex() {
    this.#sizes = await this.#persist(INDEX, async () =>
      JSON.parse(await (await this.#fetch(INDEX, 'no-cache', true)).text()),
    );
  }

  has(path) {
    return this.#arrived.has(path);
  }

  // For the game, which waits for it.
  get(path) {
    return this.#get(path, true);
  }

  // Fetches all that nobody has asked for yet, and names each file as it comes.
  fetchRest(onFile) {
    const queue = Object.keys(this.#sizes).values();
    const lane = async () => {
      for (const path of queue) {
        await this.#get(path, false);
        onFile(path);
      }
    };
    return Promise.all(Array.from({ length: BACKGROUND_LANES }, lane));
  }

  #get(path, awaited) {
    if (awaited && !this.#arrived.has(path)) this.#await(path);
    if (!this.#files.has(path)) this.#files.set(path, this.#download(path));
    return this.#files.get(path);
  }

  // A background file in flight shares the line with this one, and so is dropped, to be fetched again later.
  #await(path) {
    this.#awaited.add(path);
    this.#background.delete(path); // if it is in flight already, the game takes it over
    for (const download of this.#background.values()) download.abort(YIELDED);
    this.#background.clear();
  }

  async #turn(path) {
    while (this.#awaited.size > 0 && !this.#awaited.has(path)) {
      await new Promise((resolve) => this.#onClear.push(resolve));
    }
  }

  #arrive(path) {
    this.#arrived.add(path);
    this.#awaited.delete(path);
    if (this.#awaited.size === 0) this.#onClear.splice(0).forEach((resolve) => resolve());
  }

  async #download(path) {
    if (!(path in this.#sizes)) throw new Error(`the site has no ${path}`);
    const file = await this.#persist(path, async (again) => {
      await this.#turn(path);
      const blob = await this.#fetch(path, again ? 'reload' : 'default', this.#awaited.has(path));
      // A Wi-Fi login page, or a cached file of an older version, also arrives as a success.
      if (blob.size !== this.#sizes[path]) throw new Error('wrong size');
      return blob;
    });
    this.#arrive(path);
    return file;
  }

  async #persist(path, attempt) {
    for (let failures = 0; ; ) {
      try {
        const result = await attempt(failures > 0);
        this.#failing.delete(path);
        return result;
      } catch (error) {
        if (error instanceof Yielded) continue;
        console.warn(`${path}: ${error}`);
        this.#failing.add(path);
      } finally {
        setNotice('downloadFailed', this.#failing.size > 0);
      }
      const delay = Math.min(FIRST_RETRY_MS * 2 ** failures++, LONGEST_RETRY_MS);
      await new Promise((resolve) => setTimeout(resolve, delay));
    }
  }

  // A slow download may take as long as it likes, but not a silent one.
  async #fetch(path, cache, awaited) {
    const stall = new AbortController();
    const watch = () => setTimeout(() => stall.abort(), STALL_MS);
    let timer = watch();
    if (!awaited) this.#background.set(path, stall);
    try {
      if (!awaited && this.#awaited.size > 0) stall.abort(YIELDED); // asked for while this one waited its turn
      const priority = awaited ? 'high' : 'low';
      const response = await fetch(path, { cache, signal: stall.signal, priority });
      if (!response.ok) throw new Error(`status ${response.status}`);
      const reader = response.body.getReader();
      const pieces = [];
      for (let read = await reader.read(); !read.done; read = await reader.read()) {
        clearTimeout(timer);
        timer = watch();
        pieces.push(read.value);
        this.#onBytes(read.value.length);
      }
      return new Blob(pieces);
    } catch (error) {
      throw stall.signal.reason === YIELDED ? new Yielded() : error;
    } finally {
      clearTimeout(timer);
      if (this.#background.get(path) === stall) this.#background.delete(path);
    }
  }
}
