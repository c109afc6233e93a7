// The site's downloads on a network that answers only when the test says so, so that nothing depends on time.

import assert from 'node:assert/strict';
import test from 'node:test';

globalThis.document = {
  querySelectorAll: () => [],
  getElementById: () => ({ hidden: true }),
};
console.warn = () => {};
const { Downloads } = await import('../../src/hosts/web/site/downloads.js');

// Every file is `size` bytes of its own letter. A request stays open until the test sends its bytes.
class Network {
  requests = [];

  // The index is answered at once, unless not `index`.
  constructor(files, { ranges, index = true }) {
    this.files = files;
    this.ranges = ranges;
    this.index = index;
    globalThis.fetch = (path, options) => this.#fetch(path, options);
  }

  #fetch(path, { signal, headers = {} }) {
    const bytes = path === 'files.json' ? new TextEncoder().encode(JSON.stringify(this.files)) : this.#body(path);
    const from = this.ranges && headers.Range ? Number(headers.Range.match(/^bytes=(\d+)-$/)[1]) : 0;
    const request = { path, from, size: bytes.length, sent: from, calledOff: false, answered: false };
    this.requests.push(request);
    return new Promise((resolve, reject) => {
      let pipe;
      const body = new ReadableStream({ start: (controller) => (pipe = controller) });
      request.send = (length = bytes.length - request.sent) => {
        pipe.enqueue(bytes.slice(request.sent, request.sent + length));
        request.sent += length;
        if (request.sent === bytes.length) pipe.close();
      };
      signal.addEventListener('abort', () => {
        request.calledOff = true;
        pipe.error(signal.reason);
        reject(signal.reason);
      });
      const extra = this.ranges ? { 'Accept-Ranges': 'bytes', ETag: '"1"' } : {};
      const status = from > 0 ? 206 : 200;
      if (from > 0) extra['Content-Range'] = `bytes ${from}-${bytes.length - 1}/${bytes.length}`;
      request.answer = () => {
        if (request.answered) return;
        request.answered = true;
        resolve(new Response(body, { status, headers: extra }));
      };
      if (path === 'files.json' && this.index) request.answer(), request.send();
    });
  }

  #body(path) {
    return new TextEncoder().encode(path[0].repeat(this.files[path]));
  }

  // The last request for `path`.
  last(path) {
    return this.requests.findLast((request) => request.path === path);
  }

  open() {
    return this.requests.filter(({ sent, size, calledOff }) => !calledOff && sent < size);
  }

  // Those of them whose bytes have begun to come, and share the line.
  coming() {
    return this.open().filter(({ answered }) => answered);
  }
}

// Lets every promise that can go on do so: the fake network never waits on a clock.
async function settle() {
  for (let i = 0; i < 20; ++i) await new Promise((resolve) => setImmediate(resolve));
}

// Answers a request, and then sends the whole of what is left.
async function deliver(request) {
  request.answer();
  await settle();
  request.send();
}

// Answers and sends all that is asked for, until the background has all.
async function finish(network, rest) {
  for (let open = network.open(); open.length > 0; open = network.open()) {
    for (const request of open) request.answer();
    await settle();
    for (const request of open) request.send();
    await settle();
  }
  await rest;
}

// Lets all come, and checks that no byte came twice and that every file came whole.
async function finishWhole(network, downloads, rest, files) {
  await finish(network, rest);
  const requests = network.requests.filter(({ path }) => path !== 'files.json');
  const bytes = Object.values(files).reduce((sum, size) => sum + size, 0);
  assert.equal(requests.reduce((sum, { sent, from }) => sum + sent - from, 0), bytes, 'no byte came twice');
  for (const [path, size] of Object.entries(files)) {
    assert.equal(await (await downloads.get(path)).text(), path[0].repeat(size), path);
  }
}

const FILES = { 'a.webp': 300, 'b.webp': 300, 'c.webp': 300, 'd.webp': 300, 'e.webp': 300, 'f.webp': 300 };

