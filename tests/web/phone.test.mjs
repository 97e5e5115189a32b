// On a phone and a touch screen: taps, long presses, and the layout for
// thumbs.
import { test, expect, units, convertText, settles } from './fixtures.mjs';

test.describe('on a touch screen', () => {
  test.use({ view: { width: 360, height: 640, deviceScaleFactor: 3, touch: true } });

  test('a tap shows the explanations, inside the viewport', async ({ form }) => {
    await convertText(form, 'x1+y2*(z3-4)/w5%6$');
    await form.tap('#message');
    await settles(() => form.text('#tooltip')).toBe('第 18 个字符“$”不是字母、数字或运算符');
    await convertText(form, 'x1+y2*(z3-4)/w5%6-a*b+c/d');
    await form.tap('#TH');
    await settles(() => form.visible('#tooltip')).toBe(true);
    const box = await form.box('#tooltip');
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.y).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
    expect(box.y + box.height).toBeLessThanOrEqual(640);
  });

  // Each tab of the learning window with the buttons it shows, by a tap on
  // the page's row; a 25-character text keeps the position line its
  // longest.
  const tabs = [
    { name: 'the walk', open: '#open-walk', then: [] },
    { name: 'the practice', open: '#open-practice', then: [] },
    { name: 'reading back', open: '#open-practice', then: ['#practise-reading'] },
    { name: 'the quiz', open: '#open-quiz', then: [] },
  ];
  for (const tab of tabs) {
    test(`in ${tab.name} every caption is whole on one line within its button, and the position on one line`, async ({ form }) => {
      await convertText(form, '1-2+3-4+5*6/(7-8)%9-1+2*3');
      await form.tap(tab.open);
      await settles(() => form.visible('#walk-position')).toBe(true);
      for (const part of tab.then) await form.tap(part);
      const lines = await form.evaluate(() => {
        const linesOf = (element) => {
          const range = document.createRange();
          range.selectNodeContents(element);
          return new Set(Array.from(range.getClientRects(), (r) => Math.round(r.top))).size;
        };
        // The quiz's options are a question's text, not captions.
        const shown = [...document.querySelectorAll('#walk button:not(#quiz-options > button)')]
          .filter((b) => b.getClientRects().length > 0);
        return {
          buttons: shown.map((b) => ({ id: b.id, lines: linesOf(b), fits: b.scrollWidth <= b.clientWidth })),
          position: linesOf(document.getElementById('walk-position')),
        };
      });
      for (const button of lines.buttons) expect(button, button.id).toEqual({ id: button.id, lines: 1, fits: true });
      expect(lines.position).toBe(1);
    });
  }

  test("a long press on TH opens TH's menu", async ({ form }) => {
    await convertText(form, '(a+b)*c');
    await form.longPress('#TH');
    await settles(() => form.visible('#menu')).toBe(true);
  });
});

