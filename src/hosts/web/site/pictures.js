// Decoded pictures, within a budget. The one that was wanted longest ago goes first.

const BUDGET_BYTES = 128 * 2 ** 20;

const pathOf = (name) => `pictures/${name}.webp`;
const bytesOf = (bitmap) => bitmap.width * bitmap.height * 4;

export class Pictures {
  onReady; // one more is decoded
  onFailure;

  #downloads;
  #bitmaps = new Map(); // in the order in which they were last wanted
  #decoding = new Set();
  #wanted = new Set();
  #bytes = 0;

  constructor(downloads) {
    this.#downloads = downloads;
  }

  // Undefined until it is decoded.
  get(name) {
    return this.#bitmaps.get(name);
  }

  pathsOf(names) {
    return names.map(pathOf);
  }

  // Downloads them now, to be decoded once they are wanted. What is not there is reported then.
  fetch(names) {
    for (const path of this.pathsOf(names)) this.#downloads.get(path).catch(() => {});
  }

  isDownloaded(name) {
    return this.#downloads.has(pathOf(name));
  }

  // Decodes those that are not ready, and keeps them all until the next call.
  want(names) {
    this.#wanted = new Set(names);
    for (const name of this.#wanted) {
      const bitmap = this.#bitmaps.get(name);
      if (bitmap) {
        this.#bitmaps.delete(name);
        this.#bitmaps.set(name, bitmap);
      } else if (!this.#decoding.has(name)) {
        this.#decode(name).then(this.onReady, this.onFailure);
      }
    }
  }

  async #decode(name) {
    this.#decoding.add(name);
    const bitmap = await createImageBitmap(await this.#downloads.get(pathOf(name)));
    this.#decoding.delete(name);
    this.#bitmaps.set(name, bitmap);
    this.#bytes += bytesOf(bitmap);
    this.#trim();
  }

  #trim() {
    for (const [name, bitmap] of this.#bitmaps) {
      if (this.#bytes <= BUDGET_BYTES) return;
      if (this.#wanted.has(name)) continue;
      this.#bitmaps.delete(name);
      this.#bytes -= bytesOf(bitmap);
      bitmap.close();
    }
  }
}
