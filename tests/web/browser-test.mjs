// Plays the browser build in Debian's headless chromium: first frame, a picture that is not
// blank, a one-finger swipe that cuts, and a save that survives a reload.
// Usage: node tests/web/browser-test.mjs SITE_DIR [SCREENSHOT_OUT]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../../scripts/serve-web.mjs';

const site = process.argv[2] || 'build/web/site';
const shotPath = process.argv[3] || path.join(path.dirname(site), 'browser-test.png');
const FIRST_FRAME_MS = 120000;  // SwiftShader on a loaded CI machine is slow; this is a ceiling

function fail(message) {
  console.error(`browser test: FAILED: ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch { /* not this one */ }
  }
  fail('no chromium on PATH (set CHROMIUM to its full path)');
}

async function status(page) {
  const text = await page.evaluate(() => (window.Module && Module.gameStatus) || '');
  return text ? JSON.parse(text) : null;
}

// The first status that passes `test`, or null after the timeout.
async function pollStatus(page, test, timeoutMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const s = await status(page);
    if (s && test(s)) return s;
    if (Date.now() > until) return null;
    await page.waitForTimeout(100);
  }
}

async function waitForStatus(page, test, what, timeoutMs) {
  const s = await pollStatus(page, test, timeoutMs);
  if (!s) fail(`${what} (last status: ${JSON.stringify(await status(page))})`);
  return s;
}

// Distinct colours in the picture, decoded by the page itself (no image library needed).
async function distinctColours(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 7) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}

// A one-finger swipe through the page's touch events, in page pixels.
async function swipe(cdp, from, to, steps = 8) {
  const point = (p) => [{ x: p[0], y: p[1], id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    const p = [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function toPage(page, s) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  const [w, h] = s.screen_px;
  const [ax, ay, bx, by] = s.stroke_px;
  const sx = box.w / w, sy = box.h / h;
  return [[box.x + ax * sx, box.y + ay * sy], [box.x + bx * sx, box.y + by * sy]];
}

const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const STORED_LEVEL = 2;  // set by the first visit's address, must come back without it
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-test-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findChromium(),
  headless: true,
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 1,
  hasTouch: true,
  isMobile: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--no-first-run', '--disable-quic'],
});
let exit = 0;
try {
  const page = context.pages()[0] || await context.newPage();
  const logs = [];
  page.on('console', (m) => logs.push(m.text()));
  page.on('pageerror', (e) => logs.push('page error: ' + e.message));
  const started = Date.now();
  await page.goto(`${url}?level=${STORED_LEVEL}`);
  await page.waitForFunction(() => window.gameFirstFrameAt !== undefined, null, { timeout: FIRST_FRAME_MS })
    .catch(() => fail('no first frame; page said:\n' + logs.join('\n')));
  const firstFrameMs = await page.evaluate(() => window.gameFirstFrameAt);
  console.log(`browser test: first frame ${Math.round(firstFrameMs)} ms after navigation (${Date.now() - started} ms wall)`);

  await page.waitForTimeout(1500);
  const shot = await page.screenshot({ path: shotPath });
  const colours = await distinctColours(page, shot);
  if (colours < 20) fail(`the picture is blank (${colours} colours), see ${shotPath}`);
  console.log(`browser test: screenshot ${shotPath} (${colours} colours)`);

  const cdp = await context.newCDPSession(page);
  // One tap in the middle starts the level, like a player's.
  const middle = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height * 0.62];
  });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: middle[0], y: middle[1], id: 1 }] });
  await page.waitForTimeout(60);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  let s = await waitForStatus(page, (v) => v.stroke_px, 'no enemy to swipe at after the tap', 60000);
  for (let attempt = 0; attempt < 4 && !(s.cuts > 0); ++attempt) {
    const [from, to] = await toPage(page, s);
    await swipe(cdp, from, to);
    s = (await pollStatus(page, (v) => v.cuts > 0, 8000)) ||
        (await waitForStatus(page, (v) => v.stroke_px, 'no enemy left to swipe at', 10000));
  }
  if (!(s.cuts > 0)) fail('four swipes across enemies cut nothing; page said:\n' + logs.slice(-20).join('\n'));
  console.log(`browser test: swipe cut ${s.cuts} meshes, ${s.enemies_killed} enemies down`);

  // The store: the level the first visit stored must come back in a fresh page without it.
  const before = await status(page);
  if (before.stored_level !== STORED_LEVEL) fail(`the level was not stored: ${JSON.stringify(before)}`);
  await page.waitForTimeout(500);  // the frame's copy to IndexedDB completes
  await page.goto(url);
  await page.waitForFunction(() => window.gameFirstFrameAt !== undefined, null, { timeout: FIRST_FRAME_MS });
  const after = await waitForStatus(page, (v) => v.frames > 0, 'no status after the reload', 30000);
  if (after.stored_level !== STORED_LEVEL) {
    fail(`the stored level did not survive a reload: ${STORED_LEVEL} became ${after.stored_level}`);
  }
  const events = await page.evaluate(() => Module.FS.readdir('/persist'));
  console.log(`browser test: level ${after.stored_level} survived a reload (${events.join(' ')}); passed`);
} catch (e) {
  exit = 1;
  if (!process.exitCode) console.error(e);
} finally {
  await context.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(exit || process.exitCode || 0);
