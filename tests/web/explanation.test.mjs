// The explanations in the boxes' tooltips: when they show, what they say,
// and that they never stand in the way.
import { test, expect, convertText, settles } from './fixtures.mjs';

test.describe('explanations', () => {
  test('TH shows the step table on hover, stays while the pointer is on it, and Esc hides it', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    expect(await form.visible('#tooltip')).toBe(false);
    await form.hover('#TH');
    await settles(() => form.visible('#tooltip')).toBe(true);
    const table = await form.evaluate(() => ({
      header: Array.from(document.querySelectorAll('#tooltip th'), (th) => th.textContent),
      rows: document.querySelectorAll('#tooltip tbody tr').length,
      row5: Array.from(document.querySelectorAll('#tooltip tbody tr')[4].cells, (td) => td.textContent),
      first: document.querySelector('#tooltip p').textContent,
    }));
    expect(table).toEqual({
      header: ['步骤', '读入', '动作', '运算符栈', '输出'],
      rows: 8,
      row5: ['5', ')', '优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”', '#', 'ab+'],
      first: '本程序：ab+c*',
    });
    const box = await form.box('#tooltip');
    await form.mouseMove(box.x + 10, box.y + 10, 5);
    await form.wait(600);
    expect(await form.visible('#tooltip')).toBe(true);
    await form.press('Escape');
    await settles(() => form.visible('#tooltip')).toBe(false);
  });

  test('TH shows it on keyboard focus; leaving hides it', async ({ form }) => {
    await convertText(form, 'a-b+c');
    await form.focus('#TZ');
    await form.press('Tab');
    await settles(() => form.visible('#tooltip')).toBe(true);
    expect(await form.text('#tooltip')).toContain('教科书算法：ab-c+');
    await form.press('Tab');
    await settles(() => form.visible('#tooltip')).toBe(false);
  });

  test('a tooltip the mouse opened goes once the pointer leaves; the keyboard keeps it', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    for (const open of [() => form.hover('#TH'), () => form.click('#TH')]) {
      await form.mouseMove(0, 0);
      await settles(() => form.visible('#tooltip')).toBe(false);
      await open();
      await settles(() => form.visible('#tooltip')).toBe(true);
      await form.mouseMove(1, 1, 3);
      await settles(() => form.visible('#tooltip')).toBe(false);
    }
    await form.focus('#TZ');
    await form.press('Tab');
    await settles(() => form.visible('#tooltip')).toBe(true);
    await form.mouseMove(400, 10, 3);
    await form.wait(600);
    expect(await form.visible('#tooltip')).toBe(true);
  });

  test("no tooltip shows the last conversion's steps once a new one is made", async ({ form }) => {
    await convertText(form, 'a+b');
    await form.focus('#TZ');
    await form.press('Tab');
    await settles(() => form.text('#tooltip')).toContain('本程序：ab+');
    // Every text the tooltip shows from here on is recorded.
    await form.evaluate(() => {
      const tooltip = document.getElementById('tooltip');
      window.tooltipTexts = [];
      new MutationObserver(() => {
        if (!tooltip.hidden) window.tooltipTexts.push(tooltip.textContent);
      }).observe(tooltip, { attributes: true, childList: true, subtree: true });
      // A click that leaves the focus in TH, as Safari's does; the text is
      // emptied, which sends the focus to TZ and back.
      document.getElementById('TZ').value = 'a b';
      document.getElementById('Crun').click();
    });
    expect(await form.focused()).toBe('TH');
    const texts = await form.evaluate(() => window.tooltipTexts);
    expect(texts.filter((text) => text.includes('本程序：ab+'))).toEqual([]);
  });

  test('before a conversion or for an empty text, TH names its menu alone', async ({ form }) => {
    const menuLine = '右键本框（或按 Shift+F10、长按）：复制步骤表、逐步演示、练习、测验';
    await form.hover('#TH');
    await settles(() => form.text('#tooltip')).toBe(menuLine);
    await form.hover('#Crun');
    await form.click('#Crun');
    await form.hover('#TH');
    await settles(() => form.text('#tooltip')).toBe(menuLine);
  });

  test('screen readers get the same explanations as descriptions', async ({ form }) => {
    await convertText(form, 'a b');
    // Made just after the frame that shows the output.
    await settles(async () => (await form.accessible('#TH')).description).toMatch(/^步骤 1：读入 a；动作：操作数，直接输出/);
    expect((await form.accessible('#message')).description).toBe('第 2 个字符“空格”不是字母、数字或运算符');
    expect((await form.accessible('#TZ')).name).toBe('中缀表达式');
    expect((await form.accessible('#TH')).name).toBe('后缀表达式');
  });

  test("a full-width twin is named, with the character to type instead", async ({ form }) => {
    // As a Chinese input method types it, then Enter.
    await form.click('#TZ');
    await form.type('（a+b)*c');
    await form.press('Enter');
    await settles(() => form.text('#message-description')).toBe('第 1 个字符“（”是全角字符，请换成半角的“(”（切换到英文输入）');
    await form.hover('#message');
    await settles(() => form.text('#tooltip')).toBe('第 1 个字符“（”是全角字符，请换成半角的“(”（切换到英文输入）');
  });

  test('TZ says why the message shows, while it shows', async ({ form }) => {
    await convertText(form, 'a b');
    await settles(async () => (await form.accessible('#TZ')).description).toBe('第 2 个字符“空格”不是字母、数字或运算符');
    await convertText(form, 'a+b');
    await settles(async () => (await form.accessible('#TZ')).description).toBe('');
  });
});

