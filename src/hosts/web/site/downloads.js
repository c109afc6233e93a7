// Fetches the site's files, each once, and keeps them. What fails is tried again until it comes. The game's
// own requests come first, what the screen waits for before what is to be heard, and then what the buttons
// within reach would show. Besides the game's own, only a few files are on their way at a time.
// A request takes none of the line until its first byte comes, so what is in flight goes on while the game's
// requests wait for theirs, and what comes next is asked for as soon as its first byte would come once their
// last has, as far as the line's latency and speed, learnt from what came before, tell. Only what has begun to
// come while a file that the game waits for comes shares the line with it. That goes on; where the server
// answers ranges, it is called off instead and later goes on from the byte at which it stopped, so that the
// game has the line to itself and no byte comes twice. What is fetched ahead takes its lane from the background
// in the same way, but not from a file with so little left that it will have come before a file asked for now
// would begin to: that one goes on, and the next file takes its lane beside it.

import { setNotice } from './notices.js';

const INDEX = 'files.json'; // the size of every file, in the order in which to fetch them
// Enough that the line is kept busy while some wait out their latency, and few enough to leave connections free
// for what is wanted at once; what is fetched ahead takes the same. Fewer where the server answers no ranges, as
// there nothing in flight can stand aside for the game.
const BACKGROUND_LANES = 4;
const LANES_WITHOUT_RANGES = 3;
const CONNECTIONS = 6; // that a browser opens to one server at a time; more requests wait for one to come free
const LATENCIES_KEPT = 8; // the shortest wait for a first byte among the last few is the line's own latency
const RATES_KEPT = 4; // of the game's last few waits, the fastest that its files came at is the line's speed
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
  #aheadOrder = new Map(); // path -> its place in what is fetched ahead
  #background = new Map(); // path -> AbortController, for each file in flight that can resume and stand aside
  #latent = new Map(); // path -> AbortController, for each file in a lane that waits for its first byte
  #inLane = new Set(); // the files that hold a lane
  #partial = new Map(); // path -> what came of a file before it yielded: { pieces, length, validator }
  #answered = new Map(); // path -> what has come of each file in flight whose first byte has come
  #latencies = []; // how long each of the last few requests waited for its first byte, in ms
  #rates = []; // bytes a ms at which the game's files came, the last few times that they did
  #flow = null; // while the game's files come: { since, last, bytes } from their first piece to their last
  #askedAt = new Map(); // path -> when the file in flight was asked for
  #wake = null; // when what comes next may be asked for, and the timer for it
  #waiting = new Set(); // the files that wait for their turn to be asked for
  #rangesAnswered = false; // by the server, in its last answer: only then can a file in flight stand aside
  #onChange = []; // called whenever what the game waits for changes
  #onBytes;
  #clock;

  // `onBytes` hears of every piece that arrives; `clock` tells the time, `now()` in ms, and calls back `after`
  // some ms.
  constructor(onBytes, clock = { now: () => performance.now(), after: (ms, call) => setTimeout(call, ms) }) {
    this.#onBytes = onBytes;
    this.#clock = clock;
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
  // what was fetched ahead and is no longer asked for goes back to the background, and stands aside if it can
  // and has more than a little left. Names each file as it comes.
  putFirst(paths, onFile = () => {}) {
    const first = paths.filter((path) => path in this.#sizes);
    const wanted = new Set(first);
    this.#aheadOrder = new Map(first.map((path, place) => [path, place]));
    for (const [path, rank] of this.#awaited) {
      if (rank !== AHEAD || wanted.has(path)) continue;
      this.#awaited.delete(path);
      if (this.#finishing(path)) continue;
      this.#background.get(path)?.abort(YIELDED);
      this.#background.delete(path);
    }
    for (const path of first) {
      if (!this.#arrived.has(path)) this.#get(path, AHEAD).then(() => onFile(path), () => {});
    }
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

  // A file that waits for others shares the line with them, or holds a lane that they wait for. One that can
  // resume stops for now, but not a sound that is to play now and will have come before a file asked for now
  // begins to: it would come too late to be heard. That is decided once the event that asked for it has asked
  // for all, as a file in flight may be asked for later, and again as each of the game's files begins to come.
  #standAside() {
    // Where the game's files want more connections than the lanes leave, lanes give theirs up: first those that
    // wait for a first byte, the last asked for first, and then those that come and can go on later.
    let crowding = this.#crowding();
    const lanes = [...[...this.#latent].reverse(), ...[...this.#background].reverse()];
    for (const [path, download] of lanes.filter(([path]) => this.#rankOf(path) >= AHEAD)) {
      if (crowding-- <= 0) break;
      download.abort(YIELDED);
    }
    for (const [path, download] of this.#background) {
      if (!this.#waitsForOthers(path) || (this.#rankOf(path) === SOUND && this.#finishing(path))) continue;
      download.abort(YIELDED);
      this.#background.delete(path);
    }
    this.#handOver();
  }

  #changed() {
    this.#onChange.splice(0).forEach((resolve) => resolve());
  }

  // A file waits while others hold it back, and one other than the game's own for a free lane, which it takes:
  // it says whether it did. What the same event asks for is all asked for before any goes. What is fetched
  // ahead takes the lanes in its order, also where one stood aside before it was asked for and waits again, and
  // does not start beside those before it that come while they have more left, together, than the line brings
  // while a request waits: it would slow them down, and they are wanted sooner.
  async #turn(path) {
    this.#waiting.add(path);
    await null;
    const needsLane = () => this.#rankOf(path) >= AHEAD;
    const heldBack = () => this.#waitsForOthers(path, { starting: true, taking: needsLane() });
    const lanes = () => (this.#rangesAnswered ? BACKGROUND_LANES : LANES_WITHOUT_RANGES);
    const taken = () => [...this.#inLane].filter((other) => !this.#finishing(other)).length;
    const place = (file) => (this.#rankOf(file) === AHEAD ? this.#aheadOrder.get(file) : Infinity);
    const behind = () => [...this.#waiting].some((other) => place(other) < place(path));
    const slowing = () => {
      const before = [...this.#answered].filter(([other]) => place(other) < place(path));
      const left = before.reduce((sum, [other, got]) => sum + this.#sizes[other] - got.length, 0);
      return before.length > 0 && !(left <= this.#rate * Math.min(...this.#latencies));
    };
    while (heldBack() || (needsLane() && (taken() >= lanes() || behind() || slowing()))) {
      await new Promise((resolve) => this.#onChange.push(resolve));
    }
    this.#waiting.delete(path);
    const lane = needsLane();
    if (lane) {
      this.#inLane.add(path);
      this.#changed(); // the next in the order may go
    }
    return lane;
  }

  // Whether others of an earlier rank hold a file back, from `starting` or from going on. A sound waits for all
  // that the screen waits for. The rest goes on beside the game's files until the first of them begins to come,
  // and starts beside them only where its first byte would come once they all have: where the server answers no
  // ranges, and so nothing can stand aside, it starts only once they have come, and the background only once
  // what is fetched ahead has come; otherwise the background waits for that only while it waits for a lane.
  // Nothing starts where the game's files would want a connection that it took. One `taking` a lane counts it.
  #waitsForOthers(path, { starting = false, taking = false } = {}) {
    const rank = this.#rankOf(path);
    const held = () => !this.#rangesAnswered || this.#crowding() + (taking ? 1 : 0) > 0 || !this.#gameDoneWithin();
    return [...this.#awaited].some(([other, otherRank]) => {
      if (otherRank >= rank) return false;
      if (rank < AHEAD) return true;
      if (otherRank >= AHEAD) return !this.#rangesAnswered || (this.#waiting.has(other) && !this.#finishing(path));
      return starting ? held() : this.#answered.has(other);
    });
  }

  // Whether a file in a lane has so little left that it will have come before one asked for now begins to:
  // standing aside would only leave the line idle, so it goes on, beside the next in its lane.
  #finishing(path) {
    const got = this.#answered.get(path);
    const reach = this.#rate * Math.min(...this.#latencies);
    return Boolean(got) && Number.isFinite(reach) && this.#sizes[path] - got.length <= reach;
  }

  // How many more connections the game's files want than the lanes that others hold leave them.
  #crowding() {
    const game = [...this.#awaited.values()].filter((rank) => rank < AHEAD).length;
    const others = [...this.#inLane].filter((path) => this.#rankOf(path) >= AHEAD).length;
    return game + others - CONNECTIONS;
  }

  // When all that the game waits for will have come, as far as the line's latency and speed tell; Infinity
  // while they are yet to be learnt. A file that has not begun to come begins a latency after it was asked for;
  // then what is left of them all comes, at the rate at which the game's files came the last time.
  #gameDone() {
    const latency = Math.min(...this.#latencies);
    if (!(this.#rate > 0) || !Number.isFinite(latency)) return Infinity;
    const now = this.#clock.now();
    let [begins, left] = [now, 0];
    for (const [path, rank] of this.#awaited) {
      if (rank >= AHEAD) continue;
      const got = this.#answered.get(path);
      if (!got) begins = Math.max(begins, (this.#askedAt.get(path) ?? now) + latency);
      left += this.#sizes[path] - (got?.length ?? 0);
    }
    return begins + left / this.#rate;
  }

  // Whether a file asked for now would begin to come once all that the game waits for has come.
  #gameDoneWithin() {
    const done = this.#gameDone();
    return Number.isFinite(done) && this.#clock.now() + Math.min(...this.#latencies) >= done;
  }

  // Once a file asked for now would begin to come as the game's last one does, what is in the lanes and would
  // begin to come before then, or comes, is asked for again, to come then; but while none of the game's files
  // has begun to come, as much goes on as keeps the line busy until they do, what has most left first. Until
  // that time, it wakes then.
  #handOver() {
    if (!this.#rangesAnswered || ![...this.#awaited.values()].some((rank) => rank < AHEAD)) return;
    const [now, latency, done] = [this.#clock.now(), Math.min(...this.#latencies), this.#gameDone()];
    if (!Number.isFinite(done)) return;
    if (now + latency < done) {
      const at = done - latency;
      if (this.#wake?.at <= at) return;
      const wake = { at };
      this.#wake = wake;
      this.#clock.after(at - now, () => {
        if (this.#wake !== wake) return;
        this.#wake = null;
        this.#handOver();
        this.#changed();
      });
      return;
    }
    this.#wake = null;
    const lanes = (downloads) => [...downloads].filter(([path]) => this.#rankOf(path) >= AHEAD);
    const begins = ([path]) => (this.#askedAt.get(path) ?? now) + latency;
    const game = [...this.#awaited].filter(([, rank]) => rank < AHEAD);
    const gameBegins = game.some(([path]) => this.#answered.has(path)) ? now : Math.min(...game.map(begins));
    // What each has left, and would bring before the game's files begin to come.
    const left = ([path]) => this.#sizes[path] - ((this.#answered.get(path) ?? this.#partial.get(path))?.length ?? 0);
    const brings = (lane) => {
      const from = this.#answered.has(lane[0]) ? now : begins(lane);
      return Math.min(left(lane), this.#rate * Math.max(0, gameBegins - from));
    };
    const first = (x, y) => brings(y) - brings(x) || left(y) - left(x);
    const coming = lanes(this.#background).sort(first);
    const early = lanes(this.#latent).filter((lane) => begins(lane) < done).sort(first);
    let busy = this.#rate * Math.max(0, gameBegins - now); // what the line could bring until then
    for (const [path, download] of [...coming, ...early]) {
      if (busy > 0 && brings([path]) > 0) {
        busy -= brings([path]);
        continue;
      }
      download.abort(YIELDED);
      this.#background.delete(path);
    }
  }

  // Notes what a file that the game waits for brings, so as to learn how fast the line is: from its first
  // piece to its last, what came after the first.
  #flowed(bytes) {
    const now = this.#clock.now();
    if (this.#flow) Object.assign(this.#flow, { bytes: this.#flow.bytes + bytes, last: now });
    else this.#flow = { since: now, last: now, bytes: 0 };
  }

  // How fast the line is: the fastest of the last few times, as a page that is busy reads what comes late.
  get #rate() {
    return Math.max(0, ...this.#rates);
  }

  // Once none of the game's files comes, what came tells how fast the line is.
  #flowEnds() {
    if (!this.#flow || [...this.#answered.keys()].some((path) => this.#rankOf(path) < AHEAD)) return;
    const { since, last, bytes } = this.#flow;
    if (bytes > 0 && last > since) this.#rates = [...this.#rates.slice(1 - RATES_KEPT), bytes / (last - since)];
    this.#flow = null;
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
      // Asked for while this one waited its turn.
      if (!own && this.#waitsForOthers(path, { starting: true })) stall.abort(YIELDED);
      const headers = partial?.length > 0 ? { Range: `bytes=${partial.length}-`, 'If-Range': partial.validator } : {};
      const priority = rank() < AHEAD ? 'high' : 'low';
      if (lane) this.#latent.set(path, stall);
      const asked = this.#clock.now();
      this.#askedAt.set(path, asked);
      const response = await fetch(path, { cache, signal: stall.signal, priority, headers });
      this.#latent.delete(path);
      this.#latencies = [...this.#latencies.slice(1 - LATENCIES_KEPT), this.#clock.now() - asked];
      if (!response.ok) throw new Error(`status ${response.status}`);
      const resumed = response.status === 206;
      const validator = response.headers.get('ETag') ?? response.headers.get('Last-Modified');
      const got = resumed ? partial : { pieces: [], length: 0, validator };
      this.#answered.set(path, got);
      if (rank() < AHEAD) {
        this.#standAside();
        this.#changed(); // it no longer waits for a connection
      }
      if (resumed && !response.headers.get('Content-Range')?.startsWith(`bytes ${partial?.length}-`)) {
        throw new Error(`a range that was not asked for: ${response.headers.get('Content-Range')}`);
      }
      const canResume = validator && response.headers.get('Accept-Ranges') === 'bytes';
      this.#rangesAnswered = Boolean(canResume);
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
        if (rank() < AHEAD) {
          this.#flowed(read.value.length);
          this.#handOver();
          this.#changed(); // what comes next may now be asked for
        } else if (this.#waiting.size > 0 && this.#finishing(path)) {
          this.#changed(); // its lane is free for what waits
        }
      }
      return new Blob(got.pieces);
    } catch (error) {
      throw stall.signal.reason === YIELDED ? new Yielded() : error;
    } finally {
      clearTimeout(timer);
      if (this.#answered.delete(path)) {
        this.#flowEnds();
        this.#changed();
      }
      if (this.#background.get(path) === stall) this.#background.delete(path);
      if (this.#latent.get(path) === stall) this.#latent.delete(path);
      this.#askedAt.delete(path);
      if (lane) {
        this.#inLane.delete(path);
        this.#changed();
      }
    }
  }
}
