// The phone's first minutes on a slow network: how long a touch waits for a view's picture while the site
// downloads the rest of itself, beside the same touches with that download held back, in the same run.
//
//   node bench/phone.js    (after make web; KOLVANE_BUILD names the build folder, build by default)
//
// Prints the row of docs/speed.md, and fails if the bound is missed.

import { chapters, openPhone } from '../tests/web/phone.js';
import { Site } from '../tests/web/site.js';

// Chromium's Slow 4G.
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const ROUNDS = 3;
const BOUND = 1.5;
const TOUCHES = chapters('start', 'combine');

// In the page, before its scripts: the background download's requests never come back.
function holdBackTheBackground() {
  const fetchNow = window.fetch;
  window.fetch = (resource, options = {}) =>
    options.priority !== 'low'
      ? fetchNow(resource, options)
      : new Promise((_, reject) => options.signal?.addEventListener('abort', () => reject(options.signal.reason)));
}

// The wait of each touch, from a first start. Null where the view's picture had already come.
async function playOnce(site, heldBack) {
  const { browser, context, newTab } = await openPhone(site);
  try {
    const tab = await newTab();
    if (heldBack) await tab.page.addInitScript(holdBackTheBackground);
    const network = await context.newCDPSession(tab.page);
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', SLOW_4G);
    await tab.visit();
    const waits = [];
    for (const line of TOUCHES.split('\n').filter((line) => line && !line.startsWith('#'))) {
      const [command, argument] = line.split(' ');
      if (command === 'wait') {
        await tab.wait(Math.round(argument * 1000));
        continue;
      }
      const start = performance.now();
      await tab.touch(argument);
      const downloading = await tab.page.evaluate(() => main.loop.awaitsDownload);
      await tab.settle();
      waits.push(downloading ? performance.now() - start : null);
    }
    return waits;
  } finally {
    await browser.close();
  }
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
    const runs = { beside: [], alone: [] };
    for (let round = 0; round < ROUNDS; ++round) {
      // Alternately first, so that neither meets the machine's load more often.
      for (const heldBack of round % 2 ? [true, false] : [false, true]) {
        runs[heldBack ? 'alone' : 'beside'].push(await playOnce(site, heldBack));
      }
    }
    // Only the touches that waited for a download in every run count, in both.
    const counted = runs.beside[0].map((_, touch) =>
      [...runs.beside, ...runs.alone].every((waits) => waits[touch] !== null),
    );
    const of = (mode) => runs[mode].flatMap((waits) => waits.filter((_, touch) => counted[touch]));
    const [beside, alone] = [of('beside'), of('alone')];
    if (beside.length === 0) throw new Error('every picture had come before its touch');
    const ratio = median(beside) / median(alone);
    const cells = [
      'a touch to a view whose picture has not come, on Slow 4G from a first start',
      `${seconds(median(beside))} median, ${seconds(Math.max(...beside))} slowest, beside the background download`,
      `${seconds(median(alone))} median, ${seconds(Math.max(...alone))} slowest, with it held back`,
      `${ratio.toFixed(2)} times (${beside.length / ROUNDS} touches, ${ROUNDS} runs of each)`,
      `${BOUND} times`,
      ratio <= BOUND ? 'yes' : '**no**',
    ];
    console.log(`| ${cells.join(' | ')} |`);
    return ratio <= BOUND;
  } finally {
    site.close();
  }
}

process.exitCode = (await measure()) ? 0 : 1;
