// The crossword web page as a solver uses it, in the system's Chromium:
// verdan-batch writes the page of a filled template, and the tests type,
// check, reveal, reload and play it on a phone-sized screen.
//
//   VERDAN_BATCH        the verdan-batch program (its Templates/ beside it)
//   VERDAN_WEB_MODULES  the node_modules folder holding puppeteer-core
//   CHROMIUM            the browser; else chromium on PATH
//   FIREFOX             with it, the tests run in that Firefox instead (WebDriver BiDi)
//   VERDAN_WEB_SCREENSHOTS  a folder: screenshots of the page are written there
import { after, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(path.join(process.env.VERDAN_WEB_MODULES ?? '', 'index.js'));
const puppeteer = require('puppeteer-core');

// The Russian keys of the ЙЦУКЕН layout and the Latin keys they lie on.
const latinOf = new Map();
['йцукенгшщзхъ', 'фывапролджэ', 'ячсмитьбю'].forEach((row, i) => {
  const latin = ["qwertyuiop[]", "asdfghjkl;'", 'zxcvbnm,.'][i];
  Array.from(row).forEach((c, j) => latinOf.set(c.toUpperCase(), latin[j]));
});
latinOf.set('Ё', '`');
const onLatinKeys = (word) => Array.from(word).map((c) => latinOf.get(c)).join('');

function findChromium() {
  const given = process.env.CHROMIUM;
  if (given && !given.endsWith('NOTFOUND')) return given;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium not found: scripts/deps.sh installs it');
}

const firefox = process.env.FIREFOX;
if (firefox?.endsWith('NOTFOUND')) throw new Error('firefox not found: scripts/deps.sh installs it');
let browser;
let work;
let pageUrl;
let crossword;  // { words: [{ number, direction, cells: [[x, y]], answer }], solution: [[letter]] }

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'verdan-web-'));
  const batch = process.env.VERDAN_BATCH;
  const template = path.join(path.dirname(batch), 'Templates', 'Классический 15x15.shab');
  execFileSync(batch, ['fill', template, '--seed', '1', '--out', path.join(work, 'project'), '--html',
    path.join(work, 'page.html'), '--ipuz', path.join(work, 'page.ipuz'), '--title', 'Кроссворд недели',
    '--author', 'И. Петров']);
  pageUrl = pathToFileURL(path.join(work, 'page.html')).href;
  const ipuz = JSON.parse(fs.readFileSync(path.join(work, 'page.ipuz'), 'utf8'));
  const html = fs.readFileSync(path.join(work, 'page.html'), 'utf8');
  const data = JSON.parse(html.match(/<script type="application\/json" id="crossword-data">(.*?)<\/script>/s)[1]);
  const words = data.words.map((w) => {
    const cells = [];
    for (let i = 0; i < w.length; ++i) cells.push(w.direction === 'across' ? [w.x + i, w.y] : [w.x, w.y + i]);
    const letters = cells.map(([x, y]) => ipuz.solution[y - 1][x - 1]);
    return { number: w.number, direction: w.direction, clue: w.clue, cells, letters, answer: letters.join(''),
      filled: letters.every((c) => c !== '') };
  });
  crossword = { words, solution: ipuz.solution, html };

  browser = await puppeteer.launch(firefox ? firefoxLaunch() : chromiumLaunch());
});

function chromiumLaunch() {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--window-size=1280,900'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root without it
  return {
    executablePath: findChromium(),
    headless: false,  // given as --headless above, as the system's browser takes it
    args,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'verdan-web-profile-')),
    defaultViewport: { width: 1280, height: 900 },
  };
}

// Puppeteer gives Firefox a fresh profile that keeps it off the network.
function firefoxLaunch() {
  return { browser: 'firefox', executablePath: firefox, headless: true, defaultViewport: { width: 1280, height: 900 } };
}

after(async () => {
  await browser?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// A page with nothing kept from an earlier test (a browser context of its
// own, so its storage starts empty); every request that is not the file
// itself is recorded and refused.
let context;
let page;
let outside;
beforeEach(async () => {
  await context?.close();
  context = await browser.createBrowserContext();
  page = await context.newPage();
  outside = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().startsWith('file:') || request.url().startsWith('data:')) request.continue();
    else {
      outside.push(request.url());
      request.abort();
    }
  });
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(pageUrl);
});

// A key as a keyboard with a Russian system layout sends it.
async function pressRussianKey(character, code) {
  if (firefox) return page.keyboard.press(character);  // WebDriver BiDi takes any character as a key
  const cdp = await page.createCDPSession();
  for (const type of ['keyDown', 'keyUp'])
    await cdp.send('Input.dispatchKeyEvent', { type, key: character, code, text: type === 'keyDown' ? character : '' });
  await cdp.detach();
}

