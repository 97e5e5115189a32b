// A newcomer finds every capability: TH's tooltip and description name its
// menu, before a conversion and last after one, and a row outside Form1
// opens the walk's window on each tab, reached by Tab after 转换, a
// thumb's size on a phone, Form1 where it always was; last in the row, a
// link opens the learners' guide beside the page.
import { readFileSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { pagePath } from './engines.mjs';
import { test, expect, convertText, settles, heard, form1Places } from './fixtures.mjs';

const menuLine = '右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验';
const touchLine = '长按本框（或右键、按 Shift+F10）：复制步骤表、逐步演示、练习、测验';

test.describe('TH names its menu', () => {
  test('alone before the first conversion, last after one', async ({ form }) => {
    expect(await form.text('#TH-description')).toBe(menuLine);
    expect((await form.accessible('#TH')).description).toBe(menuLine);
    await form.hover('#TH');
    await settles(() => form.text('#tooltip')).toBe(menuLine);
    await convertText(form, 'a-b+c');
    await settles(() => form.text('#TH-description')).toMatch(/^步骤 1/);
    const lines = (await form.text('#TH-description')).split('\n');
    expect(lines.at(-1)).toBe(menuLine);
  });
});

test.describe('the row of the walk\'s tabs', () => {
  test.use({ view: { width: 1024, height: 768, deviceScaleFactor: 1 } });

  test('stands beside Form1, which keeps its places, and the walk opens where it did', async ({ form }) => {
    const places = await form1Places(form);
    expect(places.actual).toEqual(places.expected);
    const row = await form.box('#learning');
    const frame = await form.box('#Form1');
    expect(row.x).toBeGreaterThanOrEqual(frame.x + frame.width);
    expect(row.y + row.height).toBeLessThanOrEqual(frame.y + frame.height);
    expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
    await convertText(form, 'a-b+c');
    await form.click('#open-walk');
    await settles(() => form.visible('#walk-timeline')).toBe(true);
    // Just below Form1, as the walk's own margin puts it (the page centres
    // both anew).
    const walk = await form.box('#walk');
    const under = await form.box('#Form1');
    expect(walk.y - (under.y + under.height)).toBeCloseTo(12, 0);
  });

  test('is reached by Tab after 转换, a labelled group; 逐步演示 waits for a conversion and says why', async ({ form }) => {
    await form.focus('#Crun');
    await form.press('Tab');
    expect(await form.focused()).toBe('open-walk');
    expect(await form.attribute('#learning', 'role')).toBe('group');
    expect(await form.attribute('#learning', 'aria-label')).toBe('学习');
    expect(await form.attribute('#open-walk', 'aria-disabled')).toBe('true');
    expect((await form.accessible('#open-walk')).description).toBe('逐步演示：先输入一个式子并转换');
    await form.press('Enter');
    await settles(() => heard(form)).toBe('逐步演示：先输入一个式子并转换');
    expect(await form.visible('#walk')).toBe(false);
    expect(await form.focused()).toBe('open-walk');
    await convertText(form, 'a-b+c');
    expect(await form.attribute('#open-walk', 'aria-disabled')).toBe('false');
  });

  test('each button opens its tab, as TH\'s menu does', async ({ form }) => {
    await convertText(form, 'a-b+c');
    await form.click('#open-walk');
    await settles(() => form.attribute('#walk-tab', 'aria-selected')).toBe('true');
    expect(await form.visible('#walk-timeline')).toBe(true);
    await form.click('#open-practice');
    await settles(() => form.attribute('#practice-tab', 'aria-selected')).toBe('true');
    expect(await form.visible('#practice-output')).toBe(true);
    await form.click('#open-quiz');
    await settles(() => form.attribute('#quiz-tab', 'aria-selected')).toBe('true');
    expect(await form.visible('#quiz-option1')).toBe(true);
    expect(await form.text('#quiz-question')).toMatch(/^a-b\+c 按/);
    expect(await form.seriousViolations()).toEqual([]);
  });

  test.describe('on a phone', () => {
    test.use({ view: { width: 360, height: 640, deviceScaleFactor: 3, touch: true } });

    test('under the form in one row, each a thumb\'s size, and the long press named first', async ({ form }) => {
      const screen = await form.evaluate(() => ({ width: innerWidth, height: innerHeight }));
      const frame = await form.box('#Form1');
      for (const id of ['#open-walk', '#open-practice', '#open-quiz', '#open-guide']) {
        const b = await form.box(id);
        expect(b.y, id).toBeGreaterThanOrEqual(frame.y + frame.height);
        expect(b.y + b.height, id).toBeLessThanOrEqual(screen.height);
        expect(b.x + b.width, id).toBeLessThanOrEqual(screen.width);
        expect(b.width, id).toBeGreaterThanOrEqual(44);
        expect(b.height, id).toBeGreaterThanOrEqual(44);
      }
      expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
      // The long press first wherever the browser says the pointer is a
      // finger.
      const coarse = await form.evaluate(() => matchMedia('(pointer: coarse)').matches);
      expect(await form.text('#TH-description')).toBe(coarse ? touchLine : menuLine);
      await form.tap('#open-practice');
      await settles(() => form.attribute('#practice-tab', 'aria-selected')).toBe('true');
    });
  });
});

test.describe('the learners\' guide', () => {
  // Where the link leads from the page as built, whichever copy of the page
  // an engine opens.
  const guideAt = (address) => new URL(address, pathToFileURL(pagePath));
  const builtLink = readFileSync(pagePath, 'utf8').match(/<a id="open-guide" href="([^"]*)"/);

  test('is the row\'s last control, a link named 使用说明 after 测验, opening the guide beside the page in a tab of its own', async ({ form }) => {
    await form.focus('#open-quiz');
    await form.press('Tab');
    expect(await form.focused()).toBe('open-guide');
    expect(await form.evaluate(() => document.activeElement.closest('#learning') !== null && document.activeElement.tagName)).toBe('A');
    expect((await form.accessible('#open-guide')).name).toBe('使用说明');
    expect(await form.attribute('#open-guide', 'target')).toBe('_blank');
    const guide = readFileSync(fileURLToPath(guideAt(await form.attribute('#open-guide', 'href'))), 'utf8');
    expect(guide).toContain('<title>中缀转后缀 使用说明</title>');
  });

  test.describe('opened', () => {
    test.use({ url: guideAt(builtLink ? builtLink[1] : 'no-link').href, view: { width: 460, height: 800, deviceScaleFactor: 1, touch: false } });

    test('is a page in Chinese with its pictures, fetching nothing, as narrow as a phone held upright', async ({ form }) => {
      const page = await form.evaluate(() => ({
        language: document.documentElement.lang,
        heading: document.querySelector('h1').textContent,
        pictures: Array.from(document.images, (image) => image.complete && image.naturalWidth > 0),
        sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
      }));
      expect(page.language).toBe('zh-CN');
      expect(page.heading).toBe('中缀转后缀 使用说明');
      expect(page.pictures.length).toBeGreaterThan(0);
      expect(page.pictures.every(Boolean)).toBe(true);
      expect(page.sideways).toBe(false);
    });
  });
});
