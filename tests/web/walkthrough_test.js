import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { WALKTHROUGH, WORK, chapters, phoneTest, until } from './phone.js';
import { BUILD, FOLDER } from './site.js';

const PICTURE_BUDGET = 128 * 2 ** 20;
const LOOK_TOLERANCE = 20; // of 255

// In the page: notes all that is drawn, and the most memory that decoded pictures hold at a frame.
function watchDrawing() {
  const bitmaps = [];
  const decode = createImageBitmap;
  window.createImageBitmap = async (file) => bitmaps[bitmaps.push(await decode(file)) - 1];
  window.watched = { drawn: new Set(), mostBytes: 0 };
  addEventListener('load', async () => {
    const { prototype } = (await import('./painter.js')).Painter;
    const { draw } = prototype;
    prototype.draw = function (list) {
      for (const { content } of list) watched.drawn.add(content);
      const bytes = bitmaps.reduce((sum, { width, height }) => sum + width * height * 4, 0); // 0 once closed
      watched.mostBytes = Math.max(watched.mostBytes, bytes);
      draw.call(this, list);
    };
  });
}

const drive = (input) =>
  String(execFileSync(join(BUILD, 'kolvane-drive'), ['--trace'], { input, maxBuffer: 2 ** 28 }));

// What the desktop's build puts on the battle's overlays. Of two in one instant, only the last can be seen.
function battleFrames() {
  const changes = [...drive(WALKTHROUGH).matchAll(/(@\d+ setPicture ga005[HPL]) (\S+)/g)];
  return [...new Map(changes.map(([, when, picture]) => [when, picture])).values()];
}

// In the page: the most that the canvas and a picture differ in the mean colour of any 40x40 patch of the
// 720x1280 canvas. The means are summed by hand: a single steep downscale samples rather than averages.
async function differenceFrom(png) {
  const [WIDTH, HEIGHT, PATCH] = [720, 1280, 40];
  const image = new Image();
  image.src = `data:image/png;base64,${png}`;
  await image.decode();
  const [ours, theirs] = [document.querySelector('canvas'), image].map((source) => {
    const context = new OffscreenCanvas(WIDTH, HEIGHT).getContext('2d');
    context.drawImage(source, 0, 0, WIDTH, HEIGHT);
    const { data } = context.getImageData(0, 0, WIDTH, HEIGHT);
    const means = new Float64Array((WIDTH / PATCH) * (HEIGHT / PATCH) * 4);
    for (let y = 0; y < HEIGHT; ++y) {
      for (let x = 0; x < WIDTH; ++x) {
        const patch = Math.floor(y / PATCH) * (WIDTH / PATCH) + Math.floor(x / PATCH);
        for (let channel = 0; channel < 4; ++channel) {
          means[patch * 4 + channel] += data[(y * WIDTH + x) * 4 + channel] / (PATCH * PATCH);
        }
      }
    }
    return means;
  });
  return Math.max(...ours.map((value, at) => Math.abs(value - theirs[at])));
}

async function assertLooksAsOnDesktop(tab, name, commands) {
  const desktop = join(WORK, `${name}-desktop.png`);
  drive(`${commands}\nshot ${desktop}\n`);
  await tab.shot(name);
  const difference = await tab.page.evaluate(differenceFrom, readFileSync(desktop, 'base64'));
  assert(difference <= LOOK_TOLERANCE, `the ${name} differs from the desktop's by ${difference}`);
}

phoneTest('from a first visit, through a reload and a continue, to the clear screen', async ({ site, tab }) => {
  const files = Object.keys(JSON.parse(readFileSync(join(FOLDER, 'files.json'))));
  const visit = async () => {
    site.served = [];
    await tab.visit();
    await until('the rest to load behind the title', () => files.every((file) => site.served.includes(file)));
  };
  await tab.page.addInitScript(watchDrawing);
  await visit();
  await assertLooksAsOnDesktop(tab, 'title', '');
  assert.equal(await tab.reach('start'), null, 'there is nothing to continue yet');
  await tab.play(chapters('start', 'ladder'));

  await visit();
  await tab.play('press start; wait 2.1');
  await tab.play(chapters('ladder', 'battle'));
  await assertLooksAsOnDesktop(tab, 'dragon', chapters('start', 'battle'));
  await tab.play(chapters('battle'));
  await tab.wait(2000);
  await assertLooksAsOnDesktop(tab, 'ending', `${WALKTHROUGH}\nwait 2`);

  const { drawn, mostBytes } = await tab.page.evaluate(() => ({ ...watched, drawn: [...watched.drawn] }));
  assert((await tab.contents()).includes('CLga') && drawn.includes('CLga'), 'the clear screen is shown');
  const frames = battleFrames();
  assert(frames.length > 30);
  assert.deepEqual(frames.filter((name) => !drawn.includes(name)), [], 'frames of the battle were lost');
  assert(mostBytes > 0 && mostBytes <= PICTURE_BUDGET, `pictures held ${mostBytes} bytes`);
  assert.deepEqual(tab.errors, []);
});