async function start(ranges, files = FILES) {
  const network = new Network(files, { ranges });
  const downloads = new Downloads(() => {});
  await downloads.readIndex();
  const rest = downloads.fetchRest(() => {});
  await settle();
  return { network, downloads, rest };
}

for (const ranges of [true, false]) {
  test(`a background file in flight goes on where it stopped (ranges ${ranges ? '' : 'not '}answered)`, async () => {
    const { network, downloads, rest } = await start(ranges);
    assert.deepEqual(
      network.open().map(({ path }) => path),
      ['a.webp', 'b.webp', 'c.webp', ...(ranges ? ['d.webp'] : [])], // fewer where nothing can stand aside
    );
    for (const path of ['a.webp', 'b.webp']) network.last(path).answer();
    await settle();
    network.last('a.webp').send(100);
    await settle();

    const wanted = downloads.get('e.webp');
    await settle();
    const e = network.last('e.webp');
    e.answer();
    network.last('c.webp').answer();
    await settle();
    // What was in flight goes on beside it, or stops for now and is asked for again, to come after it.
    assert.deepEqual(
      network.coming().map(({ path }) => path),
      ranges ? ['e.webp'] : ['a.webp', 'b.webp', 'c.webp', 'e.webp'],
    );
    e.send();
    assert.equal(await (await wanted).text(), 'e'.repeat(300));
    await settle();

    for (const path of ['a.webp', 'b.webp', 'c.webp', 'd.webp', 'f.webp']) {
      const request = network.last(path);
      await deliver(request);
      await settle();
    }
    await rest;
    const requests = network.requests.filter(({ path }) => path !== 'files.json');
    assert.equal(
      requests.reduce((sum, { sent, from }) => sum + sent - from, 0),
      6 * 300,
      'no byte came twice',
    );
    assert.deepEqual(
      requests.filter(({ path }) => path === 'a.webp').map(({ from }) => from),
      ranges ? [0, 100] : [0],
    );
    for (const path of Object.keys(FILES)) assert(downloads.has(path), path);
    assert.equal(await (await downloads.get('a.webp')).text(), 'a'.repeat(300));
  });
}

// The game asks for e once 100 bytes of the background's a have come.
async function askedWhileABegun() {
  const started = await start(true);
  started.network.last('a.webp').answer();
  await settle();
  started.network.last('a.webp').send(100);
  const wanted = started.downloads.get('e.webp');
  await settle();
  return { ...started, wanted };
}

// A clock that the test moves, and that calls back what is due as it does.
class Clock {
  ms = 0;
  #calls = [];
  now = () => this.ms;
  after = (ms, call) => this.#calls.push({ at: this.ms + ms, call });

  to(ms) {
    this.ms = ms;
    const due = this.#calls.filter(({ at }) => at <= ms);
    this.#calls = this.#calls.filter(({ at }) => at > ms);
    for (const { call } of due) call();
  }
}

// The downloads on a fake clock, their index answered at 100 ms, and the background started.
async function startOnClock(files) {
  const clock = new Clock();
  const network = new Network(files, { ranges: true, index: false });
  const downloads = new Downloads(() => {}, clock);
  const index = downloads.readIndex();
  await settle();
  clock.to(100);
  await deliver(network.last('files.json'));
  await index;
  const rest = downloads.fetchRest(() => {});
  await settle();
  return { clock, network, downloads, rest };
}

// Teaches the downloads on the clock that every request waits 100 ms for its first byte, and that the line brings
// 1 byte a ms, so 100 bytes while a request waits: the game's e, of 300 bytes, is answered at 200 ms and comes by
// 400 ms.
async function teach(clock, network, downloads) {
  const e = downloads.get('e.webp');
  await settle();
  clock.to(200);
  network.last('e.webp').answer();
  await settle();
  for (const ms of [200, 300, 400]) {
    clock.to(ms);
    network.last('e.webp').send(100);
    await settle();
  }
  await e;
  await settle();
}