// Reloads the page once what it stored has reached the browser's storage.
// The page stores at every key, but Chromium hands a page's local storage
// writes on to its storage service in the background, so a reload a moment
// after a write may start before them on a busy machine (a solver never
// reloads that fast): the page is reloaded again until it reads back what
// the last one held, for at most five seconds.
async function reloadKeepingStorage() {
  const stored = await page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));
  assert.notEqual(stored, '[]', 'the page stored nothing');
  const deadline = Date.now() + 5000;
  do {
    await page.reload();
    if (await page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort())) === stored) return;
    await new Promise((resolve) => setTimeout(resolve, 200));
  } while (Date.now() < deadline);
}

const cellSelector = ([x, y]) => `.cell[data-x="${x}"][data-y="${y}"]`;
const letterAt = (cell) => page.$eval(cellSelector(cell), (e) => e.querySelector('.letter').textContent);
const classesAt = (cell) => page.$eval(cellSelector(cell), (e) => Array.from(e.classList));
const lettersOf = (word) => Promise.all(word.cells.map(letterAt));
const clueItem = (word) => `#clues-${word.direction} li:nth-child(${crossword.words.filter(
  (w) => w.direction === word.direction).indexOf(word) + 1})`;
const filledWord = (n = 0) => crossword.words.filter((w) => w.filled)[n];
const wordWith = (letter) => crossword.words.find((w) => w.filled && w.answer.includes(letter));
const heading = (word) => `${word.number} ${word.direction === 'across' ? 'по горизонтали' : 'по вертикали'}.`;
const currentClue = () => page.$eval('#current-clue', (e) => e.textContent);

test('the page loads from its file alone and shows the grid, both clue lists and the title', async () => {
  assert.deepEqual(outside, []);
  assert.deepEqual(page.errors, []);
  assert.equal(await page.$eval('h1', (e) => e.textContent), 'Кроссворд недели');
  assert.equal(await page.$eval('.author', (e) => e.textContent), 'И. Петров');
  assert.ok(await page.$eval('#keyboard', (e) => e.hidden));  // a desktop has its own keyboard
  const letterCells = crossword.solution.flat().filter((c) => c !== null).length;
  assert.equal(await page.$$eval('.cell:not(.void)', (cells) => cells.length), letterCells);
  const across = crossword.words.filter((w) => w.direction === 'across');
  assert.equal(await page.$$eval('#clues-across li', (items) => items.length), across.length);
  assert.equal(await page.$eval('#clues-across li', (e) => e.textContent), `${across[0].number}.${across[0].clue}`);
  // The answers are in the page only encoded.
  for (const word of crossword.words.filter((w) => w.answer.length >= 4))
    assert.ok(!crossword.html.includes(word.answer), word.answer);
});

test('a word typed on Latin keys goes in as Russian letters, each moving the cursor on', async () => {
  const word = filledWord();
  await page.click(clueItem(word));
  assert.ok((await currentClue()).startsWith(heading(word)));
  await page.keyboard.type(onLatinKeys(word.answer));
  assert.deepEqual(await lettersOf(word), Array.from(word.answer));
  assert.ok((await classesAt(word.cells.at(-1))).includes('cursor'));  // stays in the word's last cell
  assert.ok((await classesAt(word.cells[0])).includes('in-word'));
  assert.ok(await page.$eval(clueItem(word), (e) => e.classList.contains('current')));
});

test('checking marks right letters green, wrong ones red and empty cells yellow', async () => {
  const right = filledWord(0);
  const wrong = crossword.words.find((w) => w.direction !== right.direction &&
    !w.cells.some((c) => right.cells.some((r) => r[0] === c[0] && r[1] === c[1])) && w.filled);
  await page.click(clueItem(right));
  await page.keyboard.type(onLatinKeys(right.answer));
  await page.click('#check-word');
  for (const cell of right.cells) assert.ok((await classesAt(cell)).includes('right'));

  await page.click(clueItem(wrong));
  const notIt = wrong.answer[0] === 'Ж' ? 'Ш' : 'Ж';
  await page.keyboard.type(onLatinKeys(notIt));
  await page.click('#check-all');
  assert.ok((await classesAt(wrong.cells[0])).includes('wrong'));
  assert.ok((await classesAt(wrong.cells[1])).includes('empty'));
  for (const cell of right.cells) assert.ok((await classesAt(cell)).includes('right'));
});

test('Ё and Е count as one letter', async () => {
  const word = wordWith('Е');
  const i = word.answer.indexOf('Е');
  await page.click(clueItem(word));
  for (let k = 0; k < i; ++k) await page.keyboard.press(word.direction === 'across' ? 'ArrowRight' : 'ArrowDown');
  await page.keyboard.type('`');  // the key of Ё
  assert.equal(await letterAt(word.cells[i]), 'Ё');
  await page.click('#check-word');
  assert.ok((await classesAt(word.cells[i])).includes('right'));
});

test('progress is kept in the browser and comes back after a reload', async () => {
  const word = filledWord(1);
  await page.click(clueItem(word));
  await page.keyboard.type(onLatinKeys(word.answer));
  await reloadKeepingStorage();
  assert.deepEqual(await lettersOf(word), Array.from(word.answer));
});

