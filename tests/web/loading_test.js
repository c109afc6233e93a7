import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { chapters, phoneTest, until } from './phone.js';
import { FOLDER } from './site.js';

function bytesIn(path) {
  const stats = statSync(path);
  return stats.isFile() ? stats.size : readdirSync(path).reduce((sum, name) => sum + bytesIn(join(path, name)), 0);
}

// Lets the clock run, so that what failed is tried again.
const retryUntil = (tab, what, condition) =>
  until(what, async () => (await condition()) || void (await tab.page.clock.runFor(1000)));

test('the whole site is at most 25 MB', () => {
  assert(bytesIn(FOLDER) <= 25e6, `${bytesIn(FOLDER)} bytes`);
});

phoneTest('the title is playable after 1.5 MB, with a progress bar until then', async ({ site, tab }) => {
  let bytes = 0;
  let finishFont;
  site.intercept = (file, response, body) => {
    if (file === 'font.woff2') finishFont = () => response.end(body);
    return (bytes += body.length) > 1.5e6 || file === 'font.woff2';
  };
  await tab.page.goto(site.url);
  await until('progress', () => finishFont && tab.page.$eval('progress', (bar) => bar.position > 0.2));
  assert(await tab.shows('loading'));
  await tab.shot('loading');

  finishFont();
  await tab.title();
  await tab.touch('hazimekara');
  assert.equal(await tab.reach('hazimekara'), null, 'the game begins');
});

phoneTest('a start that fails is reported, and tried again', async ({ site, tab }) => {
  const failures = {
    'loop.js': (response) => response.writeHead(503).end(),
    'files.json': (response) => response.end('<html>Log in to this network</html>'),
    'kolvane.wasm': () => {}, // never answers
    'font.woff2': (response) => response.end('<html>Log in to this network</html>'),
  };
  for (const [broken, fail] of Object.entries(failures)) {
    site.intercept = (file, response) => file === broken && (fail(response), true);
    await tab.page.goto(site.url);
    await retryUntil(tab, `the report of ${broken}`, () => tab.shows('downloadFailed'));
    site.intercept = () => false;
    site.served = [];
    // The page may be replaced under the question.
    await until(`${broken} to be asked for again`, async () => {
      await tab.page.clock.runFor(1000).catch(() => {});
      return site.served.includes(broken);
    });
    await retryUntil(tab, 'the title', async () => !(await tab.shows('loading')));
    await retryUntil(tab, 'the report to go', async () => !(await tab.shows('downloadFailed')));
  }
});

phoneTest('without its picture a view is not shown, and the game stands until it comes', async ({ site, tab }) => {
  site.intercept = (file, response) => file === 'pictures/tukue.webp' && response.destroy();
  await tab.visit();
  await tab.play(chapters('start', 'light'));
  const [wall, time] = [await tab.pixels(), await tab.gameTime()];

  await tab.touch('botukue');
  await until('the report', () => tab.shows('downloadFailed'));
  await tab.page.clock.runFor(5000);
  await tab.touch('boS'); // not yet seen, so it must not work
  assert(await tab.shows('waiting'));
  assert((await tab.pixels()) === wall, 'the last frame stays');
  assert.equal(await tab.gameTime(), time);
  await tab.shot('download-failed');

  site.intercept = () => false;
  await retryUntil(tab, 'the picture', async () => !(await tab.shows('waiting')));
  await retryUntil(tab, 'the report to go', async () => !(await tab.shows('downloadFailed')));
  assert((await tab.contents()).includes('tukue'));
  assert((await tab.pixels()) !== wall);
});

// In the page, before its scripts: notes each request as it starts, the bytes that reach the page, and whether it
// is called off.
function noteRequests() {
  const fetchNow = window.fetch;
  window.requests = [];
  window.fetch = async (resource, options = {}) => {
    const request = { path: String(resource), background: options.priority === 'low', calledOff: false, got: 0 };
    window.requests.push(request);
    options.signal?.addEventListener('abort', () => (request.calledOff = true));
    const response = await fetchNow(resource, options);
    const count = async (reader) => {
      for (let read = await reader.read(); !read.done; read = await reader.read()) request.got += read.value.length;
    };
    count(response.clone().body.getReader()).catch(() => {});
    return response;
  };
}