// A request takes none of the line until its first byte comes, so the background may go on while the game's
// file waits for its first byte, and ask for more as soon as its first byte would come once the game's last
// has: it shares the line with none of them. Here every request waits 100 ms for its first byte.
test("the background goes on until the game's file begins to come, and asks for more to come as it has", async () => {
  const files = { ...FILES, 'f.webp': 50 };
  const { clock, network, downloads, rest } = await startOnClock(files);
  const lanes = ['a.webp', 'b.webp', 'c.webp', 'd.webp'];
  const asked = () => lanes.map((path) => network.requests.filter((request) => request.path === path).length);
  clock.to(200);
  for (const path of lanes) network.last(path).answer();
  await settle();
  network.last('a.webp').send(100);
  const e = downloads.get('e.webp');
  await settle();
  assert(lanes.every((path) => !network.last(path).calledOff), 'what is in flight goes on while e waits');
  clock.to(300);
  network.last('e.webp').answer();
  await settle();
  assert(lanes.every((path) => network.last(path).calledOff), 'and stands aside once e begins to come');
  // How fast the line is, the downloads do not know yet: nothing is asked for until e has come.
  for (const ms of [300, 400, 500]) {
    clock.to(ms);
    network.last('e.webp').send(100);
    await settle();
    if (ms < 500) assert.deepEqual(asked(), [1, 1, 1, 1], `nothing asked for beside e at ${ms} ms`);
  }
  assert.equal(await (await e).text(), 'e'.repeat(300));
  await settle();
  assert.deepEqual(asked(), [2, 2, 2, 2], 'then the lanes go on');

  // Now the downloads know that a file waits 100 ms for its first byte, and that e came at 1 byte a ms: f, of
  // 50 bytes, asked for at 600 ms, would come from 700 to 750 ms.
  clock.to(600);
  for (const path of lanes) network.last(path).answer();
  await settle();
  for (const [path, bytes] of [['a.webp', 50], ['c.webp', 100], ['d.webp', 150]]) network.last(path).send(bytes);
  const f = downloads.get('f.webp');
  await settle();
  clock.to(649);
  await settle();
  assert.deepEqual(asked(), [2, 2, 2, 2], 'a file asked for before 650 ms would begin to come before f has');
  clock.to(650);
  await settle();
  assert.deepEqual(asked(), [3, 2, 3, 3], 'at 650 ms, what the lanes bring is asked for again, to come after f');
  assert(!network.requests.filter(({ path }) => path === 'b.webp')[1].calledOff, 'but b, with most left, goes on');
  clock.to(700);
  network.last('f.webp').answer();
  await settle();
  assert.deepEqual(asked(), [3, 3, 3, 3], 'until f begins to come, and then it too is asked for again');
  assert.deepEqual(network.coming().map(({ path }) => path), ['f.webp'], 'f alone comes');
  network.last('f.webp').send();
  assert.equal(await (await f).text(), 'f'.repeat(50));

  await finishWhole(network, downloads, rest, files);
});

// A browser opens six connections to a server: the game's files that the lanes would leave none for do not wait
// for the background's to come.
test('the lanes give up their connections where the game asks for more files than they leave room for', async () => {
  const files = Object.fromEntries([...'abcdefghi'].map((letter) => [`${letter}.webp`, 300]));
  const { network, downloads, rest } = await start(true, files);
  const lanes = () => network.open().filter(({ path }) => path < 'e').map(({ path }) => path);
  for (const path of ['a.webp', 'b.webp']) network.last(path).answer();
  await settle();
  network.last('a.webp').send(100);
  const wanted = ['e.webp', 'f.webp'].map((path) => downloads.get(path));
  await settle();
  assert.deepEqual(lanes(), ['a.webp', 'b.webp', 'c.webp', 'd.webp'], 'beside two, the four go on');
  wanted.push(downloads.get('g.webp'));
  await settle();
  assert.deepEqual(lanes(), ['a.webp', 'b.webp', 'c.webp'], 'beside three, the last that waits for its first byte stands aside');
  wanted.push(...['h.webp', 'i.webp'].map((path) => downloads.get(path)));
  await settle();
  assert.deepEqual(lanes(), ['a.webp'], 'beside five, so do the other that waits and the last that has begun to come');
  for (const path of ['e.webp', 'f.webp', 'g.webp', 'h.webp', 'i.webp']) await deliver(network.last(path));
  await Promise.all(wanted);
  await finishWhole(network, downloads, rest, files);
});

