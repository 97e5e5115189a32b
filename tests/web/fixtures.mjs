// The tests' own `test`: `form` is the page in the project's engine
// (engines.mjs) at the test's view; afterwards the page must have logged no
// error, thrown nothing and fetched nothing.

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