// The server holds every file in a folder until the test lets it go: the game's at once, the background's when
// the test says. So nothing changes while the test looks, however fast the machine. `ahead` also lets go at once
// what is fetched ahead of the background, and answers the rest at once, but sends none of it: a slow line.
class Holder {
  held = new Map(); // path -> the response, its headers set, and its body
  asked = []; // every request for a held file: { path, range }
  #holdBackground = true;
  #ahead;

  constructor(site, tab, { ahead = false } = {}) {
    this.tab = tab;
    this.#ahead = ahead;
    site.intercept = (path, response, body, request) => {
      if (!path.includes('/')) return false; // the page and its scripts
      this.asked.push({ path, range: request.headers.range });
      this.held.set(path, { response, body });
      if (ahead) response.flushHeaders();
      return true;
    };
  }

  send(path) {
    this.held.get(path).response.end(this.held.get(path).body);
    this.held.delete(path);
  }

  // Lets go each file that the game asks for, and the background's too unless it is held.
  run(holdBackground) {
    this.#holdBackground = holdBackground;
    let running = true;
    const loop = (async () => {
      while (running) {
        for (const path of [...this.held.keys()]) if (!(await this.#isHeld(path))) this.send(path);
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
    })();
    return () => ((running = false), loop);
  }

  async #isHeld(path) {
    if (!this.#holdBackground) return false;
    return this.tab.page.evaluate(
      ({ path, ahead }) => {
        const background = window.requests.findLast((request) => request.path === path)?.background;
        const downloads = window.main?.downloads;
        return background && !downloads?.isAwaited(path) && !(ahead && downloads?.isAhead?.(path));
      },
      { path, ahead: this.#ahead },
    );
  }
}

phoneTest("while the game's picture comes, the background stands aside, and resumes what it had begun", async ({ site, tab }) => {
  const holder = new Holder(site, tab);
  const requests = () => tab.page.evaluate(() => window.requests);
  await tab.page.addInitScript(noteRequests);
  let stop = holder.run(true);
  await tab.visit();
  await tab.play(chapters('start', 'light'));
  await stop();

  // Half of each background file in flight, and then nothing. What the page has called off while it waited for
  // its first byte, to leave a connection to the game's pictures, is held too, but no longer in flight.
  const latest = async (path) => (await requests()).findLast((request) => request.path === path);
  const inFlight = [];
  for (const [path, { body }] of holder.held) if (!(await latest(path)).calledOff) inFlight.push([path, body]);
  const begun = new Map(inFlight.map(([path, body]) => [path, Math.floor(body.length / 2)]));
  assert(begun.size > 0, 'the background download has begun');
  for (const [path, half] of begun) holder.held.get(path).response.write(holder.held.get(path).body.subarray(0, half));
  await until('the halves to arrive', async () => {
    for (const [path, half] of begun) if ((await latest(path)).got !== half) return false;
    return true;
  });

  await tab.touch('botukue');
  await until('the picture to be asked for', () => holder.held.has('pictures/tukue.webp'));
  // It begins to come.
  const tukue = holder.held.get('pictures/tukue.webp');
  tukue.response.write(tukue.body.subarray(0, 1));
  await until('the background to stop for it', async () => {
    for (const path of begun.keys()) if (!(await latest(path)).calledOff) return false;
    return true;
  });
  tukue.response.end(tukue.body.subarray(1));
  holder.held.delete('pictures/tukue.webp');
  stop = holder.run(true);
  await tab.settle();
  assert((await tab.contents()).includes('tukue'));
  await stop();

  // Each goes on from the byte where it stopped, and comes whole.
  stop = holder.run(false);
  try {
    for (const [path, half] of begun) {
      await until(`${path} to come`, () => tab.page.evaluate((path) => main.downloads.has(path), path));
      assert.equal(holder.asked.findLast((request) => request.path === path).range, `bytes=${half}-`, path);
    }
    assert(!(await tab.shows('downloadFailed')));
  } finally {
    await stop();
  }
});

phoneTest('a touch asks at once for every picture that the steps it starts will show', async ({ site, tab }) => {
  // The background brings nothing, so each picture comes only when the game asks for it.
  const holder = new Holder(site, tab);
  await tab.page.addInitScript(noteRequests);
  const stop = holder.run(true);
  try {
    await tab.visit();
    const asked = async () =>
      (await tab.page.evaluate(() => window.requests))
        .filter(({ path, background }) => !background && path.startsWith('pictures/'))
        .map(({ path }) => path);
    // A new game: the cover's wipe, the room and the how-to-play book, each a step of its own. The book's first
    // page comes in from clear, after the last of them.
    await tab.touch('hazimekara');
    await tab.settle();
    const atOnce = await asked();
    await tab.wait(3000);
    assert((await tab.contents()).includes('TBKg1'), 'the book is open');
    assert.deepEqual((await asked()).slice(atOnce.length), [], 'asked for only once its step came');
  } finally {
    await stop();
  }
});

phoneTest('a quick finger waits for no letter of the letter box, on a line that the background fills', async ({ site, tab }) => {
  const holder = new Holder(site, tab, { ahead: true });
  await tab.page.addInitScript(noteRequests);
  const stop = holder.run(true);
  try {
    const light = chapters('light', 'batteries');
    const [dials, open] = [light.indexOf('press bo1I'), light.indexOf('press kaiI')];
    await tab.visit();
    await tab.play(chapters('start', 'light') + light.slice(0, dials));
    const faces = [...'XABCD'].flatMap((letter) => [1, 2, 3, 4].map((dial) => `pictures/${letter}0${dial}.webp`));
    await until('every letter of every dial, before a press', () =>
      tab.page.evaluate((faces) => faces.every((path) => main.downloads.has(path)), faces),
    );

    // Press after press, as soon as the last has been handled: none waits for what it shows.
    for (const line of light.slice(dials, open).split('\n').filter(Boolean)) {
      const name = line.split(' ')[1];
      await tab.touch(name);
      assert(!(await tab.page.evaluate(() => main.loop.awaitsDownload)), `${name} waited for a download`);
    }
    await tab.touch('kaiI');
    await tab.settle();
    assert((await tab.contents()).includes('kai01'), 'the box opens');
  } finally {
    await stop();
  }
});

// Lets every held file go, and checks that the screen comes to show the picture `name`.
async function comesToShow(tab, holder, name, what) {
  const stop = holder.run(false);
  try {
    await tab.settle();
    assert((await tab.contents()).includes(name), what);
  } finally {
    await stop();
  }
}

phoneTest('presses made while the letter box waits for its faces are kept, and open it once they come', async ({ site, tab }) => {
  const holder = new Holder(site, tab);
  await tab.page.addInitScript(noteRequests);
  let stop = holder.run(true);
  const light = chapters('light', 'batteries');
  const [dials, open] = [light.indexOf('press bo1I'), light.indexOf('press kaiI')];
  await tab.visit();
  await tab.play(chapters('start', 'light') + 'press boL\npress bohako');
  await stop();
  const faces = async () => (await tab.contents()).filter((name) => /^[XABCD]0[1-4]$/.test(name)).sort();

  // A second tap on the box, where its first opened the dials, meets on the screen that the player sees no dial.
  const onTheBoxAndADial = { x: 300, y: 650 };
  await tab.tap(onTheBoxAndADial);
  await tab.tap(onTheBoxAndADial);
  assert(await tab.page.evaluate(() => main.loop.awaitsDownload), 'the dials wait for their pictures');
  stop = holder.run(true);
  await tab.settle();
  await stop();
  assert.deepEqual(await faces(), ['X01', 'X02', 'X03', 'X04'], 'the dials are shown, and none turned');

  // The right code, back to back, while every face that it turns to is held.
  for (const line of light.slice(dials, open).split('\n').filter(Boolean)) await tab.touch(line.split(' ')[1]);
  await tab.touch('kaiI');
  assert(await tab.page.evaluate(() => main.loop.awaitsDownload), 'the presses wait for their faces');

  // The faces come one at a time, each once it is waited for.
  await sendAwaited(tab, holder);
  await comesToShow(tab, holder, 'kai01', 'the box opens');
});

phoneTest('knob presses made at a calm pace while the drawer waits for its pictures keep that pace', async ({ site, tab }) => {
  const holder = new Holder(site, tab);
  await tab.page.addInitScript(noteRequests);
  const stop = holder.run(true);
  await tab.visit();
  await tab.play(chapters('start', 'drawer') + 'press botukue\npress kbohikidasi');
  await stop();
  const [right, left] = [await tab.reach('kbohikiR'), await tab.reach('kbohikiL')];
  const knob = { R: { x: right.x + 2, y: right.y + 2 }, L: { x: left.x + 2, y: left.y + 2 } };

  // A knob stays down for 0.3 s after its press. The second press comes while the right one is still down, and
  // so is refused; the code follows it, a press every 0.4 s, the first half while the knobs' pictures are held,
  // and the rest once they have come.
  const press = async (side, after) => {
    await tab.page.clock.runFor(after);
    await tab.tap(knob[side]);
  };
  for (const [side, after] of [['R', 0], ['R', 100], ['L', 400], ['R', 400]]) {
    await press(side, after);
    assert(await tab.page.evaluate(() => main.loop.awaitsDownload), 'the knobs wait for their pictures');
  }
  await tab.page.clock.runFor(350);
  await sendAwaited(tab, holder);
  for (const [side, after] of [['R', 50], ['L', 400], ['R', 400]]) await press(side, after);
  await comesToShow(tab, holder, 'hikikai2', 'the drawer opens');
});

phoneTest('a wait that a step of the game began lets no game time pass for a touch that came in it', async ({ site, tab }) => {
  let sendPage;
  site.intercept = (file, response, body) => {
    if (file !== 'pictures/TBKg1.webp') return false;
    sendPage = () => response.end(body);
    return true;
  };
  await tab.visit();
  await tab.touch('hazimekara');
  // The how-to-play book comes in from clear, seconds later; then the screen stands for its first page.
  const waitsFor = () => tab.page.evaluate(() => main.loop.held && (main.loop.awaitsDownload ? 'page' : 'decoding'));
  await until('the book to wait for its page', async () => {
    if ((await waitsFor()) !== 'decoding') await tab.page.clock.runFor(100);
    return (await waitsFor()) === 'page';
  });
  const stood = await tab.gameTime();

  await tab.page.clock.runFor(3000);
  await tab.tap({ x: 360, y: 640 });
  sendPage();
  await tab.settle();
  assert.equal(await tab.gameTime(), stood, 'the game stood all through the wait');
});

// In the page: notes each time that 読み込み中 is shown or hidden.
function noteWaitingNotice() {
  window.waitingNotice = [];
  const notice = document.getElementById('waiting');
  const note = (changes) =>
    changes.forEach(({ oldValue }) => window.waitingNotice.push(oldValue === null ? 'hidden' : 'shown'));
  new MutationObserver(note).observe(notice, { attributeFilter: ['hidden'], attributeOldValue: true });
}

// Sends each held file that the game waits for, until it waits for none.
async function sendAwaited(tab, holder) {
  while (await tab.page.evaluate(() => main.loop.awaitsDownload)) {
    const held = [...holder.held.keys()];
    const awaited = await tab.page.evaluate((held) => held.filter((path) => main.downloads.isAwaited(path)), held);
    assert(awaited.length > 0, 'the game waits for a held file');
    holder.send(awaited[0]);
    await until(`${awaited[0]} to come`, () => tab.page.evaluate((path) => main.downloads.has(path), awaited[0]));
    await until('the game to take it', () => tab.page.evaluate(() => !main.loop.held || main.loop.awaitsDownload));
  }
}

phoneTest('読み込み中 is told only while the screen waits, once a wait made of short ones has lasted 0.3 s', async ({ site, tab }) => {
  const holder = new Holder(site, tab);
  await tab.page.addInitScript(noteRequests);
  const stop = holder.run(true);
  await tab.visit();
  await tab.play(chapters('start', 'light') + 'press boL\npress bohako\npress kbohako');
  await stop();
  await tab.page.clock.runFor(300);
  assert(!(await tab.shows('waiting')));
  await tab.page.evaluate(noteWaitingNotice);
  const told = () => tab.page.evaluate(() => window.waitingNotice);
  // Each press waits for the face that it turns its dial to.
  const press = async (name) => {
    await tab.touch(name);
    assert(await tab.page.evaluate(() => main.loop.awaitsDownload), `${name} waits for its face`);
  };

  // A wait that ends sooner passes unannounced.
  await press('bo1I');
  await tab.page.clock.runFor(250);
  await sendAwaited(tab, holder);
  await tab.page.clock.runFor(1000);
  assert.deepEqual(await told(), [], 'a short wait is not told');

  // One that begins again sooner is the same wait, told as it reaches 0.3 s, and only while it goes on.
  await press('bo1I');
  await tab.page.clock.runFor(200);
  await sendAwaited(tab, holder);
  await tab.page.clock.runFor(50);
  await press('bo2I');
  await tab.page.clock.runFor(49);
  assert.deepEqual(await told(), []);
  await tab.page.clock.runFor(1);
  assert.deepEqual(await told(), ['shown'], 'told from the start of the first wait');
  await sendAwaited(tab, holder);
  assert.deepEqual(await told(), ['shown', 'hidden'], 'and no longer than it lasts');
  await tab.page.clock.runFor(100);
  await press('bo3I');
  await tab.page.clock.runFor(1);
  assert.deepEqual(await told(), ['shown', 'hidden', 'shown'], 'the same wait, begun again');
  await sendAwaited(tab, holder);

  // A press long after the last wait starts one of its own.
  await tab.page.clock.runFor(1000);
  await press('bo4I');
  await tab.page.clock.runFor(299);
  await sendAwaited(tab, holder);
  await tab.page.clock.runFor(1000);
  assert.deepEqual(await told(), ['shown', 'hidden', 'shown', 'hidden']);
});

// In the page, before its scripts: notes the size of each file that is decoded as a sound.
function noteDecoding() {
  window.decoded = [];
  const decode = BaseAudioContext.prototype.decodeAudioData;
  BaseAudioContext.prototype.decodeAudioData = function (bytes, ...rest) {
    window.decoded.push(bytes.byteLength);
    return decode.call(this, bytes, ...rest);
  };
}

// A press plays its sound at once or not at all, where its pictures may come late: what the title's buttons would
// play comes right behind the title, before what they would show and before the rest of the site, and is ready to
// play as it comes.
phoneTest("the title's buttons' sounds come first, and are decoded as they come", async ({ site, tab }) => {
  const LANES = 4; // that what is fetched ahead takes
  const holder = new Holder(site, tab);
  await tab.page.addInitScript(noteRequests);
  await tab.page.addInitScript(noteDecoding);
  const stop = holder.run(true);
  try {
    await tab.visit();
    const sounds = await tab.page.evaluate(() => {
      const found = new Set();
      for (let button = 0, ahead; (ahead = main.game.pressAhead([button], 1, 5000)); ++button) {
        for (const name of ahead.presses[0]?.sounds ?? []) found.add(`sounds/${name}.flac`);
      }
      return [...found];
    });
    assert(sounds.includes('sounds/wipeChime.flac'), 'はじめから plays the chime');
    const first = Math.min(sounds.length, LANES);
    const asked = async () => {
      const requests = (await tab.page.evaluate(() => window.requests)).filter(({ background }) => background);
      return [...new Set(requests.map(({ path }) => path))];
    };
    await until('the lanes to be taken', async () => (await asked()).length >= first);
    const lanes = (await asked()).slice(0, first);
    assert(lanes.every((path) => sounds.includes(path)), `first asked for: ${lanes}`);

    const sizes = JSON.parse(readFileSync(join(FOLDER, 'files.json')));
    for (const path of lanes) holder.send(path);
    const decoded = lanes.map((path) => sizes[path]);
    await until('the sounds to be decoded', () =>
      tab.page.evaluate((decoded) => decoded.every((size) => window.decoded.includes(size)), decoded),
    );
  } finally {
    await stop();
  }
});

phoneTest('what an answer that comes in late would show is asked for ahead, before it can be pressed', async ({ tab }) => {
  await tab.visit();
  await tab.play(chapters('start', 'safe'));
  await tab.play('press kinkoTE; press kinkoTEOP'); // on the virtual clock, no game time has passed since
  assert.equal(await tab.reach('boL5'), null, '開ける is not yet seen');
  const ahead = await tab.page.evaluate(() => {
    const pictures = [];
    for (let button = 0, found; (found = main.game.pressAhead([button], 1, 5000)); ++button) {
      pictures.push(...found.presses.flatMap(({ pictures }) => pictures));
    }
    return pictures;
  });
  assert(ahead.includes('kinOP1'), 'the safe door that 開ける opens');
});