test.describe('explained after the frame that shows the output', () => {
  // Counts what the page asks the module to explain.
  const countExplaining = (form) =>
    form.evaluate(() => {
      window.explained = [];
      const explain = Module.explainConversion;
      Module.explainConversion = (text) => {
        window.explained.push(text);
        return explain(text);
      };
    });

  test('the press shows the output at once and forgets the last explanation in the same task', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    await settles(() => form.text('#TH-description')).toMatch(/^步骤 1/);
    const inTheTask = await form.evaluate(() => {
      document.getElementById('TZ').value = 'a b';
      document.getElementById('Crun').click();
      return {
        output: document.getElementById('TH').value,
        message: document.getElementById('message').textContent,
        steps: document.getElementById('TH-description').textContent,
        reason: document.getElementById('message-description').textContent,
      };
    });
    expect(inTheTask).toEqual({ output: 'b', message: '输入错误！！', steps: '', reason: '' });
    await settles(() => form.text('#message-description')).toBe('第 2 个字符“空格”不是字母、数字或运算符');
    expect(await form.text('#TH-description')).toMatch(/^步骤 1：读入 a/);
  });

  test('only the last of several quick conversions is explained', async ({ form }) => {
    await countExplaining(form);
    await form.evaluate(() => {
      for (const text of ['a+b', 'a b', 'a-b+c']) {
        document.getElementById('TZ').value = text;
        document.getElementById('Crun').click();
      }
    });
    await settles(() => form.text('#TH-description')).toMatch(/^步骤 1/);
    await settles(() => form.evaluate(() => document.getElementById('announcement').textContent.trim())).toBe('后缀表达式 abc+-');
    expect(await form.evaluate(() => window.explained)).toEqual(['a-b+c']);
    expect(await form.text('#TH-description')).toContain('abc+-');
  });

  test("a tooltip opened in the press's own task shows that press's steps", async ({ form }) => {
    await countExplaining(form);
    await convertText(form, 'a+b');
    await settles(() => form.text('#TH-description')).toMatch(/^步骤 1/);
    await form.press('Shift'); // the focus below then counts as the keyboard's
    const shown = await form.evaluate(() => {
      document.getElementById('TZ').value = 'a-b+c';
      document.getElementById('Crun').click();
      document.getElementById('TH').focus();
      const tooltip = document.getElementById('tooltip');
      return { hidden: tooltip.hidden, first: tooltip.querySelector('p').textContent };
    });
    expect(shown).toEqual({ hidden: false, first: '本程序：abc+-' });
    await form.wait(300);
    expect(await form.evaluate(() => window.explained)).toEqual(['a+b', 'a-b+c']);
  });
});

