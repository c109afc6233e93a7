// The phone's first minutes on a slow network, from a first start, in real time on a phone's processor: how long
// each touch waits for what it shows while the site downloads the rest of itself, beside the time that the
// pictures it had to wait for take alone on the same line, in the same run; and how much of what the line could
// carry it carried meanwhile. Both on Slow 4G as it is named and as Chromium's own tools throttle it.
// Then a slow phone's processor, in real time: the main thread's work after a touch, early in a new game and
// after a thousand more touches, beside the same site that looks nothing up ahead. And the first touch after the
// title in real time, on that processor and the developer tools' line, against its pictures alone. And how many
// of the first sounds of a new game, played at a calm pace on each line, never start.
//
//   node bench/phone.js [processor line1 line2 first sounds1 sounds2]    (after make web; KOLVANE_BUILD names
//                                                         the build folder, build by default; with none named, all)
//
// Prints the rows of docs/speed.md, and fails if a bound is missed.

import { chapters, openPhone, until } from '../tests/web/phone.js';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { FOLDER, Site } from '../tests/web/site.js';

// Chromium's Slow 4G, as named, and as its developer tools apply it: they scale the latency by 3.75 and the
// throughput by 0.9.
const LINES = [
  {
    name: 'Slow 4G',
    says: '1.6 Mbit/s, 150 ms latency',
    droppedBound: 0, // of the first sounds
    conditions: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
  },
  {
    name: "the developer tools' Slow 4G",
    says: '180 kB/s, 562.5 ms latency',
    droppedBound: 2,
    conditions: { offline: false, latency: 562.5, downloadThroughput: 1.8e5, uploadThroughput: 0.84375e5 },
  },
];
const ROUNDS = 3;
const SLOWEST_BOUND = 1.5;
const MEDIAN_BOUND = 1.1;
const SHARE_BOUND = 0.5;
const TOUCHES = chapters('start', 'combine'); // the how-to-play book, the light and the batteries
const HORIZON_MS = 5000; // as far as the site asks ahead
// A mid-range phone's processor, as the developer tools slow it down.
const CPU_SLOWDOWN = 4;
const TURNS = 8; // of each kind: twice to each wall
const WARM_UP = 4; // turns, one to each wall, uncounted: the browser compiles the page's scripts as they run
const MORE_TOUCHES = 1000; // a multiple of four: the turns come back to the same wall
const AFTER_TOUCH_MS = 1500;
const QUIET_MS = 300;
const RESTING_SECONDS = 0.01; // of the main thread's work in a second
const GROWTH_BOUND = 1.2;
const BESIDE_OFF_BOUND = 2;
const LONGEST_TASK_MS = 50;
const [FIRST_TOUCH, FIRST_BOOK_BUTTON] = ['hazimekara', 'TBKr'];
const SOUNDS = 50; // the first that a new game plays
const SOUND_TOUCHES = chapters('start', 'lamps'); // play a few more than that
const CALM_MS = 700; // that a calm player looks at what a touch has shown before the next

// A touch with the waits that follow it: the steps that it starts, which the next touch waits out.
function touches(script = TOUCHES) {
  const lines = script.split('\n').filter((line) => line && !line.startsWith('#'));
  const found = [];
  for (const line of lines) {
    const [command, argument] = line.split(' ');
    if (command === 'press') found.push({ name: argument, waits: [] });
    else found.at(-1).waits.push(Math.round(argument * 1000));
  }
  return found;
}

// Runs `body` with a tab in a new browser, on a throttled line; on the virtual clock unless in `realTime`.
async function onLine(site, line, body, { realTime = false } = {}) {
  const { browser, context, newTab } = await openPhone(site, {}, { realTime });
  try {
    const tab = await newTab();
    const network = await context.newCDPSession(tab.page);
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', line.conditions);
    return await body(tab, network);
  } finally {
    await browser.close();
  }
}

// When each file of the site came, by its path, as the tab's network tells.
function noteArrivals(site, network) {
  const urls = new Map(); // request -> path
  const arrivals = new Map(); // path -> when it came
  network.on('Network.requestWillBeSent', ({ requestId, request }) => urls.set(requestId, request.url));
  network.on('Network.loadingFinished', ({ requestId }) =>
    arrivals.set(urls.get(requestId).slice(site.url.length), performance.now()),
  );
  return arrivals;
}

