// Fetches the site's files, each once, and keeps them. What fails is tried again until it comes.

import { setNotice } from './notices.js';

const INDEX = 'files.json'; // the size of every file, in the order in which to fetch them
const BACKGROUND_LANES = 3; // leaves connections free for what is wanted at once
const FIRST_RETRY_MS = 1000;
const LONGEST_RETRY_MS = 8000;
const STALL_MS = 20000;

export class Downloads {
  #sizes = {};
  #files = new Map(); // path -> promise of a Blob
  #arrived = new Set();
  #failing = new Set();
  #onBytes;

  // `onBytes` hears of every piece that arrives.
  constructor(onBytes) {
    this.#onBytes = onBytes;
  }

  async readIndex() {
    this.#sizes = await this.#persist(INDEX, async () =>
      JSON.parse(await (await this.#fetch(INDEX, 'no-cache')).text()),
    );
  }

  has(path) {
    return this.#arrived.has(path);
  }

  get(path) {
    if (!this.#files.has(path)) this.#files.set(path, this.#download(path));
    return this.#files.get(path);
  }

  // Fetches all that nobody has asked for yet, and names each file as it comes.
  fetchRest(onFile) {
    const queue = Object.keys(this.#sizes).values();
    const lane = async () => {
      for (const path of queue) {
        await this.get(path);
        onFile(path);
      }
    };
    return Promise.all(Array.from({ length: BACKGROUND_LANES }, lane));
  }

  async #download(path) {
    if (!(path in this.#sizes)) throw new Error(`the site has no ${path}`);
    const file = await this.#persist(path, async (again) => {
      const blob = await this.#fetch(path, again ? 'reload' : 'default');
      // A Wi-Fi login page, or a cached file of an older version, also arrives as a success.
      if (blob.size !== this.#sizes[path]) throw new Error('wrong size');
      return blob;
    });
    this.#arrived.add(path);
    return file;
  }

  async #persist(path, attempt) {
    for (let failures = 0; ; ++failures) {
      try {
        const result = await attempt(failures > 0);
        this.#failing.delete(path);
        return result;
      } catch (error) {
        console.warn(`${path}: ${error}`);
        this.#failing.add(path);
      } finally {
        setNotice('downloadFailed', this.#failing.size > 0);
      }
      const delay = Math.min(FIRST_RETRY_MS * 2 ** failures, LONGEST_RETRY_MS);
      await new Promise((resolve) => setTimeout(resolve, delay));
    }
  }

  // A slow download may take as long as it likes, but not a silent one.
  async #fetch(path, cache) {
    const stall = new AbortController();
    const watch = () => setTimeout(() => stall.abort(), STALL_MS);
    let timer = watch();
    try {
      const response = await fetch(path, { cache, signal: stall.signal });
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
    } finally {
      clearTimeout(timer);
    }
  }
}
