// The page's figures, in Debian's Chromium, headless, alternating with a
// bare page (bench/web/bare.html) in one run:
// - the page's size;
// - start-up: from the start of navigation until a conversion has worked
//   (a listener added before any script of the page converts as soon as the
//   page's own scripts have run), median of RUNS fresh pages each;
// - a click on Crun with 32,767 characters of each long shape, until TH has
//   its text and its layout, median of 21 clicks, against the bare page's
//   plain textbook script; and convertAction alone in WebAssembly.
//
//   node bench/web/bench-web.mjs PAGE LONG_INPUTS.json [RUNS]

import { readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const { chromium } = require('@playwright/test');

const [pagePath, inputsPath, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 15);
const shapes = JSON.parse(readFileSync(inputsPath, 'utf8'));
const pages = {
  infix2postfix: pathToFileURL(path.resolve(pagePath)).href,
  bare: pathToFileURL(path.join(here, 'bare.html')).href,
};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const ms = (value) => value.toFixed(1).padStart(8);

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });

async function startUp(url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    document.addEventListener('DOMContentLoaded', () => {
      const TZ = document.getElementById('TZ');
      TZ.value = '(a+b)*c';
      document.getElementById('Crun').click();
      if (document.getElementById('TH').value === 'ab+c*') window.convertedAt = performance.now();
    });
  });
  await page.goto(url);
  const at = await page.evaluate(() => window.convertedAt);
  await context.close();
  if (at === undefined) throw new Error(`${url}: no conversion worked`);
  return at;
}

async function clicks(url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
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
  await context.close();
  return result;
}

console.log(`page: ${statSync(pagePath).size} bytes (${(statSync(pagePath).size / 1024).toFixed(1)} KiB)`);

const started = { infix2postfix: [], bare: [] };
for (let i = 0; i < runs; ++i) {
  for (const name of Object.keys(pages)) started[name].push(await startUp(pages[name]));
}
const startPage = median(started.infix2postfix);
const startBare = median(started.bare);
console.log(`\nstart-up until a conversion works, median of ${runs} (ms)`);
console.log(`  infix2postfix ${ms(startPage)}`);
console.log(`  bare page     ${ms(startBare)}`);
console.log(`  ratio         ${(startPage / startBare).toFixed(2).padStart(8)}`);

const page = await clicks(pages.infix2postfix);
const bare = await clicks(pages.bare);
console.log('\na click on 32,767 characters until TH has its text and layout, median of 21 (ms)');
console.log('  shape            page   convertAction   bare page (plain textbook script)');
for (const name of Object.keys(shapes)) {
  console.log(`  ${name.padEnd(13)} ${ms(page[name].click)} ${ms(page[name].convertAction)}        ${ms(bare[name].click)}`);
}
await browser.close();
