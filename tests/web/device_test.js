import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import test from 'node:test';

import { chapters, openPhone, phoneTest, until } from './phone.js';

const NEW_GAME = chapters('start', 'light');

// In the page: counts calls on the browser, and keeps the sound's context within reach.
function watchBrowser() {
  window.calls = { drawImage: 0, requestAnimationFrame: 0, start: 0 };
  const count = (owner, name) => {
    const original = owner[name];
    owner[name] = function (...parameters) {
      ++calls[name];
      if (name === 'start') window.audio = this.context;
      return original.apply(this, parameters);
    };
  };
  count(CanvasRenderingContext2D.prototype, 'drawImage');
  count(window, 'requestAnimationFrame');
  count(AudioBufferSourceNode.prototype, 'start');
}

// A headless page is always visible.
function setHidden(tab, value) {
  return tab.page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, value);
}

const soundIs = (tab, state) =>
  until(`sound to be ${state}`, () => tab.page.evaluate((state) => window.audio?.state === state, state));

phoneTest('a still screen draws nothing', async ({ tab }) => {
  await tab.visit();
  await tab.page.evaluate(watchBrowser);
  await tab.play(`${NEW_GAME}wait 3`);
  const drawing = () => tab.page.evaluate(() => [calls.drawImage, calls.requestAnimationFrame]);
  const before = await drawing();
  assert(before.every((count) => count > 0));
  await tab.page.clock.runFor(60000);
  assert.deepEqual(await drawing(), before);
});

phoneTest('a hidden page is a pause, and sound comes back after it', async ({ tab }) => {
  await tab.visit();
  await tab.page.evaluate(watchBrowser);
  await setHidden(tab, false);
  assert.equal(await tab.reach('advertClose'), null, 'without a pause there is no return from one');
  await tab.play(`${NEW_GAME}press menu; press menuOFF`);
  await soundIs(tab, 'running');

  await setHidden(tab, true);
  const time = await tab.gameTime();
  await soundIs(tab, 'suspended');
  await tab.page.clock.runFor(60000);
  await setHidden(tab, false);
  assert.equal(await tab.gameTime(), time);
  await soundIs(tab, 'running');
  await tab.settle(); // the card's own picture
  const underTheCard = await tab.gameTime();
  await tab.page.clock.runFor(60000);
  assert.equal(await tab.gameTime(), underTheCard, 'nor under the advert card that the return brings');

  await tab.page.evaluate(() => audio.suspend()); // as a phone does by itself for a call
  await tab.settle();
  await tab.play('press advertClose');
  await soundIs(tab, 'running');
  await tab.wait(1000); // and runs again once the card is closed
  assert.deepEqual(tab.errors, []);
});

phoneTest('the store opens outside the game, which goes on', async ({ site, context, tab }) => {
  await context.route('https://play.google.com/**', (route) => route.fulfill({ body: 'the store' }));
  await tab.visit();
  const opened = context.waitForEvent('page');
  await tab.play('press ReviewBO; wait 1; press Ral; wait 1');
  await (await opened).waitForURL('https://play.google.com/store/apps/details?id=*');
  assert.equal(tab.page.url(), site.url);
  await tab.play(NEW_GAME);
  assert.deepEqual(tab.errors, []);
});

phoneTest('turned on its side, the game is sharp, clear of the notch, and stays put', async ({ context, tab }) => {
  await tab.visit();
  const browser = await context.newCDPSession(tab.page);
  await tab.page.setViewportSize({ width: 844, height: 390 });
  await browser.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 60, bottom: 22 } });
  tab.area = { x: 60, y: 0, width: 844 - 60, height: 390 - 22 };
  await until('the new size', () => tab.page.$eval('canvas', (canvas) => canvas.height === (390 - 22) * 3));
  await tab.play(NEW_GAME);
  await tab.shot('landscape');

  const fingers = (apart) => [-1, 1].map((side, id) => ({ id, x: 450 + side * apart, y: 200 }));
  await browser.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(10) });
  for (const apart of [40, 80, 160]) {
    await browser.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
  }
  await browser.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await tab.play('press boL; press bohako');
  assert.equal(await tab.page.evaluate(() => visualViewport.scale), 1);
});

