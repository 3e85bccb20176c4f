// The web version played in headless Chromium as a phone's player would, by touch: the first
// start's consent and main menu (their pictures checked as the desktop's window tests check
// theirs), the menu's free coins, a tap on PLAY to the chapter, a few seconds with the joystick and
// fire held, then a reload that must come back with the same coins from browser storage. MORE GAMES
// on the menu must open the developer's page in a new tab.
// Measures the time to the first frame and the menu, and the chapter's frame times.
//
// Usage: NODE_PATH=<folder holding puppeteer-core> node web/check.cjs SITE_FOLDER OUT_FOLDER
// Serves SITE_FOLDER on a free localhost port; writes its pictures and report.json into
// OUT_FOLDER; exits non-zero on the first check that fails.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { servePage } = require('./serve.cjs');
const { decodePng, pixelsWhere, pixelsChanged } = require('./png.cjs');
const screens = require('./screens.cjs');

const [site, out] = process.argv.slice(2);
const chromium = process.env.VANTREL_CHROMIUM || '/usr/bin/chromium';
const storeFolder = '/home/web_user/.local/share/vantrel';
const report = {};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class CheckFailed extends Error {}
function expect(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) throw new CheckFailed(what);
}

async function picture(page, name) {
  const png = await page.screenshot({ type: 'png' });
  if (name) fs.writeFileSync(path.join(out, `${name}.png`), png);
  return decodePng(png);
}

// Touch through the DevTools protocol: puppeteer's touchscreen holds one finger, the joystick and
// fire need two.
class Fingers {
  constructor(cdp) { this.cdp = cdp; }
  async set(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 8, radiusY: 8, force: 1 })),
    });
  }
  async tap([x, y]) {
    await this.set('touchStart', [[x, y]]);
    await sleep(80);
    await this.set('touchEnd', []);
  }
}

// Looks at the page until `goal` is on screen, tapping through what stands before it
// (`taps`: screen name to the point to tap). The last picture is kept when it never comes; an
// `optional` goal that never comes is no failure (null).
async function reach(page, fingers, goal, taps, seconds, avoid = [], optional = false) {
  const until = Date.now() + seconds * 1000;
  let seen = 'nothing';
  while (Date.now() < until) {
    const shot = await picture(page);
    seen = screens.classify(shot);
    if (seen === goal) return shot;
    if (avoid.includes(seen)) {
      await picture(page, `unexpected-${seen}`);
      expect(false, `no ${seen} on the way to the ${goal} (unexpected-${seen}.png)`);
    }
    if (taps[seen]) {
      await fingers.tap(taps[seen]);
      await sleep(700);
    } else {
      await sleep(250);
    }
  }
  if (optional) return null;
  await picture(page, `missing-${goal}`);
  expect(false, `the ${goal} within ${seconds} s (last seen: ${seen}; missing-${goal}.png)`);
}

async function frameStats(page) {
  return page.evaluate(() => ({
    frames: Module.vantrelFrames || 0, first: Module.vantrelFirstFrame || 0,
    times: Array.from(Module.vantrelFrameTimes || []),
  }));
}

// The frame intervals between two frameStats readings (at most the ring's 4096), in ms.
function intervals(before, after) {
  const ring = after.times.length;
  const from = Math.max(before.frames, after.frames - ring + 1);
  const gaps = [];
  for (let f = from; f < after.frames; ++f) gaps.push(after.times[f % ring] - after.times[(f - 1) % ring]);
  gaps.sort((a, b) => a - b);
  const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(q * gaps.length))];
  const round = (ms) => Math.round(ms * 10) / 10;
  return { frames: gaps.length, medianMs: round(at(0.5)), p95Ms: round(at(0.95)),
           meanMs: round(gaps.reduce((a, b) => a + b, 0) / gaps.length), slowestMs: gaps.slice(-5).map(round) };
}

