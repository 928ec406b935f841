// The web build in a real Chromium as a phone: 844x390 CSS pixels at 2x, touch only. Signs in by
// touch and typing (through the page's text element, as a phone's keyboard and input method give
// it), plays a battle with one thumb on the joystick and one on the fire button, reloads and finds
// the saves, and fails on any page error. Takes the README's pictures and measures the first frame
// and the frame times (written to FLAIL_WEB_FIGURES when set).
//
// Needs: FLAIL_WEB_DIR (the built page), FLAIL_WEB_LAYOUT (a directory of layout dumps made by the
// node build at the same screen size: scripts/web/test.sh), CHROMIUM (default: chromium on PATH).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const W = 844, H = 390, SCALE = 2;
const here = path.dirname(new URL(import.meta.url).pathname);
const root = process.env.FLAIL_ROOT || path.resolve(here, '../..');
const webDir = process.env.FLAIL_WEB_DIR || path.join(root, 'build/web');
const layoutDir = process.env.FLAIL_WEB_LAYOUT;
const shots = process.env.FLAIL_WEB_SHOTS;  // where the README's pictures go, when set
const figuresFile = process.env.FLAIL_WEB_FIGURES;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// The centres of the game's controls from a dump, in CSS pixels of the phone's page (a dump gives
// canvas units, y up). Of objects with the same path (a list's items), the first.
function layout(file) {
  const dump = JSON.parse(fs.readFileSync(path.join(layoutDir, file), 'utf8'));
  const at = new Map();
  for (const o of dump.objects) if (o.center && !at.has(o.path)) at.set(o.path, o.center);
  const unitsHigh = 1080, unitsWide = 1080 * W / H;
  return (p) => {
    // A path, or a pattern for a path whose middle a template decides.
    const key = p instanceof RegExp ? [...at.keys()].find((k) => p.test(k)) : p;
    const pos = at.get(key);
    assert.ok(pos, `no ${p} in ${file}`);
    return { x: pos[0] / unitsWide * W, y: (1 - pos[1] / unitsHigh) * H };
  };
}

async function startServer() {
  const portFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'flail-web-')), 'port');
  const server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), '--quiet', '--port', '0',
    '--port-file', portFile, webDir], { stdio: ['ignore', 'ignore', 'inherit'] });
  for (let i = 0; i < 100 && !fs.existsSync(portFile); i++) await new Promise((r) => setTimeout(r, 50));
  const port = Number(fs.readFileSync(portFile, 'utf8'));
  assert.ok(port > 0, 'the server did not start');
  return { server, url: `http://127.0.0.1:${port}/` };
}

function percentile(values, p) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor(p / 100 * v.length))];
}

// A served build and a browser with a phone's page; what goes wrong on the page is collected.
async function phone(t, { initScript } = {}) {
  const { server, url } = await startServer();
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--no-first-run', '--disable-sync'];
  const browser = await chromium.launch({ executablePath: findChromium(), args });
  t.after(async () => { await browser.close(); server.kill(); });
  const context = await browser.newContext({ viewport: { width: W, height: H }, deviceScaleFactor: SCALE,
    isMobile: true, hasTouch: true });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const problems = [], lines = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    // The game's errors ("[E] ...") and the page's own; a missing icon is no fault of the game.
    if (/^\[E\]/.test(text) || (m.type() === 'error' && !/favicon|Failed to load resource/.test(text)))
      problems.push(`console: ${text}`);
  });
  page.on('requestfailed', (r) => { if (!/favicon/.test(r.url())) problems.push(`request failed: ${r.url()}`); });
  const cdp = await context.newCDPSession(page);
  const firstFrame = async () => {
    await page.waitForFunction(() => window.flailFirstFrameMs, null, { timeout: 60000 });
    return page.evaluate(() => window.flailFirstFrameMs);
  };
  return { url, page, cdp, problems, lines, firstFrame };
}

const figures = {};
test.after(() => {
  if (figuresFile) fs.writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + '\n');
  console.log('web figures', JSON.stringify(figures));
});

