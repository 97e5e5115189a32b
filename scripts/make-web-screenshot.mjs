// Takes docs/screenshot-web.png: the page in Debian's Chromium after
// converting 9-3+2*4, with the step tooltip open.
//   node scripts/make-web-screenshot.mjs PAGE OUTPUT.png
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '../tests/web/package.json'))('@playwright/test');
const [pagePath, output] = process.argv.slice(2);

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: 900, height: 720 }, locale: 'zh-CN' });
await page.goto(pathToFileURL(path.resolve(pagePath)).href);
await page.locator('#TZ').pressSequentially('9-3+2*4');
await page.keyboard.press('Enter');
await page.hover('#TH');
await page.locator('#tooltip').waitFor();
await page.screenshot({ path: output });
await browser.close();
