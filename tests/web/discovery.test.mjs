// A newcomer finds every capability: TH's tooltip and description name its
// menu, before a conversion and last after one, and a row outside Form1
// opens the walk's window on each tab, reached by Tab after 转换, a
// thumb's size on a phone, Form1 where it always was.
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
      for (const id of ['#open-walk', '#open-practice', '#open-quiz']) {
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