test('a phone signs in, plays a battle with two thumbs and finds its saves after a reload', async (t) => {
  assert.ok(layoutDir, 'FLAIL_WEB_LAYOUT names the layout dumps');
  const { url, page, cdp, problems, firstFrame } = await phone(t);
  const tap = async (p) => {
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(250);
  };
  const shot = async (name) => { if (shots) await page.screenshot({ path: path.join(shots, name) }); };
  const readSave = (file) => page.evaluate((f) => {
    try { return new TextDecoder().decode(FS.readFile(f)); } catch (e) { return null; }
  }, file);

  // A fresh install: the sign-in panel, consent, the local account form.
  await page.goto(url);
  figures.firstFrameMs = Math.round(await firstFrame());
  await page.waitForTimeout(700);
  const signIn = layout('signin.json');
  await tap(signIn('Canvas/SignInPanel(Clone)/Panel/Toggle'));
  await tap(signIn('Canvas/SignInPanel(Clone)/Panel/Login'));
  const form = layout('form.json');
  await tap(form('AccountFormCanvas/AccountForm(Clone)/Panel/Nickname'));
  // The field's focus went to the page's text element: a phone's keyboard comes up for it.
  assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), 'flail-text');
  await page.keyboard.type('Flow');
  await page.keyboard.insertText('锤王');  // what an input method commits, with no key events
  await page.waitForTimeout(300);
  await shot('web-keyboard.png');
  await tap(form('AccountFormCanvas/AccountForm(Clone)/Panel/IdNumber'));
  await page.keyboard.type('110105199003071239');
  await tap(form('AccountFormCanvas/AccountForm(Clone)/Panel/Confirm'));
  await page.waitForTimeout(300);
  assert.notEqual(await page.evaluate(() => document.activeElement && document.activeElement.id), 'flail-text',
    'the text element lets the focus go (and a phone its keyboard) when the form closes');

  // Loading, then home.
  await page.waitForTimeout(3500);
  await page.touchscreen.tap(W / 2, H / 2);
  await page.waitForTimeout(2500);
  await shot('web-home.png');
  const home = layout('home.json');

  // The tutorial battle: a thumb on the joystick circles while the other holds and taps fire.
  await tap(home('Canvas/OpenDlg/Levels/LvSlot(Clone)/Btn'));
  await page.waitForTimeout(2500);
  const hud = layout('battle.json');
  const fire = hud('Canvas/Hud/Hud(Clone)/FireBtn');
  const stick = { x: W * 0.2, y: H * 0.72 };
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type,
    touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i + 1, radiusX: 8, radiusY: 8, force: 1 })) });
  await page.evaluate(() => {
    window.Module.flailFrameMs = [];
    window.flailRaf = [];
    let last = performance.now();
    const loop = (now) => { window.flailRaf.push(now - last); last = now; if (window.flailRaf) requestAnimationFrame(loop); };
    requestAnimationFrame(loop);
  });
  await touch('touchStart', [stick]);
  await touch('touchStart', [stick, fire]);
  const seconds = 8;
  for (let i = 0; i < seconds * 20; i++) {
    const a = i / 10;
    const s = { x: stick.x + Math.cos(a) * 40, y: stick.y + Math.sin(a) * 40 };
    await touch('touchMove', [s, fire]);
    if (i === 30) await shot('web-battle.png');
    if (i % 20 === 10) { await touch('touchEnd', [s]); await touch('touchStart', [s, fire]); }  // fire again
    await page.waitForTimeout(50);
  }
  await touch('touchEnd', []);
  const frames = await page.evaluate(() => ({ game: window.Module.flailFrameMs.slice(), raf: window.flailRaf.slice() }));
  await page.evaluate(() => { window.Module.flailFrameMs = null; });
  const raf = frames.raf.slice(5);
  figures.fps = Math.round(1000 / (raf.reduce((a, b) => a + b, 0) / raf.length) * 10) / 10;
  figures.rafP99Ms = Math.round(percentile(raf, 99) * 10) / 10;
  figures.gameFrameP50Ms = Math.round(percentile(frames.game, 50) * 100) / 100;
  figures.gameFrameP99Ms = Math.round(percentile(frames.game, 99) * 100) / 100;
  figures.frames = frames.game.length;
  figures.heapMB = Math.round(await page.evaluate(() => HEAP8.length) / 1048576);
  assert.ok(await page.evaluate(() => !!document.querySelector('#canvas')), 'the canvas is there');

  // The saves survive a reload: the sign-in (without the identity number) and the preferences.
  const dataDir = '/libsdl/FlailArena/FlailArena';
  const before = await readSave(`${dataDir}/Account/account.json`);
  assert.ok(before && before.includes('Flow锤王'), `the sign-in was saved: ${before}`);
  await page.reload();
  figures.reloadFirstFrameMs = Math.round(await firstFrame());
  await page.waitForTimeout(1500);
  const after = await readSave(`${dataDir}/Account/account.json`);
  assert.equal(after, before, 'the sign-in is read back after a reload');
  assert.ok(!after.includes('110105199003071239'), 'the identity number is not stored');
  const prefs = await page.evaluate((d) => FS.readdir(d), dataDir);
  assert.ok(prefs.length > 3, `the data folder came back: ${prefs}`);

  // Where the desktop would quit (the home's quit question), the page says the game has ended and
  // goes on answering; a tap there starts the game again.
  await page.touchscreen.tap(W / 2, H / 2);
  await page.waitForTimeout(2500);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(600);
  await tap(layout('quit.json')(/QuitPop\(Clone\)\/.*\/Yes$/));
  await page.waitForFunction(() => getComputedStyle(document.getElementById('ended')).display === 'flex',
    null, { timeout: 10000 });
  const ticks = await page.evaluate(() => new Promise((done) => {
    let n = 0;
    const step = () => (++n < 10 ? requestAnimationFrame(step) : done(n));
    requestAnimationFrame(step);
  }));
  assert.equal(ticks, 10, 'the page still draws after the game ended');
  await Promise.all([page.waitForEvent('load'), page.touchscreen.tap(W / 2, H / 2)]);
  await firstFrame();

  // Upright, the page asks the player to turn the phone.
  await page.setViewportSize({ width: H, height: W });
  await page.waitForTimeout(600);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
  await shot('web-upright.png');
  await page.setViewportSize({ width: W, height: H });

  assert.deepEqual(problems, []);
});