// The processes that this one has started and that are still running.
function children() {
  const parentOf = (id) => {
    try {
      const stat = readFileSync(`/proc/${id}/stat`, 'utf8');
      return stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
    } catch {
      return null; // it has gone
    }
  };
  return readdirSync('/proc').filter((id) => /^\d+$/.test(id) && parentOf(id) === String(process.pid));
}

// Else the browser would hold the test open for ever.
test('a phone whose set-up fails leaves no browser running', async () => {
  const before = children();
  try {
    await assert.rejects(openPhone(null, { viewport: 'spoilt' }), /viewport/);
    assert.deepEqual(children(), before);
  } finally {
    for (const id of children().filter((id) => !before.includes(id))) process.kill(Number(id), 'SIGKILL');
  }
});

// In the page: the title's buttons, drawn by the site's own painter with a picture of a red end, a white
// middle and a blue end in place of theirs. What that makes of each button's middle row, as runs of a colour.
async function paintButtonsInColours(rects) {
  const { Painter } = await import('./painter.js');
  const canvas = document.querySelector('canvas');
  const drawing = new OffscreenCanvas(600, 144);
  const brush = drawing.getContext('2d');
  for (const [x, width, colour] of [[0, 90, 'red'], [90, 420, 'white'], [510, 90, 'blue']]) {
    brush.fillStyle = colour;
    brush.fillRect(x, 0, width, 144);
  }
  const bitmap = await createImageBitmap(drawing);
  const list = main.game.drawList().filter(({ content }) => content === 'button');
  new Painter(canvas, { get: () => bitmap }, 720, 1280).draw(list);

  const across = canvas.width / 720;
  const nameOf = ([r, g, b], full) => {
    if (Math.max(r, g, b) < full * 0.9) return 'dark';
    if (g > full * 0.9) return 'white';
    return r > b ? 'red' : 'blue';
  };
  return rects.map(({ x, y, width, height }) => {
    const left = Math.ceil(x * across), right = Math.floor((x + width) * across);
    const row = canvas.getContext('2d').getImageData(left, Math.round((y + height / 2) * across), right - left, 1);
    const pixels = Array.from({ length: right - left }, (_, i) => [...row.data.slice(4 * i, 4 * i + 3)]);
    const full = Math.max(...pixels.flat());
    const runs = [];
    for (const pixel of pixels) {
      const name = nameOf(pixel, full);
      if (runs.at(-1)?.[0] === name) ++runs.at(-1)[1];
      else runs.push([name, 1]);
    }
    return { across, runs };
  });
}

phoneTest("a button's ends keep their shape at any width, on a disabled one too", async ({ tab }) => {
  await tab.visit();
  await tab.wait(2000);
  // はじめから, the disabled つづきから and 遊び方, with the width of their ends
  const buttons = [
    [{ x: 24, y: 930, width: 330, height: 104 }, 65],
    [{ x: 366, y: 930, width: 330, height: 104 }, 65],
    [{ x: 74, y: 1062, width: 280, height: 88 }, 55],
  ];
  const drawn = await tab.page.evaluate(paintButtonsInColours, buttons.map(([rect]) => rect));
  buttons.forEach(([rect, end], i) => {
    const { across, runs } = drawn[i];
    const names = runs.filter(([, length]) => length > 1).map(([name]) => name);
    assert.deepEqual(names, ['red', 'white', 'blue'], JSON.stringify(runs));
    assert(runs.every(([name]) => name !== 'dark'), `a seam: ${JSON.stringify(runs)}`);
    const [red, , blue] = runs.filter(([, length]) => length > 1).map(([, length]) => length);
    for (const length of [red, blue]) {
      assert(Math.abs(length - end * across) <= 2, `an end of ${length} pixels for ${end} at ${rect.x}`);
    }
  });
});
