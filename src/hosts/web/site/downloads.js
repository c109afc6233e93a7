// Fetches the site's files, each once, and keeps them. What fails is tried again until it comes. The game's
// own requests come first, what the screen waits for before what is to be heard, and then what the buttons
// within reach would show: while any of them is on its way, the background download starts nothing new.
// Besides the game's own, only a few files are on their way at a time.
// What it has in flight goes on; where the server answers ranges, it is called off instead and later goes on
// from the byte at which it stopped, so that the game has the line to itself and no byte comes twice.

import { setNotice } from './notices.js';

const INDEX = 'files.json'; // the size of every file, in the order in which to fetch them
const BACKGROUND_LANES = 3; // leaves connections free for what is wanted at once, and so does what is ahead
const FIRST_RETRY_MS = 1000;
const LONGEST_RETRY_MS = 8000;
const STALL_MS = 20000;
const YIELDED = 'yielded to what the game waits for';
const [SCREEN, SOUND, AHEAD, BACKGROUND] = [0, 1, 2, 3]; // each waits for those before it

class Yielded extends Error {}

export class Downloads {
  #sizes = {};
  #files = new Map(); // path -> promise of a Blob
  #arrived = new Set();
  #failing = new Set();
  #awaited = new Map(); // asked for by the game or ahead of it, and not here yet -> its rank: SCREEN to AHEAD
  #background = new Map(); // path -> AbortController, for each file in flight that can resume and stand aside
  #partial = new Map(); // path -> what came of a file before it yielded: { pieces, length, validator }
  #onChange = []; // called whenever what the game waits for changes
  #lanesTaken = 0; // by the files other than the game's own that are on their way
  #onBytes;

  // `onBytes` hears of every piece that arrives.
  constructor(onBytes) {
    this.#onBytes = onBytes;
  }

