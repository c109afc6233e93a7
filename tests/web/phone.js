// The site in headless Chromium, on a phone's screen, with real touches and a virtual clock.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import test from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { BUILD, Site } from './site.js';

export const WORK = resolve(BUILD, 'tests/web'); // holds playwright-core, and takes the screenshots
const { chromium } = createRequire(`${WORK}/`)('playwright-core');

const SCREEN = { width: 390, height: 844 };
const PATIENCE_MS = 120000;
const FLAGS = [
  '--disable-gpu',
  '--disable-quic',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export const WALKTHROUGH = readFileSync(new URL('../scripts/walkthrough.txt', import.meta.url), 'utf8');

// The walkthrough's lines from the start of one chapter up to that of another, or to its end.
export function chapters(from, upTo) {
  const startOf = (name) => {
    assert(WALKTHROUGH.includes(`# [${name}]`), `no chapter ${name}`);
    return WALKTHROUGH.indexOf(`# [${name}]`);
  };
  return WALKTHROUGH.slice(startOf(from), upTo && startOf(upTo));
}

export async function until(what, condition) {
  const deadline = Date.now() + PATIENCE_MS;
  while (!(await condition())) {
    assert(Date.now() < deadline, `waited in vain for ${what}`);
    await sleep(5);
  }
}

// A browser that has never seen the site, with a phone's screen and a virtual clock. Close its `browser`.
// `device` changes the phone; `realTime` leaves the clock alone. A set-up that fails closes the browser itself.
export async function openPhone(site, device = {}, { realTime = false } = {}) {
  const browser = await chromium.launch({
    executablePath: process.env.KOLVANE_CHROMIUM ?? '/usr/bin/chromium',
    args: FLAGS,
  });
  try {
    const phone = { viewport: SCREEN, deviceScaleFactor: 3, isMobile: true, hasTouch: true, ...device };
    const context = await browser.newContext(phone);
    context.setDefaultTimeout(PATIENCE_MS);
    if (!realTime) {
      await context.clock.install({ time: 0 });
      await context.clock.pauseAt(PATIENCE_MS);
    }
    const newTab = async () => new Tab(await context.newPage(), site);
    return { browser, context, newTab };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

// Runs `body` with a browser that has never seen the site.
export function phoneTest(name, body) {
  test(name, async (t) => {
    const site = await Site.start();
    t.after(() => site.close());
    const { browser, context, newTab } = await openPhone(site);
    try {
      await body({ site, context, newTab, tab: await newTab() });
    } finally {
      await browser.close();
    }
  });
}

class Tab {
  errors = []; // of the console
  area = { x: 0, y: 0, ...SCREEN }; // into which the game should be fitted

  constructor(page, site) {
    this.page = page;
    this.site = site;
    page.on('console', (message) => message.type() === 'error' && this.errors.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  async visit() {
    await this.page.goto(this.site.url);
    await this.title();
  }

  async title() {
    await until('the title', async () => {
      assert(!(await this.shows('failed')), this.errors.join('\n'));
      return !(await this.shows('loading'));
    });
    await this.page.evaluate(async () => (window.main = await import('./main.js')));
  }

  shows(id) {
    return this.page.isVisible(`#${id}`);
  }

  reach(name) {
    return this.page.evaluate((name) => main.game.reach(name), name);
  }

  // The names of the pictures and the texts on the screen.
  contents() {
    return this.page.evaluate(() => main.game.drawList().map(({ content }) => content));
  }

  pixels() {
    return this.page.evaluate(() => document.querySelector('canvas').toDataURL());
  }

  storage() {
    return this.page.evaluate(() => ({ ...localStorage }));
  }

  shot(name) {
    return this.page.screenshot({ path: `${WORK}/${name}.png` });
  }

  gameTime() {
    return this.page.evaluate(() => (main.loop.run(), main.game.now()));
  }

  settle() {
    return until('the pictures', () => this.page.evaluate(() => !main.loop.held));
  }

  async touch(name) {
    const point = await this.reach(name);
    assert(point, `${name} cannot be pressed`);
    // The point may be the very corner of what is free of the button.
    await this.tap({ x: point.x + 2, y: point.y + 2 });
  }

  // A point of the 720x1280 canvas, whatever lies there.
  async tap(point) {
    const { x, y, width, height } = this.area;
    const scale = Math.min(width / 720, height / 1280);
    await this.page.touchscreen.tap(
      x + width / 2 + (point.x - 720 / 2) * scale,
      y + height / 2 + (point.y - 1280 / 2) * scale,
    );
  }

  // Game time stands while a picture is decoded, so the clock may have to run for longer.
  async wait(milliseconds) {
    const end = (await this.gameTime()) + milliseconds;
    await until('game time to pass', async () => {
      const left = end - (await this.gameTime());
      if (left > 0) await this.page.clock.runFor(left);
      await this.settle();
      return left <= 0;
    });
  }

  // The driver's `press` and `wait`, one to a line or with `;` between them.
  async play(commands) {
    for (const line of commands.split('\n').filter((line) => line && !line.startsWith('#'))) {
      for (const [command, argument] of line.split(';').map((part) => part.trim().split(' '))) {
        if (command === 'press') await this.touch(argument);
        else if (command === 'wait') await this.wait(Math.round(argument * 1000));
        else assert.fail(`${command} is no command`);
        await this.settle();
      }
    }
  }
}