test('storage refused: the page says so once and the game plays on, its saves failing', async (t) => {
  // A browser that keeps no data for the page (IndexedDB refused, as some private modes do).
  const { url, page, problems, lines, firstFrame } = await phone(t, {
    initScript: () => Object.defineProperty(window, 'indexedDB', { value: undefined }) });
  await page.goto(url);
  await firstFrame();
  assert.match(await page.textContent('#storage-note'), /cannot be written/);
  const signIn = layout('signin.json');
  await page.touchscreen.tap(...Object.values(signIn('Canvas/SignInPanel(Clone)/Panel/Toggle')));
  await page.waitForTimeout(500);
  await page.touchscreen.tap(...Object.values(signIn('Canvas/SignInPanel(Clone)/Panel/Login')));
  await page.waitForTimeout(500);
  // A save that fails says why, through the game's own failure path; nothing on the page broke.
  assert.ok(lines.some((l) => /cannot be written/.test(l) && /^\[E\]|^\[W\]/.test(l)),
    `a failed save was reported: ${lines.filter((l) => /^\[/.test(l)).join(' | ')}`);
  assert.deepEqual(problems.filter((p) => !/cannot be written/.test(p)), []);
  assert.equal(await page.evaluate(() => document.querySelectorAll('#storage-note').length), 1);
});

test('first frame over a 10 Mbit/s link (a figure, not a limit)', async (t) => {
  const { url, page, cdp, problems, firstFrame } = await phone(t);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
    downloadThroughput: 10e6 / 8, uploadThroughput: 2e6 / 8 });
  await page.goto(url);
  figures.firstFrame10MbitMs = Math.round(await firstFrame());
  assert.deepEqual(problems, []);
});