test.describe('the tooltip never stands in the way of the next click', () => {
  // Whether a press at the middle of a control reaches it.
  async function pressReaches(form, id, touch) {
    const { x, y } = await form.middle(`#${id}`);
    await form.evaluate((id) => {
      window.reached = '';
      document.getElementById(id).addEventListener('pointerdown', () => (window.reached = id), { once: true });
    }, id);
    if (touch) await form.touchTap(x, y);
    else await form.mouseClick(x, y);
    return form.evaluate(() => window.reached);
  }

  const sizes = [
    { width: 1024, height: 768, touch: false },
    { width: 900, height: 500, touch: false },
    { width: 360, height: 640, touch: true },
  ];
  for (const size of sizes) {
    test.describe(`at ${size.width} × ${size.height}${size.touch ? ' with touch' : ''}`, () => {
      test.use({ view: size });

      test('a press at the middle of 转换, TZ and message reaches it', async ({ form }) => {
        const openings = {
          hover: () => form.hover('#TH'),
          click: () => form.click('#TH'),
          keyboard: async () => {
            await form.focus('#TZ');
            await form.press('Tab');
          },
        };
        if (size.touch) openings.tap = () => form.tap('#TH');
        for (const [how, open] of Object.entries(openings)) {
          for (const id of ['Crun', 'TZ', 'message']) {
            // Ending in an invalid character, so that the message shows.
            await convertText(form, 'x1+y2*(z3-4)/w5%6-a*b+c/d$');
            await form.mouseMove(0, 0);
            await open();
            await settles(() => form.visible('#tooltip'), `opened by ${how}`).toBe(true);
            expect(await pressReaches(form, id, size.touch), `${id}, the tooltip opened by ${how}`).toBe(id);
          }
        }
      });
    });
  }

  // The tooltip's place beside the row and the open walk: clear of both,
  // and of the form, wherever the viewport has room; a click on the row
  // always reaches it.
  const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  const views = [
    { width: 700, height: 500, walkClear: false },
    // Below 905 pixels the walk is laid out below the form, over most of
    // the viewport.
    { width: 900, height: 720, walkClear: false },
    { width: 1600, height: 900, walkClear: true },
  ];
  for (const view of views) {
    test.describe(`at ${view.width} × ${view.height}`, () => {
      test.use({ view: { width: view.width, height: view.height } });

      test("TH's tooltip covers neither the row nor the form; hovering TH, then clicking 逐步演示, the walk opens", async ({ form }) => {
        await convertText(form, 'a*(b+c)-d/e');
        await form.hover('#TH');
        await settles(() => form.visible('#tooltip')).toBe(true);
        const tip = await form.box('#tooltip');
        for (const id of ['TZ', 'Crun', 'message', 'open-walk', 'open-practice', 'open-quiz'])
          expect(overlap(tip, await form.box(`#${id}`)), id).toBe(false);
        expect(await pressReaches(form, 'open-walk', false)).toBe('open-walk');
        await settles(() => form.visible('#walk')).toBe(true);
      });

      test("TH's tooltip opens clear of the open walk where the viewport has room, and never over TH", async ({ form }) => {
        await convertText(form, 'a*(b+c)-d/e');
        await form.click('#open-walk');
        await settles(() => form.visible('#walk')).toBe(true);
        // Where the walk opening scrolled TH away, the learner scrolls back.
        await form.evaluate(() => document.getElementById('TH').scrollIntoView({ block: 'nearest' }));
        await form.hover('#TH');
        await settles(() => form.visible('#tooltip')).toBe(true);
        const tip = await form.box('#tooltip');
        expect(overlap(tip, await form.box('#TH'))).toBe(false);
        if (view.walkClear) expect(overlap(tip, await form.box('#walk'))).toBe(false);
        // Whatever it covers, a press there goes through.
        const covering = await form.evaluate(() => document.getElementById('tooltip').classList.contains('covering'));
        const reached = await form.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.id, { x: tip.x + 5, y: tip.y + 5 });
        if (covering) expect(reached).not.toBe('tooltip');
      });
    });
  }
});
