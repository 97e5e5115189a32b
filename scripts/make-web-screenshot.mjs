// Takes the page's pictures in Debian's Chromium: docs/screenshot-web.png,
// the page after converting 9-3+2*4 with the step tooltip open, and
// docs/screenshot-phone.png, the page on a 360-pixel-wide phone after an
// invalid character, and docs/screenshot-walk-web.png, the walk through the
// steps of a-b+c at its fourth step, and docs/screenshot-walk-phone.png, that
// walk on the phone, as it opens in view; then the walk's last step for
// 9-3+2, both trees drawn, on the desktop and on the phone; and the quiz
// opened by a class's link on set 4242, its first question answered wrong.
//   node scripts/make-web-screenshot.mjs PAGE DESKTOP.png PHONE.png WALK.png WALK-PHONE.png TREES.png TREES-PHONE.png QUIZ.png
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(here, '../tests/web/package.json'))('@playwright/test');
const [pagePath, desktopOutput, phoneOutput, walkOutput, walkPhoneOutput, treesOutput, treesPhoneOutput, quizOutput] =
  process.argv.slice(2);
const url = pathToFileURL(path.resolve(pagePath)).href;

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const desktop = await browser.newPage({ viewport: { width: 900, height: 720 }, locale: 'zh-CN' });
await desktop.goto(url);
await desktop.locator('#TZ').pressSequentially('9-3+2*4');
await desktop.keyboard.press('Enter');
await desktop.hover('#TH');
await desktop.locator('#tooltip').waitFor();
await desktop.screenshot({ path: desktopOutput });

const phone = await browser.newPage({
  viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'zh-CN',
});
await phone.goto(url);
await phone.locator('#TZ').pressSequentially('a + b');
await phone.tap('#Crun');
await phone.locator('#message').waitFor();
await phone.screenshot({ path: phoneOutput });

const walk = await browser.newPage({ viewport: { width: 900, height: 760 }, locale: 'zh-CN' });
await walk.goto(url);
await walk.locator('#TZ').pressSequentially('a-b+c');
await walk.keyboard.press('Enter');
await walk.click('#TH', { button: 'right' });
await walk.click('#menu-walk-steps');
for (let i = 0; i < 3; ++i) await walk.keyboard.press('ArrowRight');
await walk.screenshot({ path: walkOutput });

const walkPhone = await browser.newPage({
  viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'zh-CN',
});
await walkPhone.goto(url);
await walkPhone.locator('#TZ').pressSequentially('a-b+c');
await walkPhone.tap('#Crun');
await walkPhone.click('#TH', { button: 'right' });
await walkPhone.tap('#menu-walk-steps');
for (let i = 0; i < 3; ++i) await walkPhone.tap('#walk-next');
await walkPhone.screenshot({ path: walkPhoneOutput });

for (const [output, view] of [
  [treesOutput, { viewport: { width: 900, height: 760 } }],
  [treesPhoneOutput, { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
]) {
  const trees = await browser.newPage({ ...view, locale: 'zh-CN' });
  await trees.goto(url);
  await trees.locator('#TZ').pressSequentially('9-3+2');
  await trees.keyboard.press('Enter');
  await trees.click('#TH', { button: 'right' });
  await trees.click('#menu-walk-steps');
  await trees.keyboard.press('End');
  await trees.locator('#walk-program .walk-trees').scrollIntoViewIfNeeded();
  await trees.screenshot({ path: output });
}
// Set 4242 opens on a-(b-c*d-e*f*g/h) by this program's rules, where A is the
// textbook's answer.
const quiz = await browser.newPage({ viewport: { width: 900, height: 860 }, locale: 'zh-CN' });
await quiz.goto(`${url}#quiz=4242`);
await quiz.locator('#quiz-option1').waitFor();
await quiz.keyboard.press('a');
await quiz.locator('#quiz-option1[data-mark="chosenWrong"]').waitFor();
await quiz.screenshot({ path: quizOutput });
await browser.close();
