// The phone's first minutes on a slow network, from a first start: how long each touch waits for what it shows
// while the site downloads the rest of itself, beside the time that the pictures it had to wait for take alone
// on the same line, in the same run; and how much of what the line could carry it carried meanwhile.
//
//   node bench/phone.js    (after make web; KOLVANE_BUILD names the build folder, build by default)
//
// Prints the rows of docs/speed.md, and fails if a bound is missed.

import { chapters, openPhone, until } from '../tests/web/phone.js';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { FOLDER, Site } from '../tests/web/site.js';

// Chromium's Slow 4G.
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const ROUNDS = 3;
const SLOWEST_BOUND = 1.5;
const MEDIAN_BOUND = 1.1;
const SHARE_BOUND = 0.5;
const TOUCHES = chapters('start', 'combine'); // the how-to-play book, the light and the batteries
const HORIZON_MS = 5000; // as far as the site asks ahead

// A touch with the waits that follow it: the steps that it starts, played on the virtual clock, so that only the
// network takes time.
function touches() {
  const lines = TOUCHES.split('\n').filter((line) => line && !line.startsWith('#'));
  const found = [];
  for (const line of lines) {
    const [command, argument] = line.split(' ');
    if (command === 'press') found.push({ name: argument, waits: [] });
    else found.at(-1).waits.push(Math.round(argument * 1000));
  }
  return found;
}

// Runs `body` with a tab in a new browser, on a line throttled to Slow 4G.
async function onSlow4G(site, body) {
  const { browser, context, newTab } = await openPhone(site);
  try {
    const tab = await newTab();
    const network = await context.newCDPSession(tab.page);
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', SLOW_4G);
    return await body(tab, network);
  } finally {
    await browser.close();
  }
}

// From a first start: for each touch, the pictures that it shows, at once or through the steps that it starts,
// which had not come before it, and the time from the touch until the last of them came; and the bytes that the
// line carried over the whole play, beside the time that it took. Game time runs on the virtual clock, so that
// drawing the frames of a wipe takes none of it: only the network takes time.
function play(site) {
  return onSlow4G(site, async (tab, network) => {
    let bytes = 0;
    const urls = new Map(); // request -> path
    const arrivals = new Map(); // path -> when it came
    network.on('Network.dataReceived', ({ encodedDataLength }) => (bytes += encodedDataLength));
    network.on('Network.requestWillBeSent', ({ requestId, request }) => urls.set(requestId, request.url));
    network.on('Network.loadingFinished', ({ requestId }) =>
      arrivals.set(urls.get(requestId).slice(site.url.length), performance.now()),
    );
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
      for (const wait of waits) await tab.wait(wait);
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
  });
}

// The yardstick: each touch's own files, fetched side by side and alone, on the same line in a new browser.
function alone(site, files) {
  return onSlow4G(site, async (tab) => {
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

async function measure() {
  const site = await Site.start();
  try {
    const rounds = [];
    for (let round = 0; round < ROUNDS; ++round) {
      const beside = await play(site);
      rounds.push({ ...beside, alone: await alone(site, beside.waits.map(({ files }) => files)) });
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
    const share = median(rounds.map(({ carried, seconds }) => carried / (SLOW_4G.downloadThroughput * seconds)));
    const playSeconds = median(rounds.map(({ seconds }) => seconds));
    const carried = median(rounds.map(({ carried }) => carried));
    const whole = median(rounds.map(({ whole }) => whole));
    const touchesMet = median(ratios) <= MEDIAN_BOUND && Math.max(...ratios) <= SLOWEST_BOUND;
    const rows = [
      [
        'each touch from the title through the how-to-play book, the light and the batteries, on Slow 4G from a first start',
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
        `${((SLOW_4G.downloadThroughput * playSeconds) / 1e6).toFixed(2)} MB that it could carry`,
        `${share.toFixed(2)} of it`,
        `${SHARE_BOUND}`,
        share >= SHARE_BOUND ? 'yes' : '**no**',
      ],
    ];
    for (const cells of rows) console.log(`| ${cells.join(' | ')} |`);
    if (process.env.KOLVANE_BENCH_DETAIL) {
      for (const { name, ms, alone, files } of counted) {
        console.log(`${name}\t${seconds(ms)}\t${seconds(alone)}\t${files} files`);
      }
    }
    return touchesMet && share >= SHARE_BOUND;
  } finally {
    site.close();
  }
}

process.exitCode = (await measure()) ? 0 : 1;
