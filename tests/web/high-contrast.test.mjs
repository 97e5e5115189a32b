// A high-contrast theme: forced colours.
import { test, expect, convertText, settles } from './fixtures.mjs';
import { writeFileSync } from 'node:fs';

// A high-contrast theme: the browser forces the user's colours and drops the
// picture's, so the captions must be text.
test.describe('in forced colours', () => {
  for (const size of [{ width: 1024, height: 768 }, { width: 700, height: 500 }]) {
    test.describe(`at ${size.width} × ${size.height}`, () => {
      test.use({ view: { ...size, deviceScaleFactor: 1, touch: false, forcedColors: true } });

      test('the captions are text beside their own boxes; the popups keep their edges', async ({ form }, testInfo) => {
        expect(await form.evaluate(() => matchMedia('(forced-colors: active)').matches)).toBe(true);
        for (const [caption, box] of [['#TZ-caption', '#TZ'], ['#TH-caption', '#TH']]) {
          expect(await form.visible(caption)).toBe(true);
          const c = await form.box(caption);
          const b = await form.box(box);
          // Left of its own box, on its row.
          expect(c.x + c.width).toBeLessThanOrEqual(b.x);
          expect(c.y).toBeLessThan(b.y + b.height);
          expect(c.y + c.height).toBeGreaterThan(b.y);
          for (const control of ['#TZ', '#TH', '#Crun', '#message']) {
            const o = await form.box(control);
            const apart = c.x + c.width <= o.x || o.x + o.width <= c.x || c.y + c.height <= o.y || o.y + o.height <= c.y;
            expect(apart, `${caption} clear of ${control}`).toBe(true);
          }
          // The whole text shows: nothing cut off.
          expect(await form.evaluate((caption) => {
            const element = document.querySelector(caption);
            return element.scrollWidth <= element.clientWidth;
          }, caption)).toBe(true);
        }
        expect(await form.text('#TZ-caption')).toBe('中缀表达式：');
        expect(await form.text('#TH-caption')).toBe('后缀表达式：');

        const edges = (selector) =>
          form.evaluate((selector) => {
            const style = getComputedStyle(document.querySelector(selector));
            return { width: parseFloat(style.borderTopWidth), style: style.borderTopStyle, colour: style.borderTopColor, ground: style.backgroundColor };
          }, selector);
        await convertText(form, 'a b');
        await settles(() => form.text('#message')).toBe('输入错误！！');
        await form.hover('#TH');
        await settles(() => form.visible('#tooltip')).toBe(true);
        const tooltip = await edges('#tooltip');
        expect(tooltip.width).toBeGreaterThanOrEqual(1);
        expect(tooltip.style).toBe('solid');
        expect(tooltip.colour).not.toBe(tooltip.ground);
        expect(await form.seriousViolations()).toEqual([]);

        await form.click('#TH', { button: 'right' });
        await settles(() => form.visible('#menu')).toBe(true);
        const menu = await edges('#menu');
        expect(menu.width).toBeGreaterThanOrEqual(1);
        expect(menu.colour).not.toBe(menu.ground);
        // The entry in focus is outlined, and a disabled one is told from
        // an enabled one.
        const looks = await form.evaluate(() =>
          Array.from(document.querySelectorAll('#menu [role="menuitem"]'), (item) => {
            const style = getComputedStyle(item);
            return { id: item.id, focused: item === document.activeElement, colour: style.color, outline: `${style.outlineStyle} ${parseFloat(style.outlineWidth)}` };
          }),
        );
        const focused = looks.find((item) => item.focused);
        const other = looks.find((item) => !item.focused && item.id !== 'menu-copy');
        expect(focused.outline).toBe('solid 2');
        expect(other.outline).not.toBe('solid 2');
        const disabled = looks.find((item) => item.id === 'menu-copy');
        expect(disabled.colour).not.toBe(other.colour);
        expect(await form.seriousViolations()).toEqual([]);

        // The walk keeps its edges and its boxes, the top one in the
        // highlight colours.
        await form.click('#menu-walk-steps');
        await settles(() => form.visible('#walk')).toBe(true);
        const walk = await edges('#walk');
        expect(walk.width).toBeGreaterThanOrEqual(1);
        expect(walk.colour).not.toBe(walk.ground);
        const top = await edges('#walk-program .walk-stack > .top');
        expect(top.width).toBeGreaterThanOrEqual(1);
        expect(top.colour).not.toBe(top.ground);
        expect(await form.seriousViolations()).toEqual([]);

        writeFileSync(testInfo.outputPath('forced-colours.png'), await form.screenshot());
      });
    });
  }
});
