import assert from 'node:assert/strict';

import { chapters, phoneTest, until } from './phone.js';

const KEY = 'kolvane.save';
const NEW_GAME = chapters('start', 'light');
const TAKE_THE_LIGHT = chapters('light', 'batteries');
const CHARGE_THE_LIGHT = chapters('batteries', 'handkerchief');
// Over a game in progress: the dialog's yes, and the book read again, take `sixyoki` from 1 to 0 and back.
const NEW_GAME_AGAIN = `press hazimekara\npress Ral\n${NEW_GAME.replace('press hazimekara', '')}`;

const saveOf = async (tab) => JSON.parse((await tab.storage())[KEY]);

const hasLight = async (tab) => JSON.parse((await tab.storage())[KEY])['item12[3]'] === 1;

// In the page: uses up the room that the browser really gives.
function fillStorage() {
  let filler = '';
  for (let size = 2 ** 23; size >= 1; size /= 2) {
    try {
      localStorage.setItem('filler', filler + 'x'.repeat(size));
      filler += 'x'.repeat(size);
    } catch {
      // Too much; try half.
    }
  }
}

phoneTest('a damaged save is told and kept aside, and a new game can be saved', async ({ tab }) => {
  const damaged = ['{"sixyoki":1,"HIN', '', 'null', '[1]', '{"sixyoki":"1"}', '{"sixyoki":1,"HINT1":1e10}'];
  await tab.visit();
  for (const text of damaged) {
    await tab.page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, text]);
    await tab.page.clock.runFor(1000);
    await tab.visit();
    assert(await tab.shows('saveDamaged'), text);
    assert.equal(await tab.reach('start'), null, text);
  }
  await tab.shot('damaged-save');
  await tab.page.tap('#saveDamaged button');
  assert(!(await tab.shows('saveDamaged')));

  await tab.play(NEW_GAME);
  await tab.visit();
  assert(!(await tab.shows('saveDamaged')) && (await tab.reach('start')));
  const { [KEY]: _, ...aside } = await tab.storage();
  assert.deepEqual(Object.values(aside).sort(), damaged.sort());
  assert.deepEqual(tab.errors, []);
});

phoneTest('full storage is told and harms nothing, and saving goes on once there is room', async ({ tab }) => {
  const damaged = '{"sixyoki":1,'.repeat(1000); // longer than a save, which would fit in its place
  await tab.visit();
  await tab.page.evaluate(([key, text]) => localStorage.setItem(key, text), [KEY, damaged]);
  await tab.page.evaluate(fillStorage);
  await tab.visit();
  await tab.page.tap('#saveDamaged button');
  await tab.play(NEW_GAME + TAKE_THE_LIGHT);
  assert(await tab.shows('saveRefused'));
  assert((await tab.storage())[KEY] === damaged, 'the only copy is not written over');

  await tab.page.evaluate(() => localStorage.removeItem('filler'));
  await tab.play('press boR');
  assert(!(await tab.shows('saveRefused')));
  assert(await hasLight(tab));
  assert(Object.values(await tab.storage()).includes(damaged));
});

phoneTest('refused storage is told, and the game can be played', async ({ tab }) => {
  await tab.page.addInitScript(() =>
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('Access is denied', 'SecurityError');
      },
    }),
  );
  await tab.visit();
  assert(await tab.shows('notRead'));
  await tab.page.tap('#notRead button >> text=このまま遊ぶ');
  assert(await tab.shows('saveRefused'));
  await tab.page.tap('#saveRefused button');
  await tab.play(NEW_GAME + TAKE_THE_LIGHT);
  assert(!(await tab.shows('saveRefused')), 'it does not nag');
  assert.deepEqual(tab.errors, []);
});

// In the page, before its scripts: storage that throws at writes, or at the mention of its name, until told.
function storageThatRefuses() {
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (...pair) {
    if (window.refuseWrites) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    return setItem.apply(this, pair);
  };
  const storage = window.localStorage;
  window.refuseAll = sessionStorage.getItem('refuseAll') === 'yes';
  Object.defineProperty(window, 'localStorage', {
    get() {
      if (window.refuseAll) throw new DOMException('Access is denied', 'SecurityError');
      return storage;
    },
  });
}

const refuse = (tab, what, yes) => tab.page.evaluate(([what, yes]) => (window[what] = yes), [what, yes]);