// The first of what is fetched ahead is what a press is likeliest to want at once, such as the sound that it plays.
test('what is fetched ahead keeps its order, also where one gave up its lane and waits again', async () => {
  const files = Object.fromEntries([...'abcdefghixyz'].map((letter) => [`${letter}.webp`, 300]));
  const { network, downloads, rest } = await start(true, files);
  for (const path of ['a.webp', 'b.webp', 'c.webp', 'd.webp']) network.last(path).answer();
  await settle();
  downloads.putFirst(['e.webp', 'f.webp', 'g.webp', 'h.webp', 'i.webp']);
  await settle();
  const open = () => network.open().map(({ path }) => path);
  assert.deepEqual(open(), ['e.webp', 'f.webp', 'g.webp', 'h.webp'], 'the background stands aside');

  const wanted = ['x.webp', 'y.webp', 'z.webp'].map((path) => downloads.get(path));
  await settle();
  assert(network.last('h.webp').calledOff, 'the last that waits for its first byte gives its connection up');
  for (const path of ['x.webp', 'y.webp', 'z.webp']) await deliver(network.last(path));
  await Promise.all(wanted);
  await settle();
  assert.deepEqual(open(), ['e.webp', 'f.webp', 'g.webp', 'h.webp'], 'then it goes before the next');

  await finishWhole(network, downloads, rest, files);
});

// Standing aside costs the line a wait for a first byte when the file is asked for again: a file that will have
// come before one asked for now begins to does not stand aside for what is wanted ahead, and leaves its lane to it.
test('a file with less left than the line brings while a request waits goes on beside what is wanted ahead', async () => {
  const files = Object.fromEntries([...'abcdexy'].map((letter) => [`${letter}.webp`, 300]));
  const { clock, network, downloads, rest } = await startOnClock(files);
  await teach(clock, network, downloads);
  clock.to(500);
  const lanes = ['a.webp', 'b.webp', 'c.webp', 'd.webp'];
  for (const path of lanes) network.last(path).answer();
  await settle();
  network.last('a.webp').send(network.last('a.webp').size - network.last('a.webp').sent - 50);
  network.last('b.webp').send(network.last('b.webp').size - network.last('b.webp').sent - 150);
  const first = Object.fromEntries(lanes.map((path) => [path, network.last(path)]));

  downloads.putFirst(['x.webp', 'y.webp']);
  await settle();
  assert(!first['a.webp'].calledOff, 'a, with 50 bytes left, goes on');
  assert(['b.webp', 'c.webp', 'd.webp'].every((path) => first[path].calledOff), 'b, c and d stand aside');
  assert(network.last('x.webp') && network.last('y.webp'), 'x and y are asked for at once');

  clock.to(600);
  for (const path of ['x.webp', 'y.webp']) network.last(path).answer();
  await settle();
  network.last('x.webp').send(250);
  network.last('y.webp').send(100);
  downloads.putFirst([]);
  await settle();
  assert(!network.last('x.webp').calledOff, 'what is no longer wanted ahead goes on if it has little left');
  assert(network.last('y.webp').calledOff, 'and stands aside if not');

  await finishWhole(network, downloads, rest, files);
});