// The player's store as browser storage holds it (IDBFS keeps one record per file), read back
// with Python's sqlite3 module: the coins and level the next session starts from.
async function storedProgress(page) {
  const files = await page.evaluate((folder) => new Promise((resolve, reject) => {
    const open = indexedDB.open(folder);
    open.onerror = () => reject(new Error(`cannot open IndexedDB ${folder}`));
    open.onsuccess = () => {
      const all = {};
      const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(all);
        if (at.value.contents) all[at.key] = Array.from(at.value.contents);
        at.continue();
      };
      cursor.onerror = () => reject(new Error('cannot read FILE_DATA'));
    };
  }), storeFolder);
  const folder = fs.mkdtempSync(path.join(out, 'store-'));
  for (const [file, bytes] of Object.entries(files)) {
    if (file.startsWith(storeFolder + '/')) fs.writeFileSync(path.join(folder, path.basename(file)), Buffer.from(bytes));
  }
  const database = path.join(folder, 'settings.sqlite3');
  if (!fs.existsSync(database)) return { files: Object.keys(files) };
  try {
    return { files: Object.keys(files), ...readSettings(database) };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

function readSettings(database) {
  const query = "import sqlite3, json, sys; c = sqlite3.connect(sys.argv[1]); " +
    "print(json.dumps(dict(c.execute(\"SELECT key, value FROM settings WHERE key IN ('Cash', 'GamePlayerLevel', 'TermsShown', 'RainLevelSelected', 'chapter')\"))))";
  return JSON.parse(execFileSync('python3', ['-c', query, database]).toString());
}

// The first start: consent, the splash and intro skipped, the menu's own advert closed.
async function firstStart(page, fingers, url) {
  const start = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  const consent = await reach(page, fingers, 'consent', {}, 90);
  report.firstStart = { consentShownMs: Date.now() - start, firstFrameMs: (await frameStats(page)).first };
  await picture(page, 'consent');
  screens.checkConsent(consent, expect);
  await fingers.tap(screens.at.consentYes);
  await reach(page, fingers, 'menu', { intro: screens.at.skip, advert: screens.at.closeAdvert }, 60);
  // The menu shows an interstitial a few seconds in; the menu is photographed once it is closed.
  await reach(page, fingers, 'advert', {}, 10, [], true);
  const menu = await reach(page, fingers, 'menu', { advert: screens.at.closeAdvert }, 10);
  await sleep(300);
  screens.checkMenu(await picture(page, 'menu'), expect);
  return menu;
}

async function freeCoins(page, fingers, before) {
  await fingers.tap(screens.at.freeCoins);
  await reach(page, fingers, 'rewardedVideo', {}, 10);
  await reach(page, fingers, 'menu', { advert: screens.at.closeAdvert }, 40, ['intro', 'consent']);
  await sleep(500);
  const after = await picture(page, 'menu-after-reward');
  expect(pixelsChanged(before, after, ...screens.box.coins) > 30, 'the coin balance changed after the rewarded video');
  return after;
}

// The menu's MORE GAMES link opens the deployment's developer page in a tab of its own; the tab is
// closed at once and the game's page is back on its menu.
async function linkOpensTab(browser, page, fingers) {
  const deployment = JSON.parse(fs.readFileSync(path.join(__dirname, '../src/scenes/data/deployment.json'), 'utf8'));
  const address = deployment.links.developerPage;
  const opened = browser.waitForTarget((t) => t.opener() === page.target() || t.url() === address, { timeout: 5000 })
    .catch(() => null);
  await fingers.tap(screens.at.moreGames);
  const tab = await opened;
  report.link = { expected: address, opened: tab ? tab.url() : null };
  expect(tab !== null && tab.url() === address, `MORE GAMES opened ${address} in a new tab (${tab ? tab.url() : 'no tab'})`);
  const other = await tab.page();
  if (other) await other.close();
  await page.bringToFront();
  await reach(page, fingers, 'menu', { advert: screens.at.closeAdvert }, 10);
}

async function playChapter(page, fingers) {
  await fingers.tap(screens.at.play);
  await reach(page, fingers, 'map', { advert: screens.at.closeAdvert }, 15);
  await fingers.tap(screens.at.mapLevel1);
  await sleep(500);
  await fingers.tap(screens.at.mapPlay);
  const hud = await reach(page, fingers, 'chapter', { advert: screens.at.closeAdvert }, 90);
  await picture(page, 'chapter');
  screens.checkChapter(hud, expect);

  // The ammunition read-out comes 7 s into the stage; the frames of the last five seconds of
  // that wait are the chapter's frame time.
  await sleep(3000);
  const before = await frameStats(page);
  await sleep(5000);
  report.chapterFrames = intervals(before, await frameStats(page));

  // The aim assist fires by itself while the view rests on an enemy, and the stage starts facing
  // them: drags on the look area turn the player away first (again while one walks into view,
  // or while a hit's kill camera hides the HUD).
  let turned, standing, idle, idleAmmo;
  const settled = () => idleAmmo === 0 && screens.classify(turned) === 'chapter' && screens.classify(standing) === 'chapter';
  for (let turn = 0; turn < 5 && !(turned && settled()); ++turn) {
    await fingers.set('touchStart', [screens.at.lookFrom]);
    for (let step = 1; step <= 10; ++step) {
      await fingers.set('touchMove', [[screens.at.lookFrom[0] + 25 * step, screens.at.lookFrom[1]]]);
      await sleep(40);
    }
    await fingers.set('touchEnd', []);
    await sleep(1500);
    turned = await picture(page, 'chapter-turned');
    await sleep(1000);
    standing = await picture(page);
    idle = pixelsChanged(turned, standing, ...screens.box.world);
    idleAmmo = pixelsChanged(turned, standing, ...screens.box.ammo);
  }

  // The joystick pushed forward for three seconds walks the player on; then fire is held with it.
  const stick = screens.at.joystick;
  await fingers.set('touchStart', [stick]);
  for (let dy = 20; dy <= 80; dy += 20) {
    await fingers.set('touchMove', [[stick[0], stick[1] - dy]]);
    await sleep(50);
  }
  await sleep(3000);
  const walked = await picture(page, 'chapter-walked');
  await fingers.set('touchStart', [[stick[0], stick[1] - 80], screens.at.fire]);
  await sleep(2000);
  const fired = await picture(page, 'chapter-fired');
  await fingers.set('touchEnd', []);
  const moved = pixelsChanged(standing, walked, ...screens.box.world);
  const shot = pixelsChanged(walked, fired, ...screens.box.ammo);
  report.touchPlay = { standingChangedPixels: idle, walkedChangedPixels: moved, standingAmmoChange: idleAmmo, firedAmmoChange: shot };
  expect(settled(), 'turned away, the aim assist holds its fire with the HUD up');
  const knob = (picture) => pixelsWhere(picture, ...screens.box.knobPushed, screens.knob);
  expect(knob(walked) > 3000 && knob(standing) < 500, "the joystick's knob follows the finger");
  // How much the view changed walking is kept for the report, not judged: walking into a plain
  // wall changes no more pixels than the rain does.
  expect(shot > 30, 'the fire button changed the ammunition read-out');

  // A desktop browser's mouse: a click in play captures the pointer for looking around.
  await page.mouse.click(...screens.at.lookFrom);
  await sleep(500);
  expect(await page.evaluate(() => document.pointerLockElement === Module.canvas), 'a click in play locks the pointer');
  await page.evaluate(() => document.exitPointerLock());
}

async function reloadKeepsProgress(page, fingers, rewarded, stored) {
  const start = Date.now();
  await page.reload({ waitUntil: 'load' });
  await reach(page, fingers, 'menu', { intro: screens.at.skip, advert: screens.at.closeAdvert }, 60, ['consent']);
  report.reload = { menuShownMs: Date.now() - start, firstFrameMs: (await frameStats(page)).first };
  await reach(page, fingers, 'advert', {}, 10, [], true);
  await reach(page, fingers, 'menu', { advert: screens.at.closeAdvert }, 10);
  await sleep(500);
  const menu = await picture(page, 'menu-after-reload');
  screens.checkMenu(menu, expect);
  expect(pixelsChanged(rewarded, menu, ...screens.box.coins) < 10, 'the menu after the reload shows the balance it had before');
  const again = await storedProgress(page);
  report.storeAfterReload = again;
  expect(again.Cash === stored.Cash && again.GamePlayerLevel === stored.GamePlayerLevel,
         `browser storage after the reload holds the same coins and level (${JSON.stringify(again)})`);
  // Out of play the pointer stays free.
  await page.mouse.click(...screens.at.menuEmpty);
  await sleep(500);
  expect(await page.evaluate(() => document.pointerLockElement === null), 'a click on the menu leaves the pointer free');
}

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const server = await servePage(site);
  const url = `http://127.0.0.1:${server.address().port}/?arg=--verbose`;
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: 'new',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1280,720',
           '--autoplay-policy=no-user-gesture-required'],
    defaultViewport: { width: 1280, height: 720, hasTouch: true },
  });
  let status = 0;
  const log = fs.createWriteStream(path.join(out, 'page.log'));
  try {
    const page = await browser.newPage();
    page.on('console', (m) => log.write(`${m.text()}\n`));
    page.on('pageerror', (e) => { log.write(`page error: ${e.stack || e.message}\n`); status = 1; console.error(`page error: ${e.message}`); });
    const fingers = new Fingers(await page.target().createCDPSession());
    const menu = await firstStart(page, fingers, url);
    const rewarded = await freeCoins(page, fingers, menu);
    await linkOpensTab(browser, page, fingers);
    await playChapter(page, fingers);
    // Leaving the level for the menu is not needed: every change is in browser storage by the
    // next frame.
    await sleep(1000);
    const stored = await storedProgress(page);
    report.storeBeforeReload = stored;
    expect(stored.Cash === 500 && stored.TermsShown === 1,
           `browser storage holds the consent and the 500 coins before the reload (${JSON.stringify(stored)})`);
    await reloadKeepsProgress(page, fingers, rewarded, stored);
  } catch (error) {
    status = 1;
    if (!(error instanceof CheckFailed)) console.error(error.stack || error.message);
  } finally {
    await browser.close();
    server.close();
    log.end();
    fs.writeFileSync(path.join(out, 'report.json'), JSON.stringify(report, null, 2) + '\n');
  }
  console.log(JSON.stringify(report));
  process.exit(status);
})();
