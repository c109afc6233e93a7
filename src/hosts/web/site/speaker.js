// Sound, through Web Audio. A browser lets it start only from a touch.

const DECODED_RATE = 48000;
const LATEST_START_MS = 250; // after that, a sound that was still on its way no longer fits the picture
const STOP_FADE_S = 0.02; // a sound cut off in the middle of a wave clicks

const pathOf = (name) => `sounds/${name}.flac`;

export class Speaker {
  #downloads;
  #decoder = new OfflineAudioContext(1, 1, DECODED_RATE); // needs no touch
  #buffers = new Map(); // path -> promise of an AudioBuffer, or of null
  #context = null;
  #sources = new Map(); // number -> voice

  constructor(downloads) {
    this.#downloads = downloads;
  }

  // Decodes a downloaded file ahead, if it is a sound.
  prepare(path) {
    if (path.startsWith('sounds/')) this.#buffer(path);
  }

  pathsOf(names) {
    return names.map(pathOf);
  }

  // Asks for a sound that is about to play.
  expect(name) {
    this.#buffer(pathOf(name));
  }

  // For every touch: a phone that was locked may give the sound back only then.
  unlock() {
    this.#context ??= new AudioContext();
    this.resume();
  }

  pause() {
    this.#context?.suspend().catch(console.warn);
  }

  resume() {
    this.#context?.resume().catch(console.warn);
  }

  playEffect(name, volume) {
    this.#play({}, name, false, volume);
  }

  playSource(source, name, loop, volume) {
    this.stopSource(source);
    const voice = {};
    this.#sources.set(source, voice);
    this.#play(voice, name, loop, volume);
  }

  stopSource(source) {
    const voice = this.#sources.get(source);
    if (!voice) return;
    voice.stopped = true;
    if (voice.node) {
      const now = this.#context.currentTime;
      voice.gain.gain.setValueAtTime(voice.gain.gain.value, now);
      voice.gain.gain.linearRampToValueAtTime(0, now + STOP_FADE_S);
      voice.node.stop(now + STOP_FADE_S);
    }
    this.#sources.delete(source);
  }

  async #play(voice, name, loop, gain) {
    const context = this.#context;
    const asked = performance.now();
    const buffer = await this.#buffer(pathOf(name));
    const late = !loop && performance.now() - asked > LATEST_START_MS;
    if (!context || !buffer || late || voice.stopped) return;
    voice.node = new AudioBufferSourceNode(context, { buffer, loop });
    voice.gain = new GainNode(context, { gain });
    voice.node.connect(voice.gain).connect(context.destination);
    voice.node.start();
  }

  #buffer(path) {
    if (!this.#buffers.has(path)) this.#buffers.set(path, this.#decode(path));
    return this.#buffers.get(path);
  }

  // The game goes on without a sound that this browser cannot decode.
  async #decode(path) {
    try {
      const file = await this.#downloads.get(path, { sound: true });
      return await this.#decoder.decodeAudioData(await file.arrayBuffer());
    } catch (error) {
      console.error(`${path}: ${error}`);
      return null;
    }
  }
}