// From a first start: for each touch, the pictures that it shows, at once or through the steps that it starts,
// which had not come before it, and the time from the touch until the last of them came; and the bytes that the
// line carried over the whole play, beside the time that it took. As a phone is played: in real time, on its
// processor, each touch as soon as the game has shown what the one before it started.
function play(site, line) {
  return onLine(site, line, async (tab, network) => {
    await network.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
    let bytes = 0;
    const arrivals = noteArrivals(site, network);
    network.on('Network.dataReceived', ({ encodedDataLength }) => (bytes += encodedDataLength));
    await tab.visit();
    const [first, start] = [bytes, performance.now()];
    const touched = [];
    for (const { name, waits } of touches()) {
      const at = performance.now();
      await tab.touch(name);
      // What it shows, from a copy of the game run ahead.
      const files = await tab.page.evaluate((horizon) => {
        const shown = main.game.drawList().filter(({ kind }) => kind === 'picture');
        const names = [...shown.map(({ content }) => content), ...main.game.ahead(horizon).pictures];
        return [...new Set(names)].map((name) => `pictures/${name}.webp`).filter((path) => !main.downloads.has(path));
      }, HORIZON_MS);
      touched.push({ at, files });
      await tab.settle();
      for (const wait of waits) {
        const end = (await tab.gameTime()) + wait;
        await until('game time to pass', async () => (await tab.gameTime()) >= end);
        await tab.settle();
      }
    }
    const [carried, end] = [bytes - first, performance.now()];
    const sizes = JSON.parse(readFileSync(join(FOLDER, 'files.json')));
    const whole = [...arrivals].filter(([, at]) => at >= start && at <= end).map(([path]) => sizes[path] ?? 0);
    const seconds = (end - start) / 1000;
    await until('the last picture that a touch showed', () => touched.every(({ files }) => files.every((path) => arrivals.has(path))));
    const waits = touched.map(({ at, files }) => ({
      ms: files.length > 0 ? Math.max(...files.map((path) => arrivals.get(path))) - at : 0,
      files,
    }));
    return { waits, carried, whole: whole.reduce((sum, size) => sum + size, 0), seconds };
  }, { realTime: true });
}

