// Opens the served web build in headless Chromium (puppeteer-core driving the system's
// /usr/bin/chromium, software WebGL2), waits for the game's frames and takes a screenshot.
// Usage: NODE_PATH=<folder holding puppeteer-core> node web/probe.cjs URL SCREENSHOT.png [SECONDS]
// Prints the time to the first frame, the frames drawn and the mean frame time; exits non-zero
// when no frame was drawn or the page reported an error.
const puppeteer = require('puppeteer-core');

(async () => {
  const [url, screenshot, seconds = '8'] = process.argv.slice(2);
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1280,720'],
    defaultViewport: { width: 1280, height: 720, hasTouch: true },
  });
  let failed = false;
  try {
    const page = await browser.newPage();
    page.on('console', (m) => console.log('page:', m.text()));
    page.on('pageerror', (e) => { failed = true; console.error('page error:', e.stack || e.message); });
    const start = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await new Promise((r) => setTimeout(r, Number(seconds) * 1000));
    // web/library.js counts the frames the game has drawn.
    const probe = await page.evaluate(() => ({
      frames: Module.vantrelFrames || 0, first: Module.vantrelFirstFrame || 0, last: Module.vantrelLastFrame || 0,
    }));
    await page.screenshot({ path: screenshot });
    const frameMs = probe.frames > 1 ? (probe.last - probe.first) / (probe.frames - 1) : NaN;
    console.log(`first frame after ${probe.first.toFixed(0)} ms of page time; ${probe.frames} frames; ` +
                `mean frame ${frameMs.toFixed(1)} ms; wall ${Date.now() - start} ms`);
    if (!probe.frames) failed = true;
  } finally {
    await browser.close();
  }
  process.exit(failed ? 1 : 0);
})();