  async readIndex() {
    this.#sizes = await this.#persist(INDEX, async () =>
      JSON.parse(await (await this.#fetch(INDEX, 'no-cache', { own: true })).text()),
    );
  }

  has(path) {
    return this.#arrived.has(path);
  }

  // Whether the game waits for it.
  isAwaited(path) {
    return this.#awaited.get(path) < AHEAD;
  }

  // Whether it is fetched ahead of the background, as what a button within reach would show.
  isAhead(path) {
    return this.#awaited.get(path) === AHEAD;
  }

  // For the game, which waits for it: for the screen, or else for a sound, which comes after what the screen
  // waits for.
  get(path, { sound = false } = {}) {
    return this.#get(path, sound ? SOUND : SCREEN);
  }

  // To fetch ahead of the background, in its lanes and in this order, in place of what it was given before:
  // what was fetched ahead and is no longer asked for goes back to the background, and stands aside if it can.
  putFirst(paths) {
    const first = paths.filter((path) => path in this.#sizes);
    const wanted = new Set(first);
    for (const [path, rank] of this.#awaited) {
      if (rank !== AHEAD || wanted.has(path)) continue;
      this.#awaited.delete(path);
      this.#background.get(path)?.abort(YIELDED);
      this.#background.delete(path);
    }
    for (const path of first) if (!this.#arrived.has(path)) this.#get(path, AHEAD).catch(() => {});
    this.#changed();
  }

  // Fetches all that nobody has asked for yet, and names each file as it comes.
  fetchRest(onFile) {
    const queue = Object.keys(this.#sizes).values();
    const next = () => queue.next().value;
    const lane = async () => {
      for (let path = next(); path; path = next()) {
        await this.#get(path, BACKGROUND);
        onFile(path);
      }
    };
    return Promise.all(Array.from({ length: BACKGROUND_LANES }, lane));
  }

  #get(path, rank) {
    if (!(path in this.#sizes)) return Promise.reject(new Error(`the site has no ${path}`));
    if (rank < BACKGROUND && !this.#arrived.has(path)) this.#await(path, rank);
    if (!this.#files.has(path)) this.#files.set(path, this.#download(path));
    return this.#files.get(path);
  }

  #rankOf(path) {
    return this.#awaited.get(path) ?? BACKGROUND;
  }

  // If it is in flight already, it goes on at its new rank.
  #await(path, rank) {
    if (this.#rankOf(path) <= rank) return;
    this.#awaited.set(path, rank);
    this.#changed();
    queueMicrotask(() => this.#standAside());
  }

  // A file of a later rank than one awaited shares the line with it. One that can resume stops for now. That
  // is decided once the event that asked for it has asked for all, as a file in flight may be asked for later.
  #standAside() {
    for (const [path, download] of this.#background) {
      if (!this.#waitsForOthers(path)) continue;
      download.abort(YIELDED);
      this.#background.delete(path);
    }
  }

  #changed() {
    this.#onChange.splice(0).forEach((resolve) => resolve());
  }

  // A file waits while others of an earlier rank are awaited, and one other than the game's own for a free
  // lane, which it takes: it says whether it did. What the same event asks for is all asked for before any goes.
  async #turn(path) {
    await null;
    const needsLane = () => this.#rankOf(path) >= AHEAD;
    while (this.#waitsForOthers(path) || (needsLane() && this.#lanesTaken >= BACKGROUND_LANES)) {
      await new Promise((resolve) => this.#onChange.push(resolve));
    }
    const lane = needsLane();
    if (lane) ++this.#lanesTaken;
    return lane;
  }

  #waitsForOthers(path) {
    return this.#awaited.size > 0 && Math.min(...this.#awaited.values()) < this.#rankOf(path);
  }

  #arrive(path) {
    this.#arrived.add(path);
    if (this.#awaited.delete(path)) this.#changed();
  }

  async #download(path) {
    const file = await this.#persist(path, async (again) => {
      const lane = await this.#turn(path);
      const blob = await this.#fetch(path, again ? 'reload' : 'default', { lane });
      this.#partial.delete(path);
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
        this.#partial.delete(path);
        console.warn(`${path}: ${error}`);
        this.#failing.add(path);
      } finally {
        setNotice('downloadFailed', this.#failing.size > 0);
      }
      const delay = Math.min(FIRST_RETRY_MS * 2 ** failures++, LONGEST_RETRY_MS);
      await new Promise((resolve) => setTimeout(resolve, delay));
    }
  }

  // A slow download may take as long as it likes, but not a silent one. A file that yielded before goes on
  // from where it stopped, if the server still has the same one; otherwise it starts again.
  // The index is `own`: the page's, and no file of the game's. `lane` says whether the file took one.
  async #fetch(path, cache, { own = false, lane = false }) {
    const rank = () => (own ? SCREEN : this.#rankOf(path));
    const stall = new AbortController();
    const watch = () => setTimeout(() => stall.abort(), STALL_MS);
    let timer = watch();
    const partial = this.#partial.get(path);
    try {
      if (!own && this.#waitsForOthers(path)) stall.abort(YIELDED); // asked for while this one waited its turn
      const headers = partial?.length > 0 ? { Range: `bytes=${partial.length}-`, 'If-Range': partial.validator } : {};
      const priority = rank() < AHEAD ? 'high' : 'low';
      const response = await fetch(path, { cache, signal: stall.signal, priority, headers });
      if (!response.ok) throw new Error(`status ${response.status}`);
      const resumed = response.status === 206;
      if (resumed && !response.headers.get('Content-Range')?.startsWith(`bytes ${partial?.length}-`)) {
        throw new Error(`a range that was not asked for: ${response.headers.get('Content-Range')}`);
      }
      const validator = response.headers.get('ETag') ?? response.headers.get('Last-Modified');
      const got = resumed ? partial : { pieces: [], length: 0, validator };
      const canResume = validator && response.headers.get('Accept-Ranges') === 'bytes';
      if (rank() >= AHEAD && canResume) {
        this.#partial.set(path, got);
        this.#background.set(path, stall);
        if (this.#waitsForOthers(path)) stall.abort(YIELDED);
      }
      const reader = response.body.getReader();
      for (let read = await reader.read(); !read.done; read = await reader.read()) {
        clearTimeout(timer);
        timer = watch();
        got.pieces.push(read.value);
        got.length += read.value.length;
        this.#onBytes(read.value.length);
      }
      return new Blob(got.pieces);
    } catch (error) {
      throw stall.signal.reason === YIELDED ? new Yielded() : error;
    } finally {
      clearTimeout(timer);
      if (this.#background.get(path) === stall) this.#background.delete(path);
      if (lane) {
        --this.#lanesTaken;
        this.#changed();
      }
    }
  }
}