// The yardstick: each touch's own files, fetched side by side and alone, on the same line in a new browser.
function alone(site, line, files) {
  return onLine(site, line, async (tab) => {
    // A page of the site's own that downloads nothing.
    const blank = `${site.url}blank.html`;
    await tab.page.route(blank, (route) => route.fulfill({ contentType: 'text/html', body: '<!DOCTYPE html>' }));
    await tab.page.goto(blank);
    const times = [];
    for (const paths of files) {
      const start = performance.now();
      const fetchAll = (paths) => Promise.all(paths.map(async (path) => (await fetch(path, { cache: 'no-store' })).arrayBuffer()));
      await tab.page.evaluate(fetchAll, paths);
      times.push(paths.length > 0 ? performance.now() - start : 0);
    }
    return times;
  });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;

// The rows of one line.
async function measureLine(site, line) {
  const rounds = [];
  for (let round = 0; round < ROUNDS; ++round) {
    const beside = await play(site, line);
    rounds.push({ ...beside, alone: await alone(site, line, beside.waits.map(({ files }) => files)) });
  }
  const names = touches().map(({ name }) => name);
  // A touch counts where it had to wait for the network: for pictures that had not come.
  const counted = rounds.flatMap(({ waits, alone }) =>
    waits
      .map(({ ms, files }, touch) => ({ name: names[touch], ms, alone: alone[touch], files: files.length }))
      .filter(({ files }) => files > 0),
  );
  const ratios = counted.map(({ ms, alone }) => ms / alone);
  if (ratios.length === 0) throw new Error('no touch waited for the network');
  const slowest = counted[ratios.indexOf(Math.max(...ratios))];
  const { downloadThroughput } = line.conditions;
  const share = median(rounds.map(({ carried, seconds }) => carried / (downloadThroughput * seconds)));
  const playSeconds = median(rounds.map(({ seconds }) => seconds));
  const carried = median(rounds.map(({ carried }) => carried));
  const whole = median(rounds.map(({ whole }) => whole));
  const touchesMet = median(ratios) <= MEDIAN_BOUND && Math.max(...ratios) <= SLOWEST_BOUND;
  const rows = [
    [
      `each touch from the title through the how-to-play book, the light and the batteries, in real time at ${CPU_SLOWDOWN} times slower processor on ${line.name} (${line.says}) from a first start`,
      `${seconds(median(counted.map(({ ms }) => ms)))} median wait; slowest ${slowest.name}, ${seconds(slowest.ms)}`,
      `its own pictures alone: ${seconds(median(counted.map(({ alone }) => alone)))} median; ` +
        `${slowest.name} ${seconds(slowest.alone)}`,
      `${median(ratios).toFixed(2)} times median, ${Math.max(...ratios).toFixed(2)} slowest ` +
        `(${(counted.length / ROUNDS).toFixed(1)} of ${names.length} touches waited for the network; ${ROUNDS} runs)`,
      `${MEDIAN_BOUND} median, ${SLOWEST_BOUND} slowest`,
      touchesMet ? 'yes' : '**no**',
    ],
    [
      'what the line carried during that play',
      `${(carried / 1e6).toFixed(2)} MB in ${playSeconds.toFixed(1)} s, ${(whole / 1e6).toFixed(2)} MB of it in files that came whole`,
      `${((downloadThroughput * playSeconds) / 1e6).toFixed(2)} MB that it could carry`,
      `${share.toFixed(2)} of it`,
      `${SHARE_BOUND}`,
      share >= SHARE_BOUND ? 'yes' : '**no**',
    ],
  ];
  if (process.env.KOLVANE_BENCH_DETAIL) {
    for (const { name, ms, alone, files } of counted) {
      console.log(`${line.name}: ${name}\t${seconds(ms)}\t${seconds(alone)}\t${files} files`);
    }
  }
  return { rows, met: touchesMet && share >= SHARE_BOUND };
}

// In real time on a phone's processor, with the site all downloaded: the main thread's work in the time after a
// touch that turns the room, with the site looking ahead and, touch for touch in turn, without; early in a new
// game, and again after a thousand more touches. And the longest task of the look-ahead.
async function processor(site) {
  const { browser, newTab, context } = await openPhone(site, {}, { realTime: true });
  try {
    const tab = await newTab();
    const devtools = await context.newCDPSession(tab.page);
    await devtools.send('Performance.enable');
    const slowDown = (rate) => devtools.send('Emulation.setCPUThrottlingRate', { rate });
    const taskSeconds = async () =>
      (await devtools.send('Performance.getMetrics')).metrics.find(({ name }) => name === 'TaskDuration').value;
    await tab.visit();
    await tab.page.evaluate(() => {
      // Times the look-ahead's tasks, and leaves it out while it is off: the look that a touch starts, and each
      // task of looks at the buttons within reach, from its first look to its end.
      const { game, loop } = main;
      const [ahead, pressAhead, lookAhead] = [game.ahead, game.pressAhead, loop.lookAhead];
      window.bench = { longest: 0, off: false, since: null };
      const took = (start) => (bench.longest = Math.max(bench.longest, performance.now() - start));
      game.ahead = (...args) => {
        const start = performance.now();
        const result = ahead.apply(game, args);
        took(start);
        return result;
      };
      game.pressAhead = (...args) => {
        if (bench.since === null) {
          bench.since = performance.now();
          queueMicrotask(() => (took(bench.since), (bench.since = null)));
        }
        return pressAhead.apply(game, args);
      };
      loop.lookAhead = () => bench.off || lookAhead.call(loop);
    });
    const press = async (name) => {
      await until(name, () => tab.reach(name));
      await tab.touch(name);
      await tab.settle();
    };
    for (const name of touches()
      .map(({ name }) => name)
      .slice(0, 4)) {
      await press(name); // a new game, and its book closed
    }
    const everything = Object.keys(JSON.parse(readFileSync(join(FOLDER, 'files.json'))));
    await until('the whole site', () => tab.page.evaluate((paths) => paths.every((path) => main.downloads.has(path)), everything));

    // Once what came has been taken in, sounds decoded and all, the page rests.
    const rest = async () => {
      for (let before = await taskSeconds(); ; ) {
        await tab.page.waitForTimeout(1000);
        const after = await taskSeconds();
        if (after - before < RESTING_SECONDS) return;
        before = after;
      }
    };
    // Median work after a touch, with the look-ahead and without, turn about.
    const sample = async () => {
      const work = { on: [], off: [] };
      await rest();
      await slowDown(CPU_SLOWDOWN);
      for (let touch = 0; touch < WARM_UP + 2 * TURNS; ++touch) {
        // Each wall is turned to with the look-ahead and without.
        const off = touch >= WARM_UP && [0, 1, 0, 1, 1, 0, 1, 0][(touch - WARM_UP) % 8] === 1;
        await tab.page.evaluate((off) => (bench.off = off), off);
        await until('the look-ahead', () => tab.page.evaluate(() => !main.loop.lookingAhead));
        await tab.page.waitForTimeout(QUIET_MS);
        const before = await taskSeconds();
        await tab.touch('boR');
        await tab.page.waitForTimeout(AFTER_TOUCH_MS);
        if (touch >= WARM_UP) (off ? work.off : work.on).push((await taskSeconds()) - before);
      }
      await slowDown(1);
      return { on: median(work.on) * 1000, off: median(work.off) * 1000 };
    };
    const early = await sample();
    // A player who is stuck turns and turns, the look-ahead off so as not to take all day.
    await tab.page.evaluate((touches) => {
      bench.off = true;
      for (let touch = 0; touch < touches; ++touch) {
        const point = main.game.reach('boR');
        main.loop.run(() => main.game.touchDown(point, 1));
        main.loop.run(() => main.game.touchUp(point, 1));
      }
    }, MORE_TOUCHES);
    await tab.settle();
    const late = await sample();
    const longest = await tab.page.evaluate(() => bench.longest);
    return { early, late, longest };
  } finally {
    await browser.close();
  }
}

async function measureProcessor(site) {
  const { early, late, longest } = await processor(site);
  const ms = (value) => `${value.toFixed(0)} ms`;
  const grown = late.on / early.on;
  const besideOff = Math.max(early.on / early.off, late.on / late.off);
  const met = grown <= GROWTH_BOUND && besideOff <= BESIDE_OFF_BOUND && longest <= LONGEST_TASK_MS;
  const rows = [
    [
      `the main thread's work in the ${AFTER_TOUCH_MS / 1000} s after a touch that turns the room, at ${CPU_SLOWDOWN} times slower processor, early in a new game and after ${MORE_TOUCHES} more touches`,
      `${ms(early.on)} early, ${ms(late.on)} late; the longest task of the look-ahead ${ms(longest)}`,
      `without the look-ahead: ${ms(early.off)} early, ${ms(late.off)} late`,
      `${grown.toFixed(2)} times late against early; ${(early.on / early.off).toFixed(2)} and ` +
        `${(late.on / late.off).toFixed(2)} times without (median of ${TURNS} touches each)`,
      `${GROWTH_BOUND} late against early, ${BESIDE_OFF_BOUND} without; no task over ${LONGEST_TASK_MS} ms`,
      met ? 'yes' : '**no**',
    ],
  ];
  return { rows, met };
}

// In real time, on a phone's processor and the developer tools' line, from a first start: the title's new game,
// timed from the press until the last picture that it shows before its how-to-play book can be turned has
// come. The pictures are those that the screen draws, so that what a look ahead misses counts too: the book's
// first page comes in from clear, 2.4 s of game time after the press.
function firstTouch(site, line) {
  return onLine(site, line, async (tab, network) => {
    await network.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
    const arrivals = noteArrivals(site, network);
    await tab.visit();
    await tab.page.evaluate(() => {
      const { game } = main;
      const drawList = game.drawList;
      window.drawn = new Set();
      game.drawList = (...args) => {
        const list = drawList.apply(game, args);
        for (const { kind, content } of list) if (kind === 'picture') drawn.add(`pictures/${content}.webp`);
        return list;
      };
    });
    await until(FIRST_TOUCH, () => tab.reach(FIRST_TOUCH));
    const pictures = Object.keys(JSON.parse(readFileSync(join(FOLDER, 'files.json')))).filter((path) => path.startsWith('pictures/'));
    const had = await tab.page.evaluate((paths) => paths.filter((path) => main.downloads.has(path) || drawn.has(path)), pictures);
    const at = performance.now();
    await tab.touch(FIRST_TOUCH);
    await until('the book', async () => (await tab.reach(FIRST_BOOK_BUTTON)) && !(await tab.page.evaluate(() => main.loop.held)));
    const files = await tab.page.evaluate((had) => [...drawn].filter((path) => !had.includes(path)), had);
    if (files.length === 0) throw new Error(`${FIRST_TOUCH} waited for no picture`);
    await until('its pictures', () => files.every((path) => arrivals.has(path)));
    return { files, ms: Math.max(...files.map((path) => arrivals.get(path))) - at };
  }, { realTime: true });
}

async function measureFirstTouch(site) {
  const line = LINES[1];
  const rounds = [];
  for (let round = 0; round < ROUNDS; ++round) {
    const { files, ms } = await firstTouch(site, line);
    const [aloneMs] = await alone(site, line, [files]);
    rounds.push({ ms, alone: aloneMs, ratio: ms / aloneMs, files: files.length });
  }
  const slowest = rounds.reduce((a, b) => (b.ratio > a.ratio ? b : a));
  const ratios = rounds.map(({ ratio }) => ratio);
  const met = median(ratios) <= MEDIAN_BOUND && slowest.ratio <= SLOWEST_BOUND;
  const rows = [
    [
      `the first touch after the title, はじめから, in real time at ${CPU_SLOWDOWN} times slower processor on ${line.name} (${line.says}) from a first start, until the book's first page has come`,
      `${seconds(median(rounds.map(({ ms }) => ms)))} median wait; slowest ${seconds(slowest.ms)}`,
      `its ${slowest.files} pictures alone: ${seconds(median(rounds.map(({ alone }) => alone)))} median; ${seconds(slowest.alone)}`,
      `${median(ratios).toFixed(2)} times median, ${slowest.ratio.toFixed(2)} slowest (${ROUNDS} runs)`,
      `${MEDIAN_BOUND} median, ${SLOWEST_BOUND} slowest`,
      met ? 'yes' : '**no**',
    ],
  ];
  return { rows, met };
}

// In the page, before it runs: each sound that the speaker decodes, by the size of its file, and each that it
// starts.
function hearSounds(pathsBySize) {
  const heard = (window.heard = { asked: [], started: [], decoded: new Set() });
  const pathOf = new WeakMap(); // a decoded sound -> its path
  const decode = BaseAudioContext.prototype.decodeAudioData;
  BaseAudioContext.prototype.decodeAudioData = async function (bytes, ...rest) {
    const path = pathsBySize[bytes.byteLength];
    try {
      const sound = await decode.call(this, bytes, ...rest);
      pathOf.set(sound, path);
      return sound;
    } finally {
      heard.decoded.add(path);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...rest) {
    heard.started.push({ path: pathOf.get(this.buffer), at: performance.now() });
    return start.apply(this, rest);
  };
}

// And, once it runs, each that the game asks the speaker for.
async function hearAsks() {
  const { Speaker } = await import('./speaker.js');
  const ask = (speaker, name, play) => {
    heard.asked.push({ path: speaker.pathsOf([name])[0], at: performance.now() });
    return play();
  };
  const { playEffect, playSource } = Speaker.prototype;
  Speaker.prototype.playEffect = function (name, ...rest) {
    return ask(this, name, () => playEffect.call(this, name, ...rest));
  };
  Speaker.prototype.playSource = function (source, name, ...rest) {
    return ask(this, name, () => playSource.call(this, source, name, ...rest));
  };
}

// The sounds' files by their sizes, which tell them apart.
function soundsBySize() {
  const sizes = JSON.parse(readFileSync(join(FOLDER, 'files.json')));
  const sounds = Object.keys(sizes).filter((path) => path.startsWith('sounds/'));
  const bySize = Object.fromEntries(sounds.map((path) => [sizes[path], path]));
  if (Object.keys(bySize).length !== sounds.length) throw new Error('two sounds have the same size');
  return bySize;
}

// From a first start, in real time on a phone's processor, at a calm player's pace: each touch once the one
// before it has shown all that it started and the player has looked at it for a moment. Which of the first
// sounds that the game asked for never started: a sound that comes too late is left out by the speaker.
function calmPlay(site, line) {
  return onLine(site, line, async (tab, network) => {
    await network.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
    const arrivals = noteArrivals(site, network);
    await tab.page.addInitScript(hearSounds, soundsBySize());
    await tab.visit();
    await tab.page.evaluate(hearAsks);
    const asked = () => tab.page.evaluate(() => heard.asked.length);
    const since = performance.now();
    await sleep(CALM_MS);
    for (const { name, waits } of touches(SOUND_TOUCHES)) {
      if ((await asked()) >= SOUNDS) break;
      await until(name, () => tab.reach(name));
      await tab.touch(name);
      await tab.settle();
      for (const wait of waits) {
        const end = (await tab.gameTime()) + wait;
        await until('game time to pass', async () => (await tab.gameTime()) >= end);
        await tab.settle();
      }
      await sleep(CALM_MS);
    }
    if ((await asked()) < SOUNDS) throw new Error(`only ${await asked()} sounds were asked for`);
    // Each has been decoded, and the speaker has started it or left it out.
    await until('the sounds', () =>
      tab.page.evaluate((count) => heard.asked.slice(0, count).every(({ path }) => heard.decoded.has(path)), SOUNDS),
    );
    await tab.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    const { asked: all, started } = await tab.page.evaluate(() => heard);
    // Each start is that of the last sound of its file asked for before it and not yet started.
    const unstarted = new Set(all.keys());
    for (const { path, at } of started) {
      const ask = [...unstarted].findLast((index) => all[index].path === path && all[index].at <= at);
      unstarted.delete(ask);
    }
    const dropped = [...unstarted].filter((index) => index < SOUNDS).map((index) => all[index]);
    // In ms from the title, for the details.
    const page = (await tab.page.evaluate(() => performance.timeOrigin)) - performance.timeOrigin;
    return dropped.map(({ path, at }) => ({
      path,
      at: Math.round(at + page - since),
      came: arrivals.has(path) ? Math.round(arrivals.get(path) - since) : null,
    }));
  }, { realTime: true });
}

async function measureSounds(site, line) {
  const rounds = [];
  for (let round = 0; round < ROUNDS; ++round) rounds.push(await calmPlay(site, line));
  const counts = rounds.map((dropped) => dropped.length);
  if (process.env.KOLVANE_BENCH_DETAIL) {
    rounds.forEach((dropped, round) => {
      for (const { path, at, came } of dropped) {
        console.log(`${line.name} ${round}: ${path} asked for at ${at} ms, came at ${came} ms`);
      }
    });
  }
  const most = Math.max(...counts);
  const met = most <= line.droppedBound;
  const rows = [
    [
      `the first ${SOUNDS} sounds of a new game, at a calm pace (each touch ${CALM_MS / 1000} s after the last has shown what it started), in real time at ${CPU_SLOWDOWN} times slower processor on ${line.name} (${line.says}) from a first start`,
      `${median(counts)} dropped in the median; at most ${most}`,
      `${SOUNDS} asked for`,
      `${counts.join(', ')} of ${SOUNDS} never started (${ROUNDS} runs)`,
      `at most ${line.droppedBound}`,
      met ? 'yes' : '**no**',
    ],
  ];
  return { rows, met };
}

async function measure() {
  const site = await Site.start();
  try {
    let met = true;
    const which = process.argv.slice(2);
    const parts = [
      ['processor', () => measureProcessor(site)],
      ...LINES.map((line, index) => [`line${index + 1}`, () => measureLine(site, line)]),
      ['first', () => measureFirstTouch(site)],
      ...LINES.map((line, index) => [`sounds${index + 1}`, () => measureSounds(site, line)]),
    ];
    for (const [name, part] of parts) {
      if (which.length > 0 && !which.includes(name)) continue;
      const { rows, met: partMet } = await part();
      for (const cells of rows) console.log(`| ${cells.join(' | ')} |`);
      met &&= partMet;
    }
    return met;
  } finally {
    site.close();
  }
}

process.exitCode = (await measure()) ? 0 : 1;