test.describe('on a phone', () => {
  // Narrower than Form1: the same controls laid out for thumbs. WebKit here
  // cannot be narrower than 447 px nor touched, so it shows the layout at
  // 460 with a mouse.
  const phones = [
    { width: 360, height: 640, deviceScaleFactor: 2, touch: true },
    { width: 390, height: 844, deviceScaleFactor: 3, touch: true },
    { width: 460, height: 700, deviceScaleFactor: 1, touch: false },
    { width: 604, height: 700, deviceScaleFactor: 1, touch: false },
  ];
  for (const view of phones) {
    test.describe(`at ${view.width} × ${view.height}${view.touch ? ' with touch' : ''}`, () => {
      test.use({ view });
      const press = (form, selector) => (view.touch ? form.tap(selector) : form.click(selector));

      test('every control is there for a thumb, at the top, and nothing scrolls', async ({ form }) => {
        const seen = await form.evaluate(() => {
          const place = (id) => {
            const element = document.getElementById(id);
            const r = element.getBoundingClientRect();
            const style = getComputedStyle(element);
            return { top: r.top, bottom: r.bottom, width: r.width, height: r.height, font: parseFloat(style.fontSize), shown: r.height > 0 };
          };
          const form1 = document.getElementById('Form1');
          const inner = form1.clientWidth - parseFloat(getComputedStyle(form1).paddingLeft) - parseFloat(getComputedStyle(form1).paddingRight);
          const transforms = [form1, document.getElementById('frame')].map((e) => getComputedStyle(e).transform);
          return {
            places: Object.fromEntries(['TZ-caption', 'TZ', 'Crun', 'TH-caption', 'TH'].map((id) => [id, place(id)])),
            inner,
            transforms,
            form1Top: form1.getBoundingClientRect().top,
            scroll: [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                     document.documentElement.scrollHeight, window.innerHeight],
          };
        });
        for (const id of ['TZ', 'Crun', 'TH']) {
          const p = seen.places[id];
          expect(p.height, `${id}'s height`).toBeGreaterThanOrEqual(44);
          expect(p.width, `${id} fills the width`).toBeCloseTo(seen.inner, 0);
          expect(p.font, `${id}'s text`).toBeGreaterThanOrEqual(16);
        }
        for (const id of ['TZ-caption', 'TH-caption']) {
          expect(seen.places[id].shown, `${id} shows`).toBe(true);
          expect(seen.places[id].font, `${id}'s text`).toBeGreaterThanOrEqual(16);
        }
        // Read top to bottom: the input, 转换, then the output.
        const order = ['TZ-caption', 'TZ', 'Crun', 'TH-caption', 'TH'].map((id) => seen.places[id].top);
        expect([...order].sort((a, b) => a - b)).toEqual(order);
        expect(seen.transforms).toEqual(['none', 'none']);
        expect(seen.form1Top).toBeLessThanOrEqual(16);
        const [scrollWidth, clientWidth, scrollHeight, innerHeight] = seen.scroll;
        expect(scrollWidth).toBeLessThanOrEqual(clientWidth);
        expect(scrollHeight).toBeLessThanOrEqual(innerHeight);
        expect((await form.accessible('#TZ')).name).toBe('中缀表达式');
        expect((await form.accessible('#TH')).name).toBe('后缀表达式');
        expect(await form.text('#TZ-caption')).toBe('中缀表达式：');
        expect(await form.text('#TH-caption')).toBe('后缀表达式：');
        // The tab order stays TZ, TH, 转换.
        await form.focus('#TZ');
        await form.press('Tab');
        expect(await form.focused()).toBe('TH');
        await form.press('Tab');
        expect(await form.focused()).toBe('Crun');
      });

      test('converts at a press of 转换; an error shows the red message and can be undone', async ({ form }) => {
        await form.setUnits('TZ', units('(a+b)*c'));
        await press(form, '#Crun');
        await settles(() => form.value('#TH')).toBe('ab+c*');
        await form.setUnits('TZ', units('a b'));
        await press(form, '#Crun');
        await settles(() => form.text('#message')).toBe('输入错误！！');
        expect(await form.value('#TZ')).toBe('');
        expect(await form.visible('#message')).toBe(true);
        expect(await form.evaluate(() => getComputedStyle(document.getElementById('message')).color)).toBe('rgb(255, 0, 0)');
        await form.focus('#TZ');
        await form.undo();
        await settles(() => form.value('#TZ')).toBe('a b');
      });

      test('the tooltip and the menu open inside the viewport', async ({ form }) => {
        await convertText(form, 'x1+y2*(z3-4)/w5%6-a*b+c/d');
        await press(form, '#TH');
        await settles(() => form.visible('#tooltip')).toBe(true);
        const inside = async (selector) => {
          const box = await form.box(selector);
          return box.x >= 0 && box.y >= 0 && box.x + box.width <= view.width && box.y + box.height <= view.height;
        };
        expect(await inside('#tooltip')).toBe(true);
        if (view.touch) await form.longPress('#TH');
        else await form.click('#TH', { button: 'right' });
        await settles(() => form.visible('#menu')).toBe(true);
        expect(await inside('#menu')).toBe(true);
      });

      test('has no serious or critical accessibility violation, target sizes included', async ({ form }) => {
        await convertText(form, 'a b');
        expect(await form.seriousViolations()).toEqual([]);
        await press(form, '#TH');
        await settles(() => form.visible('#tooltip')).toBe(true);
        expect(await form.seriousViolations()).toEqual([]);
      });
    });
  }
});
