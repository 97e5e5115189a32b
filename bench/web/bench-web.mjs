// The page's figures in each browser engine here (Chromium, Firefox ESR,
// WebKitGTK, driven as the page's tests drive them: tests/web/engines.mjs),
// each against a bare page (bench/web/bare.html) in the same engine, in one
// run:
// - the page's size;
// - start-up: from the start of navigation until a conversion has worked
//   (a listener added before any script of the page converts as soon as the
//   page's own scripts have run), median of RUNS fresh pages each,
//   alternating;
// - a click on Crun with 32,767 characters of each long shape, until TH has
//   its text and its layout, median of 21 clicks, against the bare page's
//   plain textbook script; and convertAction alone in WebAssembly.
//
//   node bench/web/bench-web.mjs PAGE LONG_INPUTS.json [RUNS] [ENGINE...]

import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pagePath, inputsPath, runsArgument, ...engineNames] = process.argv.slice(2);
process.env.INFIX_PAGE = path.resolve(pagePath);
process.env.INFIX_RESULTS ??= path.resolve(path.dirname(pagePath), 'bench-pages');
const { launchEngine, pageWithScriptFirst } = await import('../../tests/web/engines.mjs');

const runs = Number(runsArgument || 15);
const engines = engineNames.length ? engineNames : ['chromium', 'firefox', 'webkit'];
const shapes = JSON.parse(readFileSync(inputsPath, 'utf8'));
const pages = { infix2postfix: path.resolve(pagePath), bare: path.join(here, 'bare.html') };
const view = { width: 1280, height: 720, deviceScaleFactor: 1, touch: false };

// The same page with a listener that converts at DOMContentLoaded, after
// the page's own scripts, and notes when that worked.
const converter = `document.addEventListener('DOMContentLoaded', () => {
  document.getElementById('TZ').value = '(a+b)*c';
  document.getElementById('Crun').click();
  if (document.getElementById('TH').value === 'ab+c*') window.convertedAt = performance.now();
});`;
const startPages = Object.fromEntries(
  Object.entries(pages).map(([name, file]) => [name, pathToFileURL(pageWithScriptFirst(`start-up-${name}`, converter, file)).href]),
);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const ms = (value) => (value === undefined ? '       -' : value.toFixed(1).padStart(8));

async function startUp(engine, url) {
  const page = await engine.open(url, view, { watched: false });
  const at = await page.evaluate(() => window.convertedAt);
  await page.close();
  if (at === undefined || at === null) throw new Error(`${url}: no conversion worked`);
  return at;
}

async function clicks(engine, file) {
  const page = await engine.open(pathToFileURL(file).href, view, { watched: false });
  const result = {};
  for (const [name, text] of Object.entries(shapes)) {
    result[name] = await page.evaluate((text) => {
      const TZ = document.getElementById('TZ');
      const TH = document.getElementById('TH');
      const Crun = document.getElementById('Crun');
      const times = [];
      for (let i = 0; i < 21; ++i) {
        TZ.value = text;
        const start = performance.now();
        Crun.click();
        // Reading a size forces the layout. (The textbook finds a shape
        // cut inside parentheses unmatched: the bare page shows its message.)
        const message = document.getElementById('message');
        if (TH.scrollWidth === 0 || (TH.value.length === 0 && message.textContent === '')) throw new Error('nothing shown');
        times.push(performance.now() - start);
      }
      times.sort((a, b) => a - b);
      const alone = [];
      if (typeof Module === 'object') {
        for (let i = 0; i < 21; ++i) {
          const start = performance.now();
          Module.convertAction(text);
          alone.push(performance.now() - start);
        }
        alone.sort((a, b) => a - b);
      }
      return { click: times[10], convertAction: alone[10] };
    }, text);
  }
  await page.close();
  return result;
}

console.log(`page: ${statSync(pagePath).size} bytes (${(statSync(pagePath).size / 1024).toFixed(1)} KiB)`);

for (const name of engines) {
  const engine = await launchEngine(name);
  try {
    const started = { infix2postfix: [], bare: [] };
    for (let i = 0; i < runs; ++i) {
      for (const page of Object.keys(pages)) started[page].push(await startUp(engine, startPages[page]));
    }
    const startPage = median(started.infix2postfix);
    const startBare = median(started.bare);
    console.log(`\n${name}: start-up until a conversion works, median of ${runs} (ms)`);
    console.log(`  infix2postfix ${ms(startPage)}`);
    console.log(`  bare page     ${ms(startBare)}`);
    console.log(`  ratio         ${(startPage / startBare).toFixed(2).padStart(8)}`);

    const page = await clicks(engine, pages.infix2postfix);
    const bare = await clicks(engine, pages.bare);
    console.log(`${name}: a click on 32,767 characters until TH has its text and layout, median of 21 (ms)`);
    console.log('  shape            page   convertAction   bare page (plain textbook script)   ratio');
    for (const shape of Object.keys(shapes)) {
      const ratio = (page[shape].click / bare[shape].click).toFixed(2).padStart(8);
      console.log(`  ${shape.padEnd(13)} ${ms(page[shape].click)} ${ms(page[shape].convertAction)}        ${ms(bare[shape].click)}                     ${ratio}`);
    }
  } finally {
    await engine.close();
  }
}
