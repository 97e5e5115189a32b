// The page's start-up in each browser engine here, against two peers in the
// same engine, in one run:
// - the one-file floor: a bare page with the same picture behind the same
//   four controls, padded with an inert data block to the page's own size,
//   so that the bytes to read are the same and only the work differs;
// - the bare page (bench/web/bare.html): the four controls alone.
// Start-up is from the start of navigation until a conversion has worked:
// a listener added before any script of a page presses 转换 at
// DOMContentLoaded, after the page's own scripts, and notes the moment TH
// first shows the answer (the page may show it a little after the press,
// once its module is compiled). Median of RUNS fresh pages each, the
// three taken in turn.
//
//   node bench/web/startup.mjs PAGE [RUNS] [ENGINE...]

import { readFileSync, statSync, writeFileSync, mkdirSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pagePath, runsArgument, ...engineNames] = process.argv.slice(2);
if (!pagePath) {
  console.error('usage: node bench/web/startup.mjs PAGE [RUNS] [ENGINE...]');
  process.exit(2);
}
process.env.INFIX_PAGE = path.resolve(pagePath);
process.env.INFIX_RESULTS ??= path.resolve(path.dirname(pagePath), 'bench-pages');
const { launchEngine, pageWithScriptFirst } = await import('../../tests/web/engines.mjs');

const runs = Number(runsArgument || 15);
const engines = engineNames.length ? engineNames : ['chromium', 'firefox', 'webkit'];
const view = { width: 1280, height: 720, deviceScaleFactor: 1, touch: false };
const pageSize = statSync(pagePath).size;

// The floor: the bare page with the page's picture behind Form1, and an
// inert block of base64 that makes it exactly the page's size.
function writeFloor() {
  const assets = path.resolve(here, '../../assets');
  const picture = (name) => `data:image/jpeg;base64,${readFileSync(path.join(assets, name)).toString('base64')}`;
  const backdrop = `#Form1 { background: url("${picture('background.jpg')}") 0 0 / 100% 100% no-repeat; }
@media (min-resolution: 1.5dppx) { #Form1 { background-image: url("${picture('background@2x.jpg')}"); } }
</style>`;
  const shown = readFileSync(path.join(here, 'bare.html'), 'utf8').replace('</style>', backdrop);
  const block = (length) => `<script type="application/octet-stream" id="padding">${length}</script>\n`;
  const room = pageSize - Buffer.byteLength(shown) - block('').length;
  if (room < 0) throw new Error('the page is smaller than its floor without padding');
  const padding = randomBytes(room).toString('base64').slice(0, room);
  const floor = shown.replace('</body>', `${block(padding)}</body>`);
  const dir = process.env.INFIX_RESULTS;
  mkdirSync(dir, { recursive: true });
  const file = path.join(dir, 'floor.html');
  writeFileSync(file, floor);
  return file;
}

const pages = {
  infix2postfix: path.resolve(pagePath),
  'one-file floor': writeFloor(),
  'bare page': path.join(here, 'bare.html'),
};

// Presses 转换 once the page's own scripts have run, then looks at TH after
// every change the page makes to its document (a conversion shows in more
// than TH's value, which no observer sees), and at each frame, until it
// shows the answer. Nothing here competes with the page for its thread.
const converter = `document.addEventListener('DOMContentLoaded', () => {
  const TH = document.getElementById('TH');
  const shown = () => {
    if (window.convertedAt !== undefined || TH.value !== 'ab+c*') return false;
    window.convertedAt = performance.now();
    observer.disconnect();
    return true;
  };
  const observer = new MutationObserver(shown);
  document.getElementById('TZ').value = '(a+b)*c';
  document.getElementById('Crun').click();
  if (shown()) return;
  observer.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  const everyFrame = () => shown() || requestAnimationFrame(everyFrame);
  requestAnimationFrame(everyFrame);
});`;
const startPages = Object.fromEntries(
  Object.entries(pages).map(([name, file]) => [
    name,
    pathToFileURL(pageWithScriptFirst(`start-up-${name.replace(/\W+/g, '-')}`, converter, file)).href,
  ]),
);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function startUp(engine, url) {
  const page = await engine.open(url, view, { watched: false });
  const at = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const wait = (tries) =>
          window.convertedAt !== undefined || tries === 0 ? resolve(window.convertedAt) : setTimeout(() => wait(tries - 1), 10);
        wait(500);
      }),
  );
  await page.close();
  if (at === undefined || at === null) throw new Error(`${url}: no conversion worked`);
  return at;
}

console.log(`page: ${pageSize} bytes (${(pageSize / 1024).toFixed(1)} KiB); start-up until a conversion works, median of ${runs} (ms)`);
console.log(`  engine     ${Object.keys(pages).map((name) => name.padStart(16)).join('')}   page/floor   page/bare`);
for (const name of engines) {
  const engine = await launchEngine(name);
  try {
    const started = Object.fromEntries(Object.keys(pages).map((page) => [page, []]));
    for (let i = 0; i < runs; ++i) {
      for (const page of Object.keys(pages)) started[page].push(await startUp(engine, startPages[page]));
    }
    const [page, floor, bare] = Object.keys(pages).map((page) => median(started[page]));
    console.log(
      `  ${name.padEnd(10)} ${[page, floor, bare].map((value) => value.toFixed(1).padStart(16)).join('')}` +
        `   ${(page / floor).toFixed(2).padStart(10)}  ${(page / bare).toFixed(2).padStart(10)}   (goal at most 1.1 and 1.2)`,
    );
  } finally {
    await engine.close();
  }
}