// What is fetched first is wanted first: the sounds of the buttons within reach before what they show.
test('what is fetched ahead starts beside those before it only once they have little left, together', async () => {
  const files = Object.fromEntries([...'abcdestuvp'].map((letter) => [`${letter}.webp`, 300]));
  const { clock, network, downloads, rest } = await startOnClock(files);
  await teach(clock, network, downloads);
  clock.to(500);
  for (const path of ['a.webp', 'b.webp', 'c.webp', 'd.webp']) network.last(path).answer();
  await settle();
  downloads.putFirst(['s.webp', 't.webp', 'u.webp', 'v.webp', 'p.webp']);
  await settle();
  clock.to(600);
  for (const path of ['s.webp', 't.webp', 'u.webp', 'v.webp']) network.last(path).answer();
  await settle();
  network.last('v.webp').send();
  await settle();
  assert.equal(network.last('p.webp'), undefined, 'v leaves its lane, but s, t and u have 900 bytes left');
  for (const path of ['s.webp', 't.webp']) network.last(path).send(270);
  await settle();
  assert.equal(network.last('p.webp'), undefined, 'and then 360, though each of s and t has little');
  network.last('u.webp').send(260);
  await settle();
  assert(network.last('p.webp'), 'with 100 left, which come as a request waits, p is asked for');

  await finishWhole(network, downloads, rest, files);
});

// A sound plays at once or not at all: one that stood aside for the pictures of the press that plays it would be
// heard too late.
test('a sound that is to play, and has less left than the line brings while a request waits, goes on', async () => {
  const pictures = Object.fromEntries([...'abcdeq'].map((letter) => [`${letter}.webp`, 300]));
  const files = { ...pictures, 's.flac': 300, 't.flac': 300 };
  const { clock, network, downloads, rest } = await startOnClock(files);
  await teach(clock, network, downloads);
  clock.to(500);
  for (const path of ['a.webp', 'b.webp', 'c.webp', 'd.webp']) network.last(path).answer();
  await settle();
  downloads.putFirst(['s.flac', 't.flac']);
  await settle();
  clock.to(600);
  for (const path of ['s.flac', 't.flac']) network.last(path).answer();
  await settle();
  network.last('s.flac').send(250);
  network.last('t.flac').send(50);
  const [s, t] = [network.last('s.flac'), network.last('t.flac')];

  // A press plays both, and shows q.
  const sounds = ['s.flac', 't.flac'].map((path) => downloads.get(path, { sound: true }));
  const q = downloads.get('q.webp');
  await settle();
  assert(!s.calledOff, 's, with 50 bytes left, goes on');
  assert(t.calledOff, 't, with 250 left, waits for the picture');
  s.send();
  assert.equal(await (await sounds[0]).text(), 's'.repeat(300));
  await deliver(network.last('q.webp'));
  await q;
  await settle();
  await deliver(network.last('t.flac'));
  assert.equal(await (await sounds[1]).text(), 't'.repeat(300));

  await finishWhole(network, downloads, rest, files);
});

test('where the server answers no ranges, the background starts nothing new while the game waits', async () => {
  const { network, downloads, rest } = await start(false);
  const wanted = downloads.get('e.webp');
  await settle();
  for (const path of ['a.webp', 'b.webp']) await deliver(network.last(path));
  await settle();
  assert.equal(network.last('f.webp'), undefined, 'f, which could not stand aside, waits for e');
  await deliver(network.last('e.webp'));
  await wanted;
  await settle();
  assert(network.last('f.webp'), 'then it goes on');
  await finishWhole(network, downloads, rest, FILES);
});

test('a file that stopped for the game comes when the game asks for it, beside another', async () => {
  const { network, downloads, rest, wanted: first } = await askedWhileABegun();
  network.last('e.webp').answer(); // a stops for it
  await settle();
  assert(network.requests.find(({ path }) => path === 'a.webp').calledOff);

  const second = downloads.get('a.webp');
  await settle();
  const a = network.last('a.webp');
  assert(!a.calledOff, 'asked for again at once');
  await deliver(a);
  assert.equal(await (await second).text(), 'a'.repeat(300));

  await assert.rejects(downloads.get('nothing.webp'), /no nothing.webp/);
  const e = network.last('e.webp');
  await deliver(e);
  await first;
  await settle();
  assert(network.open().some(({ path }) => path === 'd.webp'), 'the background goes on once the game has all');

  await finish(network, rest);
});