test('revealing a letter, then all, shows the answers and tells that the crossword is solved', async () => {
  const word = filledWord(2);
  await page.click(clueItem(word));
  await page.click('#reveal-letter');
  assert.equal(await letterAt(word.cells[0]), word.answer[0]);
  assert.ok(await page.$eval('#message', (e) => e.hidden));
  await page.click('#reveal-all');
  for (const w of crossword.words) assert.deepEqual(await lettersOf(w), w.letters);
  assert.ok(!(await page.$eval('#message', (e) => e.hidden)));
  assert.match(await page.$eval('#message', (e) => e.textContent), /Кроссворд решён/);
});

test('ЛАТ leaves Latin keys alone while Russian ones still go in', async () => {
  const word = filledWord();
  await page.click(clueItem(word));
  await page.click('#layout');
  assert.equal(await page.$eval('#layout', (e) => e.textContent), 'ЛАТ');
  await page.keyboard.type('q');
  assert.equal(await letterAt(word.cells[0]), '');
  await pressRussianKey('й', 'KeyQ');
  assert.equal(await letterAt(word.cells[0]), 'Й');
  await reloadKeepingStorage();
  assert.equal(await page.$eval('#layout', (e) => e.textContent), 'ЛАТ');
});

test('Backspace, the arrows and Tab move through the grid and its words', async () => {
  const first = crossword.words[0];
  await page.click(clueItem(first));
  await page.keyboard.type(onLatinKeys(first.answer.slice(0, 2)));
  await page.keyboard.press('Backspace');  // the cursor stands on an empty cell: the letter before goes
  assert.equal(await letterAt(first.cells[1]), '');
  assert.equal(await letterAt(first.cells[0]), first.answer[0]);
  assert.ok((await classesAt(first.cells[1])).includes('cursor'));
  await page.keyboard.press('Tab');
  assert.ok((await currentClue()).startsWith(heading(crossword.words[1])));
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.ok((await currentClue()).startsWith(heading(first)));
  await page.click(cellSelector(first.cells[0]));
  await page.keyboard.press(first.direction === 'across' ? 'ArrowRight' : 'ArrowDown');
  assert.ok((await classesAt(first.cells[1])).includes('cursor'));
});

test('a second click on a crossing cell switches the direction; clearing asks and empties everything', async () => {
  const across = crossword.words.find((w) => w.direction === 'across');
  const crossing = across.cells.find((c) => crossword.words.some(
    (w) => w.direction === 'down' && w.cells.some((d) => d[0] === c[0] && d[1] === c[1])));
  await page.click(cellSelector(crossing));
  const before = await currentClue();
  await page.click(cellSelector(crossing));
  assert.notEqual(await currentClue(), before);

  await page.click('#reveal-all');
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('#clear');
  assert.deepEqual(await lettersOf(across), across.cells.map(() => ''));
  await page.reload();
  assert.deepEqual(await lettersOf(across), across.cells.map(() => ''));
});

test('on a phone the grid fits the screen and an on-screen Russian keyboard types',
  { skip: firefox && 'touch screens are emulated by Chromium only' }, async () => {
  await page.emulate({
    viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 Chrome/120 Mobile Safari/537.36',
  });
  await page.reload();
  const grid = await page.$eval('#grid', (e) => e.getBoundingClientRect().right);
  assert.ok(grid <= 390, `the grid ends at ${grid}`);
  assert.ok(!(await page.$eval('#keyboard', (e) => e.hidden)));
  const word = filledWord();
  await page.tap(cellSelector(word.cells[0]));
  if (!(await currentClue()).startsWith(heading(word))) await page.tap(cellSelector(word.cells[0]));
  assert.ok((await currentClue()).startsWith(heading(word)));
  for (const c of word.answer.replace('Ё', 'Е')) await page.tap(`#keyboard button[data-key="${c}"]`);
  assert.deepEqual((await lettersOf(word)).join(''), word.answer.replace('Ё', 'Е'));
  await page.click('#check-word');
  for (const cell of word.cells) assert.ok((await classesAt(cell)).includes('right'));
  const shots = process.env.VERDAN_WEB_SCREENSHOTS;
  if (shots) await page.screenshot({ path: path.join(shots, 'web-page-phone.png') });
});

test('a screenshot of the page in play, when asked for', { skip: !process.env.VERDAN_WEB_SCREENSHOTS }, async () => {
  for (const word of crossword.words.slice(0, 4)) {
    await page.click(clueItem(word));
    await page.keyboard.type(onLatinKeys(word.answer));
  }
  await page.click(clueItem(crossword.words[4]));
  await page.keyboard.type(onLatinKeys(crossword.words[4].answer[0] + 'ЖЖ'));
  await page.click('#check-word');
  await page.click(clueItem(crossword.words[6]));
  await page.screenshot({ path: path.join(process.env.VERDAN_WEB_SCREENSHOTS, 'web-page.png') });
});
