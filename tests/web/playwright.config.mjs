// The page's tests, in Debian's own Chromium (never a downloaded browser).
// INFIX_PAGE names the page to test, INFIX_RESULTS where screenshots and
// traces of failures go.
import { defineConfig } from '@playwright/test';

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  outputDir: process.env.INFIX_RESULTS || 'test-results',
  workers: 2,
  fullyParallel: true,
  reporter: [['list']],
  timeout: 60_000,
  use: {
    browserName: 'chromium',
    headless: true,
    launchOptions: { executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] },
    permissions: ['clipboard-read', 'clipboard-write'],
    locale: 'zh-CN',
  },
});