test('a sound is asked for once the screen has what it waits for', async () => {
  const files = { 'b.webp': 300, 'c.webp': 300, 'd.webp': 300, 'a.webp': 300, 's.flac': 300 };
  const { network, downloads, rest } = await start(true, files);
  const picture = downloads.get('a.webp');
  const sound = downloads.get('s.flac', { sound: true });
  await settle();
  assert.equal(network.last('s.flac'), undefined, 'not beside the picture');
  await deliver(network.last('a.webp'));
  await picture;
  await settle();
  const s = network.last('s.flac');
  assert(!s.calledOff, 'then at once');
  await deliver(s);
  assert.equal(await (await sound).text(), 's'.repeat(300));
  await finish(network, rest);
});

test('what is wanted ahead takes the background\'s lanes, and gives them back once it is not', async () => {
  const files = Object.fromEntries([...'abcdefghi'].map((letter) => [`${letter}.webp`, 300]));
  const { network, downloads, rest } = await start(true, files);
  const open = () => network.open().map(({ path }) => path);
  for (const path of ['a.webp', 'b.webp']) network.last(path).answer();
  await settle();
  network.last('a.webp').send(100);
  await settle();

  downloads.putFirst(['i.webp', 'h.webp', 'g.webp', 'f.webp', 'e.webp']);
  await settle();
  assert(network.last('a.webp').calledOff && network.last('b.webp').calledOff, 'the background stands aside');
  assert.deepEqual(open(), ['c.webp', 'd.webp', 'i.webp', 'h.webp'], 'c and d have not answered, so cannot yet');
  for (const path of ['c.webp', 'd.webp']) network.last(path).answer();
  await settle();
  assert.deepEqual(open(), ['i.webp', 'h.webp', 'g.webp', 'f.webp']);

  const ahead = ['i.webp', 'h.webp', 'g.webp', 'f.webp'];
  for (const path of ahead) network.last(path).answer();
  await settle();
  network.last('i.webp').send(50);
  downloads.putFirst(['e.webp']);
  await settle();
  assert(ahead.every((path) => network.last(path).calledOff), 'what is no longer wanted ahead stands aside too');
  const back = ['a.webp', 'b.webp', 'c.webp'];
  assert.deepEqual(open(), ['e.webp', ...back], 'and the lanes that e leaves go back to the background');
  await deliver(network.last('e.webp'));
  await settle();
  assert(open().length > 0 && !open().includes('e.webp'), 'then the background goes on');

  await finishWhole(network, downloads, rest, files);
});

test('of a sound and a picture fetched ahead that one event asks for, the picture goes on alone', async () => {
  const files = { 'a.webp': 300, 'b.webp': 300, 'c.webp': 300, 'p.webp': 300, 's.flac': 300 };
  const { network, downloads, rest } = await start(true, files);
  for (const path of ['a.webp', 'b.webp', 'c.webp']) network.last(path).answer();
  await settle();
  downloads.putFirst(['p.webp', 's.flac']);
  await settle();
  for (const path of ['p.webp', 's.flac']) network.last(path).answer();
  await settle();
  for (const path of ['p.webp', 's.flac']) network.last(path).send(100);

  // A press plays the sound, and then shows the picture.
  const sound = downloads.get('s.flac', { sound: true });
  const picture = downloads.get('p.webp');
  await settle();
  const asked = network.requests.filter(({ path }) => path === 'p.webp');
  assert(asked.length === 1 && !asked[0].calledOff, 'the picture goes on');
  assert(network.last('s.flac').calledOff, 'the sound waits for it');
  network.last('p.webp').send();
  assert.equal(await (await picture).text(), 'p'.repeat(300));
  await settle();
  const s = network.last('s.flac');
  assert.equal(s.from, 100);
  await deliver(s);
  assert.equal(await (await sound).text(), 's'.repeat(300));
  await finish(network, rest);
});