phoneTest('the save equals the game once storage takes writes again after refusing them', async ({ tab }) => {
  await tab.page.addInitScript(storageThatRefuses);
  const play = async (refused) => {
    await tab.visit();
    await tab.page.evaluate(() => localStorage.clear());
    await tab.visit();
    await tab.play(NEW_GAME);
    await tab.visit();
    await refuse(tab, 'refuseWrites', refused);
    await tab.play(NEW_GAME_AGAIN + TAKE_THE_LIGHT + CHARGE_THE_LIGHT);
    assert.equal(await tab.shows('saveRefused'), refused);
    await refuse(tab, 'refuseWrites', false);
    await tab.play('press boL');
    assert(!(await tab.shows('saveRefused')));
    return saveOf(tab);
  };
  const neverRefused = await play(false);
  const once = await play(true);
  assert.equal(once.sixyoki, 1);
  const slots = [0, 1, 2, 3, 4, 5, 6].map((slot) => once[`boxIN${slot}`]);
  assert.deepEqual(slots.sort(), [0, 0, 0, 0, 0, 0, 8], 'the charged light alone, and no battery');
  assert.deepEqual(once, neverRefused);

  await tab.visit();
  assert(await tab.reach('start'), 'the game can be continued');
  assert.deepEqual(tab.errors, []);
});

// What the question before going to the title says of the save, asked from the room and answered no.
async function toTitleSays(tab, shot) {
  await tab.play('press menu\npress menuT');
  if (shot) await tab.shot(shot);
  const contents = await tab.contents();
  await tab.play('press Lal\npress menuOFF');
  const lines = ['データは自動保存されています。', 'データを保存できていません。'];
  return lines.filter((line) => contents.includes(line));
}

// The cover that lies over the middle of the game, and its colour, or null: the canvas itself.
const topCover = (tab) =>
  tab.page.evaluate(() => {
    const canvas = document.querySelector('canvas').getBoundingClientRect();
    const over = document.elementFromPoint(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2);
    const cover = over.closest('.cover');
    return cover && { id: cover.id, colour: getComputedStyle(cover).backgroundColor };
  });

phoneTest('a save that could not be read at the start is kept, and the player is told why', async ({ tab }) => {
  await tab.page.addInitScript(storageThatRefuses);
  await tab.visit();
  await tab.play(NEW_GAME + TAKE_THE_LIGHT);
  const saved = await tab.storage();
  await tab.page.evaluate(() => sessionStorage.setItem('refuseAll', 'yes'));
  await tab.visit();
  assert(await tab.shows('notRead'), 'at once');
  assert.deepEqual(
    await topCover(tab),
    { id: 'notRead', colour: 'rgb(0, 0, 0)' },
    'the title shows no rate and no continue that were not read',
  );
  await tab.shot('save-not-read');
  await tab.page.evaluate(() => sessionStorage.removeItem('refuseAll'));
  await Promise.all([tab.page.waitForEvent('load'), tab.page.tap('#notRead button >> text=再読み込み')]);
  await tab.title();
  assert(!(await tab.shows('notRead')) && (await tab.reach('start')), 'read again, the game can be continued');

  // Played on while the storage still refuses, the player is told that nothing is saved; once the storage
  // works, that the save found there is kept, and the game goes on.
  await tab.page.evaluate(() => sessionStorage.setItem('refuseAll', 'yes'));
  await tab.visit();
  assert.equal(await tab.reach('start'), null);
  await tab.page.tap('#notRead button >> text=このまま遊ぶ');
  assert((await tab.shows('saveRefused')) && !(await tab.shows('saveKept')));
  await refuse(tab, 'refuseAll', false);
  await tab.play(NEW_GAME);
  assert((await tab.shows('saveKept')) && !(await tab.shows('saveRefused')));
  await tab.shot('save-kept');
  await tab.play(TAKE_THE_LIGHT);
  assert.equal(await topCover(tab), null);
  assert.deepEqual(await tab.storage(), saved);

  await tab.page.evaluate(() => sessionStorage.removeItem('refuseAll'));
  await tab.visit();
  assert(!(await tab.shows('saveKept')) && (await tab.reach('start')), 'the save can be continued');
  assert.deepEqual(tab.errors, []);
});

// In the page, before its scripts: the first read of the save as the page loads fails, while told, and the next
// ones work.
function firstReadFails() {
  if (sessionStorage.getItem('firstReadFails') !== 'yes') return;
  const getItem = Storage.prototype.getItem;
  let failed = false;
  Storage.prototype.getItem = function (key) {
    if (key === 'kolvane.save' && !failed) {
      failed = true;
      throw new DOMException('Access is denied', 'SecurityError');
    }
    return getItem.call(this, key);
  };
}

