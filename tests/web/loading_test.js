import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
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

// In the page, before its scripts: notes each request as it starts, and as it is called off.
function noteRequests() {
  const fetchNow = window.fetch;
  window.requests = [];
  window.fetch = (resource, options = {}) => {
    const request = { path: String(resource), background: options.priority === 'low', calledOff: false };
    window.requests.push(request);
    options.signal?.addEventListener('abort', () => (request.calledOff = true));
    return fetchNow(resource, options);
  };
}

phoneTest('while the game waits for a file, the background download stands aside', async ({ site, tab }) => {
  let release;
  site.intercept = (file, response, body) => file === 'pictures/tukue.webp' && (release = () => response.end(body));
  await tab.page.addInitScript(noteRequests);
  const network = await tab.page.context().newCDPSession(tab.page);
  await network.send('Network.enable');
  await network.send('Network.emulateNetworkConditions', {
    offline: false,
    latency: 20,
    downloadThroughput: 1e6, // the whole site takes some 20 s
    uploadThroughput: 1e6,
  });
  await tab.visit();
  await tab.play(chapters('start', 'light'));
  const requests = () => tab.page.evaluate(() => window.requests);
  const before = await requests();
  assert(before.some(({ background }) => background), 'the background download has begun');

  await tab.touch('botukue');
  await until('the picture to be asked for', () => release);
  await until('the background to stand aside', async () =>
    (await requests()).some((now, i) => i < before.length && now.background && now.calledOff && !before[i].calledOff),
  );
  const during = (await requests()).slice(before.length);
  assert.deepEqual(
    during.filter(({ background }) => background),
    [],
    'no background request starts while the game waits',
  );
  release();
  await tab.settle();
  assert((await tab.contents()).includes('tukue'));
  await until('the background to go on', async () =>
    (await requests()).slice(before.length).some(({ background }) => background),
  );
});
