// The page's figures in each browser engine here (Chromium, Firefox ESR,
// WebKitGTK, driven as the page's tests drive them: tests/web/engines.mjs),
// each against a bare page (bench/web/bare.html) in the same engine, in one
// run (its start-up is bench/web/startup.mjs's):
// - the page's size;
// - a click on Crun with 32,767 characters of each long shape, until TH has
//   its text and its layout, median of 21 clicks, against the bare page's
//   plain textbook script; and in WebAssembly alone, what the click shows
//   and the explanation made after its frame;
// - the walk through the steps: opening it on each long shape against
//   convertAction on the same text, and one step of it at 32,767
//   characters against one at ten, medians in WebAssembly.
//
//   node bench/web/bench-web.mjs PAGE LONG_INPUTS.json [ENGINE...]

import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pagePath, inputsPath, ...engineNames] = process.argv.slice(2);
process.env.INFIX_PAGE = path.resolve(pagePath);
process.env.INFIX_RESULTS ??= path.resolve(path.dirname(pagePath), 'bench-pages');
const { launchEngine } = await import('../../tests/web/engines.mjs');

const engines = engineNames.length ? engineNames : ['chromium', 'firefox', 'webkit'];
const shapes = JSON.parse(readFileSync(inputsPath, 'utf8'));
const pages = { infix2postfix: path.resolve(pagePath), bare: path.join(here, 'bare.html') };
const view = { width: 1280, height: 720, deviceScaleFactor: 1, touch: false };

const ms = (value) => (value === undefined || value === null ? '       -' : value.toFixed(1).padStart(8));

// Opening the walk against converting, and a step at 32,767 characters
// against one at ten (the last step's trees too), in the page's module.
async function walking(engine) {
  const page = await engine.open(pathToFileURL(pages.infix2postfix).href, view, { watched: false });
  const result = {};
  for (const [name, text] of Object.entries(shapes)) {
    result[name] = await page.evaluate((text) => {
      const medianOf = (count, run) => {
        const times = [];
        for (let i = 0; i < count; ++i) {
          const start = performance.now();
          run(i);
          times.push(performance.now() - start);
        }
        return times.sort((a, b) => a - b)[Math.floor(count / 2)];
      };
      const open = medianOf(21, () => Module.openWalk(text));
      const convert = medianOf(21, () => Module.convertAction(text));
      // A thousand steps a sample: one alone is below the clock's grain.
      const steps = (walked) => {
        const { steps: count } = Module.openWalk(walked);
        return medianOf(11, () => {
          for (let k = 1; k <= 1000; ++k) Module.walkStep(((k * 7919) % count) + 1);
        }) / 1000;
      };
      // Steps of reading the forms back alone, and the first move into
      // that part, which reads the forms.
      const readingSteps = (walked) => {
        const { steps: count, readingStart } = Module.openWalk(walked);
        if (!readingStart) return NaN; // nothing to read back
        const reading = count - readingStart + 1;
        return medianOf(11, () => {
          for (let k = 1; k <= 1000; ++k) Module.walkStep(readingStart + ((k * 7919) % reading));
        }) / 1000;
      };
      // The last step, its trees drawn, once the walk has been there.
      const treesStep = (walked) => {
        const { steps: count } = Module.openWalk(walked);
        Module.walkStep(count);
        return medianOf(11, () => {
          for (let k = 1; k <= 1000; ++k) Module.walkStep(count);
        }) / 1000;
      };
      const intoReading = Module.openWalk(text).readingStart
        ? medianOf(21, () => Module.walkStep(Module.openWalk(text).readingStart)) - open
        : NaN;
      const short = text.slice(0, 9) + text.slice(-1);
      return {
        open, convert, longStep: steps(text), shortStep: steps(short), intoReading,
        longReadingStep: readingSteps(text), shortReadingStep: readingSteps(short),
        longTrees: treesStep(text), shortTrees: treesStep(short),
      };
    }, text);
  }
  await page.close();
  return result;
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
        // Reading a size forces the layout.
        const message = document.getElementById('message');
        if (TH.scrollWidth === 0 || (TH.value.length === 0 && message.textContent === '')) throw new Error('nothing shown');
        times.push(performance.now() - start);
      }
      times.sort((a, b) => a - b);
      // The module alone: what the press shows, and what explains it
      // after the frame.
      const alone = (name) => {
        if (typeof Module !== 'object' || typeof Module[name] !== 'function') return undefined;
        const spent = [];
        for (let i = 0; i < 21; ++i) {
          const start = performance.now();
          Module[name](text);
          spent.push(performance.now() - start);
        }
        return spent.sort((a, b) => a - b)[10];
      };
      return {
        click: times[10],
        shown: alone('convertShown'),
        explained: alone('explainConversion'),
      };
    }, text);
  }
  await page.close();
  return result;
}

console.log(`page: ${statSync(pagePath).size} bytes (${(statSync(pagePath).size / 1024).toFixed(1)} KiB)`);

for (const name of engines) {
  const engine = await launchEngine(name);
  try {
    const page = await clicks(engine, pages.infix2postfix);
    const bare = await clicks(engine, pages.bare);
    console.log(`${name}: a click on 32,767 characters until TH has its text and layout, median of 21 (ms)`);
    console.log('  shape            page   shown alone   explained after   bare page (plain textbook script)   ratio');
    for (const shape of Object.keys(shapes)) {
      const ratio = (page[shape].click / bare[shape].click).toFixed(2).padStart(8);
      const p = page[shape];
      console.log(`  ${shape.padEnd(13)} ${ms(p.click)}   ${ms(p.shown)}      ${ms(p.explained)}          ${ms(bare[shape].click)}                     ${ratio}`);
    }

    const walked = await walking(engine);
    console.log(`${name}: the walk, median (ms; a step in microseconds)`);
    console.log('  shape          open walk   convertAction   step at 32,767   step at 10   into reading   reading step at 32,767   at 10' +
      '   trees at 32,767   at 10');
    for (const shape of Object.keys(shapes)) {
      const w = walked[shape];
      const us = (value) => (value * 1000).toFixed(1).padStart(8);
      console.log(
        `  ${shape.padEnd(13)} ${ms(w.open)}        ${ms(w.convert)}         ${us(w.longStep)}     ${us(w.shortStep)}` +
          `    ${ms(w.intoReading)}             ${us(w.longReadingStep)}       ${us(w.shortReadingStep)}` +
          `      ${us(w.longTrees)}  ${us(w.shortTrees)}`,
      );
    }
  } finally {
    await engine.close();
  }
}
