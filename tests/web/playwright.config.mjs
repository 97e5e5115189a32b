// The page's tests in each of Debian's browser engines (tests/web/engines.mjs
// says how each is driven; none is ever downloaded). INFIX_PAGE names the
// page to test, INFIX_RESULTS where screenshots, traces and the test's own
// copies of the page go.
import { defineConfig } from '@playwright/test';

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  outputDir: process.env.INFIX_RESULTS || 'test-results',
  workers: 2,
  fullyParallel: true,
  reporter: [['list']],
  timeout: 60_000,
  // A browser driven from outside now and then drops a step; a test that
  // passes only on its second try is listed as flaky in the summary.
  retries: 1,
  projects: [
    { name: 'chromium', use: { engine: 'chromium' } },
    { name: 'firefox', use: { engine: 'firefox' } },
    { name: 'webkit', use: { engine: 'webkit' } },
  ],
});