// Where the save is that the first read missed, the game goes on without writing over it, and says so at once;
// where there is none, it saves as any new game does.
phoneTest('a save that only the first read could not reach is kept, and a new game goes on', async ({ tab }) => {
  await tab.page.addInitScript(firstReadFails);
  for (const withSave of [true, false]) {
    await tab.visit();
    await tab.page.evaluate(() => localStorage.clear());
    await tab.visit();
    if (withSave) await tab.play(NEW_GAME + TAKE_THE_LIGHT);
    else await tab.page.evaluate(() => localStorage.clear()); // the start wrote a first save
    const saved = await tab.storage();
    await tab.page.evaluate(() => sessionStorage.setItem('firstReadFails', 'yes'));
    await tab.visit(); // the title is drawn under the cover
    assert.equal((await topCover(tab))?.id, 'notRead');
    assert(!(await tab.shows('saveKept')) && !(await tab.shows('saveRefused')));
    if (withSave) assert.deepEqual(await tab.storage(), saved, 'the start writes nothing');

    await tab.page.tap('#notRead button >> text=このまま遊ぶ');
    assert.equal(await topCover(tab), null, 'the title');
    assert.equal(await tab.shows('saveKept'), withSave, 'told before the game is played');
    if (withSave) await tab.shot('save-kept-on-the-title');
    await tab.play(NEW_GAME + TAKE_THE_LIGHT);
    assert.equal(await topCover(tab), null);
    assert(!(await tab.shows('otherTab')) && !(await tab.shows('saveRefused')));
    assert.equal(await tab.shows('saveKept'), withSave);
    const said = withSave ? 'データを保存できていません。' : 'データは自動保存されています。';
    assert.deepEqual(await toTitleSays(tab), [said]);
    if (withSave) assert.deepEqual(await tab.storage(), saved);
    else assert(await hasLight(tab), 'the new game is saved');

    await tab.page.evaluate(() => sessionStorage.removeItem('firstReadFails'));
    await tab.visit();
    assert(await tab.reach('start'), 'the save can be continued');
  }
  assert.deepEqual(tab.errors, []);
});

phoneTest('the menu can be pressed while the player is told that the game cannot be saved', async ({ tab }) => {
  await tab.page.addInitScript(storageThatRefuses);
  await tab.page.addInitScript(() => (window.refuseWrites = true));
  await tab.visit();
  await tab.play(NEW_GAME);
  for (const screen of [{ width: 390, height: 844 }, { width: 1280, height: 720 }, { width: 700, height: 1000 }]) {
    await tab.page.setViewportSize(screen);
    tab.area = { x: 0, y: 0, ...screen };
    assert(await tab.shows('saveRefused'), 'the notice stays');
    await tab.shot(`save-refused-${screen.width}x${screen.height}`);
    await tab.play('press menu');
    assert(await tab.reach('menuOFF'), `the menu opens on ${screen.width}x${screen.height}`);
    await tab.play('press menuOFF');
  }
  await tab.page.tap('#saveRefused button');
  assert(!(await tab.shows('saveRefused')));
});

phoneTest('going to the title says that the game is saved only while storage takes it', async ({ tab }) => {
  await tab.page.addInitScript(storageThatRefuses);
  await tab.page.addInitScript(() => (window.refuseWrites = true));
  const secondLine = (shot) => toTitleSays(tab, shot);
  await tab.visit();
  await tab.page.tap('#saveRefused button');
  await tab.play(NEW_GAME);
  assert.deepEqual(await secondLine('save-refused-to-title'), ['データを保存できていません。']);
  await tab.play(TAKE_THE_LIGHT);
  assert.deepEqual(await secondLine(), ['データを保存できていません。']);
  await refuse(tab, 'refuseWrites', false);
  await tab.play('press boL');
  assert.deepEqual(await secondLine(), ['データは自動保存されています。']);
  assert(await hasLight(tab));
  assert.deepEqual(tab.errors, []);
});

phoneTest('a tab that another has overtaken stops, and writes nothing', async ({ tab, newTab }) => {
  const [told, asleep] = [await newTab(), await newTab()];
  // A tab that the browser has frozen hears nothing of the storage.
  await asleep.page.addInitScript(() => addEventListener('storage', (event) => event.stopImmediatePropagation()));
  for (const each of [told, asleep, tab]) await each.visit();
  await tab.play(NEW_GAME + TAKE_THE_LIGHT);
  const saved = await tab.storage();
  await until('the notice', () => told.shows('otherTab'));

  await until('the storage', async () => (await asleep.storage())[KEY] === saved[KEY]);
  assert(!(await asleep.shows('otherTab')));
  await asleep.page.bringToFront();
  await asleep.touch('hazimekara');
  await until('the notice', () => asleep.shows('otherTab'));
  assert.deepEqual(await asleep.storage(), saved);
  assert((await hasLight(tab)) && !(await tab.shows('otherTab')));

  await told.page.bringToFront();
  await Promise.all([told.page.waitForEvent('load'), told.page.tap('#otherTab button')]);
  await told.title();
  assert(await told.reach('start'));
});
