// The tests' own `test`: `form` is the page in the project's engine
// (engines.mjs) at the test's view; afterwards the page must have logged no
// error, thrown nothing and fetched nothing. Below it, the helpers that the
// tests of several behaviours share; each behaviour's tests are in the file
// named after it.

import { test as base, expect } from '@playwright/test';
import { pathToFileURL } from 'node:url';
import { FormPage, launchEngine, limits, pagePath, recordCopies } from './engines.mjs';

export const test = base.extend({
  engine: ['chromium', { option: true, scope: 'worker' }],
  view: [{ width: 1280, height: 720, deviceScaleFactor: 1, touch: false }, { option: true }],
  url: [pathToFileURL(pagePath).href, { option: true }],
  tolerated: [null, { option: true }], // a pattern of the problems a test expects

  browserEngine: [
    async ({ engine }, use) => {
      const launched = await launchEngine(engine);
      await use(launched);
      await launched.close();
    },
    { scope: 'worker' },
  ],

  form: async ({ engine, view, url, tolerated, browserEngine }, use, testInfo) => {
    const wanted = { width: 1280, height: 720, deviceScaleFactor: 1, touch: false, ...view };
    testInfo.skip(wanted.touch && !!limits[engine].touch, limits[engine].touch);
    testInfo.skip(wanted.width < 447 && !!limits[engine].narrow, limits[engine].narrow);
    testInfo.skip(!!wanted.forcedColors && !!limits[engine].forcedColors, limits[engine].forcedColors);
    const driver = await browserEngine.open(url, wanted);
    const form = new FormPage(engine, driver);
    await form.evaluate(recordCopies);
    try {
      await use(form);
      expect((await form.problems()).filter((p) => !(tolerated && tolerated.test(p)))).toEqual([]);
    } finally {
      await driver.close();
    }
  },
});

export { expect };

export const units = (text) => Array.from({ length: text.length }, (_, i) => text.charCodeAt(i));

export async function convertText(form, text) {
  await form.setUnits('TZ', units(text));
  await form.click('#Crun');
}

// Waits for what the page shows to settle on the expected value.
export const settles = (read, message) => expect.poll(read, { message, timeout: 5000 });

// The walk through the last conversion's steps, opened from TH's menu: what
// it says, what the module says of a step, what it shows.
export const heard = (form) => form.evaluate(() => document.getElementById('announcement').textContent.replace(/\u00a0$/, ''));
export const stepOf = (form, text, number) =>
  form.evaluate(([text, number]) => {
    // The module keeps one walk, the page's: opened afresh over the text
    // the page walks, it says the same.
    const steps = Module.openWalk(text).steps;
    const step = Module.walkStep(number);
    return { steps, ...step };
  }, [text, number]);
export const shown = (form) =>
  form.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const stack = (column) => Array.from(document.querySelectorAll(`#walk-${column} .walk-stack > div`), (li) => li.textContent);
    return {
      read: text('walk-read'), position: text('walk-position'), note: text('walk-note'),
      program: stack('program'), textbook: stack('textbook'),
      timeline: Number(document.getElementById('walk-timeline').value),
      valueText: document.getElementById('walk-timeline').getAttribute('aria-valuetext'),
    };
  });

export async function openWalk(form, text, how = 'mouse') {
  await convertText(form, text);
  if (how === 'keyboard') {
    await form.focus('#TH');
    await form.press('Shift+F10');
  } else {
    await form.click('#TH', { button: 'right' });
  }
  await settles(() => form.visible('#menu')).toBe(true);
  expect(await form.attribute('#menu-walk-steps', 'aria-disabled')).toBe('false');
  if (how === 'keyboard') await form.press('z');
  else await form.click('#menu-walk-steps');
  await settles(() => form.visible('#walk')).toBe(true);
}


// Where Form1 and its controls stand, from Form1's corner, beside where the
// module says they belong.
export const form1Places = (form) =>
  form.evaluate(() => {
    const setup = Module.pageSetup();
    const form1 = document.getElementById('Form1').getBoundingClientRect();
    const place = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left - form1.left, top: r.top - form1.top, width: r.width, height: r.height };
    };
    return {
      expected: { TZ: setup.TZ, TH: setup.TH, Crun: setup.Crun, message: setup.message,
                  Form1: { width: setup.Form1.width, height: setup.Form1.height } },
      actual: { TZ: place('TZ'), TH: place('TH'), Crun: place('Crun'), message: place('message'),
                Form1: { width: form1.width, height: form1.height } },
    };
  });
