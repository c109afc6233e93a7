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

  constructor(files, { ranges }) {
    this.files = files;
    this.ranges = ranges;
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
      if (path === 'files.json') request.answer(), request.send();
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
      ['a.webp', 'b.webp', 'c.webp'],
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
    // Nothing new starts beside it, and what was in flight goes on or stops for now.
    assert.deepEqual(
      network.open().map(({ path }) => path),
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

test('a file that stopped for the game comes when the game asks for it, beside another', async () => {
  const { network, downloads, rest } = await start(true);
  network.last('a.webp').answer();
  await settle();
  network.last('a.webp').send(100);
  const first = downloads.get('e.webp'); // a stops for it
  await settle();
  assert(network.last('a.webp').calledOff);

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
  const files = Object.fromEntries([...'abcdefg'].map((letter) => [`${letter}.webp`, 300]));
  const { network, downloads, rest } = await start(true, files);
  const open = () => network.open().map(({ path }) => path);
  for (const path of ['a.webp', 'b.webp']) network.last(path).answer();
  await settle();
  network.last('a.webp').send(100);
  await settle();

  downloads.putFirst(['g.webp', 'f.webp', 'e.webp', 'd.webp']);
  await settle();
  assert(network.last('a.webp').calledOff && network.last('b.webp').calledOff, 'the background stands aside');
  assert.deepEqual(open(), ['c.webp', 'g.webp', 'f.webp'], 'c has not answered, so it cannot yet');
  network.last('c.webp').answer();
  await settle();
  assert.deepEqual(open(), ['g.webp', 'f.webp', 'e.webp']);

  for (const path of ['g.webp', 'f.webp', 'e.webp']) network.last(path).answer();
  await settle();
  network.last('g.webp').send(50);
  downloads.putFirst(['d.webp']);
  await settle();
  assert.deepEqual(open(), ['d.webp'], 'what is no longer wanted ahead stands aside too');
  await deliver(network.last('d.webp'));
  await settle();
  assert(open().length > 0 && !open().includes('d.webp'), 'then the background goes on');

  await finish(network, rest);
  const requests = network.requests.filter(({ path }) => path !== 'files.json');
  assert.equal(
    requests.reduce((sum, { sent, from }) => sum + sent - from, 0),
    7 * 300,
    'no byte came twice',
  );
  for (const [path, size] of Object.entries(files)) {
    assert.equal(await (await downloads.get(path)).text(), path[0].repeat(size), path);
  }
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
