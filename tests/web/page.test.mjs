// The page as a person uses it: typing, clicking, hovering, tapping, the
// keyboard, the menu and the clipboard, in each browser engine here
// (engines.mjs). Every test also checks that the page made no request and
// logged no error.
import { pageWithScriptFirst } from './engines.mjs';
import { test, expect } from './fixtures.mjs';
import { writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const units = (text) => Array.from({ length: text.length }, (_, i) => text.charCodeAt(i));

async function convertText(form, text) {
  await form.setUnits('TZ', units(text));
  await form.click('#Crun');
}

// Waits for what the page shows to settle on the expected value.
const settles = (read, message) => expect.poll(read, { message, timeout: 5000 });

test.describe('conversions and messages', () => {
  const hostile = '<img src=x onerror="document.title=\'pwned\'">';
  const cases = [
    { name: 'parentheses', input: '(a+b)*c', output: 'ab+c*', message: '', keptInput: true },
    { name: 'equal priorities do not pop', input: 'a-b+c', output: 'abc+-', message: '', keptInput: true },
    { name: 'a stored barrier', input: 'a+(b)', output: 'ab', message: '', keptInput: true },
    { name: 'empty text', input: '', output: '', message: '', keptInput: true },
    { name: 'spaces are invalid', input: 'a + b', output: 'b+', message: '输入错误！！', keptInput: false },
    { name: 'a lone surrogate is invalid', input: '\ud800a', output: 'a', message: '输入错误！！', keptInput: false },
    { name: 'stack full', input: '('.repeat(21) + 'a', output: '', message: '栈已满！！', keptInput: true },
    { name: 'too long', input: 'a'.repeat(32768), output: '', message: '输入过长！！', keptInput: true },
    { name: 'hostile text stays text', input: hostile + 'a', output: 'a', message: '输入错误！！', keptInput: false },
  ];
  for (const c of cases) {
    test(c.name, async ({ form }) => {
      await convertText(form, c.input);
      await settles(() => form.value('#TH')).toBe(c.output);
      expect(await form.text('#message')).toBe(c.message);
      expect(await form.unitsOf('TZ')).toEqual(c.keptInput ? units(c.input) : []);
      // Whatever the text held, it never became markup.
      await form.hover('#message');
      await form.mouseMove(0, 0);
      await settles(() => form.visible('#tooltip')).toBe(false);
      await form.hover('#TH');
      expect(await form.evaluate(() => [document.images.length, document.title])).toEqual([0, '中缀转后缀']);
    });
  }

  test('the same click twice shows the same; the next click clears the message', async ({ form }) => {
    await convertText(form, 'a+b*c');
    await form.click('#Crun');
    await settles(() => form.value('#TH')).toBe('abc*+');
    await convertText(form, 'a b');
    await settles(() => form.text('#message')).toBe('输入错误！！');
    await form.click('#Crun');
    await settles(() => form.text('#message')).toBe('');
    expect(await form.value('#TH')).toBe('');
  });

  test('the hostile text is quoted as text in the explanation', async ({ form }) => {
    await convertText(form, '<b>a');
    await form.hover('#message');
    await settles(() => form.text('#tooltip')).toBe('第 1 个字符“<”不是字母、数字或运算符');
    expect(await form.evaluate(() => document.querySelectorAll('#tooltip b').length)).toBe(0);
  });
});

test.describe('keyboard', () => {
  test('TZ has the focus at start; the tab order is TZ, TH, Crun', async ({ form }) => {
    expect(await form.focused()).toBe('TZ');
    await form.press('Tab');
    expect(await form.focused()).toBe('TH');
    await form.press('Tab');
    expect(await form.focused()).toBe('Crun');
  });

  test('Enter converts, Esc does nothing', async ({ form }) => {
    await form.type('(a+b)*c');
    await form.press('Escape');
    expect(await form.value('#TZ')).toBe('(a+b)*c');
    expect(await form.value('#TH')).toBe('');
    await form.press('Enter');
    await settles(() => form.value('#TH')).toBe('ab+c*');
    expect(await form.value('#TZ')).toBe('(a+b)*c');
  });

  for (const how of ['Enter', 'Crun']) {
    test(`Ctrl+Z brings back a text emptied by an error (${how})`, async ({ form }) => {
      await form.type('a b');
      if (how === 'Enter') await form.press('Enter');
      else await form.click('#Crun');
      await settles(() => form.value('#TZ')).toBe('');
      await form.focus('#TZ');
      await form.undo();
      await settles(() => form.value('#TZ')).toBe('a b');
    });
  }

  test('TH cannot be typed into', async ({ form }) => {
    await convertText(form, 'a+b');
    await form.focus('#TH');
    await form.type('xyz');
    expect(await form.value('#TH')).toBe('ab+');
  });

  test('a paste is cut at 32,767 characters', async ({ form }) => {
    test.skip(!!form.lacks('systemClipboard'), form.lacks('systemClipboard'));
    await form.evaluate(() => navigator.clipboard.writeText('a'.repeat(40000)));
    await form.focus('#TZ');
    await form.press('Control+v');
    await settles(async () => (await form.unitsOf('TZ')).length).toBe(32767);
    await form.click('#Crun');
    await settles(async () => (await form.unitsOf('TH')).length).toBe(32767);
    expect(await form.text('#message')).toBe('');
  });

});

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

  test('nothing is shown before a conversion or for an empty text', async ({ form }) => {
    await form.hover('#TH');
    await form.wait(300);
    expect(await form.visible('#tooltip')).toBe(false);
    await form.click('#Crun');
    await form.hover('#TH');
    await form.wait(300);
    expect(await form.visible('#tooltip')).toBe(false);
  });

  test('screen readers get the same explanations as descriptions', async ({ form }) => {
    await convertText(form, 'a b');
    // Made just after the frame that shows the output.
    await settles(async () => (await form.accessible('#TH')).description).toMatch(/^步骤 1：读入 a；动作：操作数，直接输出/);
    expect((await form.accessible('#message')).description).toBe('第 2 个字符“空格”不是字母、数字或运算符');
    expect((await form.accessible('#TZ')).name).toBe('中缀表达式');
    expect((await form.accessible('#TH')).name).toBe('后缀表达式');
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

test.describe('what a screen reader hears', () => {
  // The live region's text, without the mark that makes a repeat count as
  // new.
  const heard = (form) => form.evaluate(() => document.getElementById('announcement').textContent.replace(/\u00a0$/, ''));
  const sentenceFor = (form, text) => form.evaluate((text) => Module.convertAction(text).announcement, text);

  test('nothing at load, and a live region no one sees', async ({ form }) => {
    await form.wait(300);
    expect(await form.text('#announcement')).toBe('');
    expect(await form.attribute('#announcement', 'role')).toBe('status');
    const box = await form.box('#announcement');
    expect(box.width * box.height).toBeLessThanOrEqual(1);
  });

  const cases = [
    { name: 'the result', input: '9-3+2*4', said: '后缀表达式 9324*+-' },
    { name: 'an empty result', input: '', said: '后缀表达式为空' },
    { name: 'an error with its reason', input: 'a b', said: '后缀表达式 b。输入错误！！ 第 2 个字符“空格”不是字母、数字或运算符' },
    { name: 'a long result by its ends', input: 'a'.repeat(32767), said: '后缀表达式共 32767 个字符，开头 aaaaaaaaaa，结尾 aaaaaaaaaa' },
  ];
  for (const c of cases) {
    test(`says ${c.name}`, async ({ form }) => {
      expect(await sentenceFor(form, c.input)).toBe(c.said);
      await convertText(form, c.input);
      await settles(() => heard(form)).toBe(c.said);
    });
  }

  test('a repeat is new to the screen reader: emptied first, then not the same text', async ({ form }) => {
    await convertText(form, 'a b');
    await settles(() => heard(form)).not.toBe('');
    const first = await form.text('#announcement');
    await form.setUnits('TZ', units('a b'));
    // In the click's own task the region is empty; the sentence comes later.
    expect(
      await form.evaluate(() => {
        document.getElementById('Crun').click();
        return document.getElementById('announcement').textContent;
      }),
    ).toBe('');
    await settles(() => heard(form)).not.toBe('');
    const second = await form.text('#announcement');
    expect(second).not.toBe(first);
    expect(second.trim()).toBe(first.trim());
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
});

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

  test("a long press on TH opens TH's menu", async ({ form }) => {
    await convertText(form, '(a+b)*c');
    await form.longPress('#TH');
    await settles(() => form.visible('#menu')).toBe(true);
  });
});

test.describe('copying the step tables', () => {
  const menuEntries = (form) =>
    form.evaluate(() =>
      Array.from(document.querySelectorAll('#menu [role="menuitem"]'), (item) => [item.textContent, item.getAttribute('aria-disabled')]),
    );

  // What the last copy put on the clipboard, as the page gave it to the
  // copy event; where the system clipboard can be read, it holds the same
  // text, and HTML with the same table (the browser rewrites the rest).
  async function copied(form) {
    const { event, system } = await form.copied();
    if (system) {
      expect(system.plain).toBe(event.plain);
      const table = (html) => html && html.slice(html.indexOf('<caption>'), html.indexOf('</caption>'));
      expect(table(system.html)).toBe(table(event.html));
    }
    return event;
  }

  test('both copies are disabled before the first conversion and after an empty one', async ({ form }) => {
    for (const step of ['start', 'empty']) {
      if (step === 'empty') await form.click('#Crun');
      await form.click('#TH', { button: 'right' });
      await settles(() => form.visible('#menu')).toBe(true);
      expect(await menuEntries(form)).toEqual([
        ['复制(C)', 'true'],
        ['全选(A)', 'true'],
        ['复制步骤表（本程序）(B)', 'true'],
        ['复制步骤表（教科书算法）(J)', 'true'],
        ['逐步演示(Z)', 'true'],
      ]);
      await form.press('Escape');
      await settles(() => form.visible('#menu')).toBe(false);
      expect(await form.focused()).toBe('TH');
    }
  });

  const copies = [
    { name: "this program's, by mouse", open: 'mouse', choose: 'click', entry: 2, method: '（本程序）', row5: '5\t)\t优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”\t#\tab+' },
    { name: "the textbook's, by mouse", open: 'mouse', choose: 'click', entry: 3, method: '（教科书算法）', row5: '5\t)\t“)”：出栈到“(”，弃去这对括号\t#\tab+' },
    { name: "this program's, by Shift+F10 and its access key", open: 'Shift+F10', choose: 'b', entry: 2, method: '（本程序）', row5: '5\t)\t优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”\t#\tab+' },
    { name: "the textbook's, by the menu key and arrows", open: 'ContextMenu', choose: 'arrows', entry: 3, method: '（教科书算法）', row5: '5\t)\t“)”：出栈到“(”，弃去这对括号\t#\tab+' },
  ];
  for (const c of copies) {
    test(`copies ${c.name}, as text and HTML`, async ({ form }) => {
      test.skip(c.open === 'ContextMenu' && !!form.lacks('menuKey'), form.lacks('menuKey'));
      await convertText(form, '(a+b)*c');
      if (c.open === 'mouse') {
        await form.click('#TH', { button: 'right' });
      } else {
        await form.focus('#TH');
        await form.press(c.open);
      }
      await settles(() => form.visible('#menu')).toBe(true);
      expect(await menuEntries(form)).toEqual([
        ['复制(C)', 'true'],
        ['全选(A)', 'false'],
        ['复制步骤表（本程序）(B)', 'false'],
        ['复制步骤表（教科书算法）(J)', 'false'],
        ['逐步演示(Z)', 'false'],
      ]);
      const entry = c.entry === 3 ? 'menu-copy-textbook-steps' : 'menu-copy-program-steps';
      if (c.choose === 'click') {
        await form.click(`#${entry}`);
      } else if (c.choose === 'arrows') {
        expect(await form.focused()).toBe('menu-select-all'); // the first enabled entry
        for (let at = 1; at < c.entry; ++at) await form.press('ArrowDown');
        expect(await form.focused()).toBe(entry);
        await form.press('Enter');
      } else {
        await form.press(c.choose);
      }
      await settles(() => form.visible('#menu')).toBe(false);
      expect(await form.focused()).toBe('TH');

      const { plain, html } = await copied(form);
      expect(await form.text('#message')).toBe('');
      const lines = plain.split(/\r?\n/);
      expect(lines[0]).toBe(`中缀表达式 (a+b)*c 的转换步骤${c.method}`);
      expect(lines[1]).toBe('步骤\t读入\t动作\t运算符栈\t输出');
      expect(lines[6]).toBe(c.row5);
      expect(html).toContain(`<caption>中缀表达式 (a+b)*c 的转换步骤${c.method}</caption>`);
      expect(html).toContain('sdnum="2052;0;@"');
      expect(html.match(/<tr>/g).length).toBe(1 + 8);
    });
  }

  test('copy and select all act on TH as its own menu would', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.click('#menu-select-all');
    expect(await form.evaluate(() => [TH.selectionStart, TH.selectionEnd])).toEqual([0, 5]);
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.click('#menu-copy');
    expect((await copied(form)).plain).toBe('ab+c*');
  });

  test('the caption keeps a lone surrogate by its code', async ({ form }) => {
    await convertText(form, 'a+\ud800');
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.press('b');
    await settles(async () => (await form.copied()).event !== null).toBe(true);
    const { plain } = await copied(form);
    expect(plain.split(/\r?\n/)[0]).toBe('中缀表达式 a+U+D800 的转换步骤（本程序）');
  });

  test('a hostile text is copied as text', async ({ form }) => {
    await convertText(form, '<img src=x onerror=alert(1)>');
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.press('j');
    await settles(async () => (await form.copied()).event !== null).toBe(true);
    const { html } = await copied(form);
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt;');
    expect(html).not.toContain('<img');
  });
});

// The clipboard refused both ways, as a frame without the clipboard
// permission, a policy or an old engine refuses it, until the test allows
// it again.
const refusingClipboard = `(() => {
  window.clipboardRefused = true;
  const execCommand = document.execCommand.bind(document);
  document.execCommand = (command, ...rest) => (command === 'copy' && window.clipboardRefused ? false : execCommand(command, ...rest));
  const clipboard = navigator.clipboard;
  if (!clipboard) return;
  for (const name of ['write', 'writeText']) {
    const original = clipboard[name] && clipboard[name].bind(clipboard);
    if (!original) continue;
    clipboard[name] = (...args) =>
      window.clipboardRefused ? Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError')) : original(...args);
  }
})();`;

test.describe('a copy the browser refuses', () => {
  test.use({ url: pathToFileURL(pageWithScriptFirst('clipboard-refused', refusingClipboard)).href });

  const heard = (form) => form.evaluate(() => document.getElementById('announcement').textContent.replace(/\u00a0$/, ''));
  const notice = (form) => form.evaluate(() => Module.copyFailureNotice());

  test('says so in message and to a screen reader, changes nothing else, and goes with the next copy or conversion', async ({ form }) => {
    const { message, reason, announcement } = await notice(form);
    expect(message).toContain('复制');
    await convertText(form, 'a b');
    await settles(() => heard(form)).toContain('输入错误！！');
    for (const entry of ['#menu-copy-program-steps', '#menu-copy-textbook-steps']) {
      await form.click('#TH', { button: 'right' });
      await settles(() => form.visible('#menu')).toBe(true);
      await form.click(entry);
      await settles(() => form.text('#message')).toBe(message);
      await settles(() => heard(form)).toBe(announcement);
      expect(await form.text('#message-description')).toBe(reason.plainText);
      expect(await form.value('#TH')).toBe('b');
      expect(await form.value('#TZ')).toBe('');
    }
    await form.hover('#message');
    await settles(() => form.text('#tooltip')).toBe(reason.plainText);

    // Allowed again: the next copy lands, and the conversion's message is back.
    await form.evaluate(() => (window.clipboardRefused = false));
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.click('#menu-copy-program-steps');
    await settles(async () => (await form.copied()).event !== null).toBe(true);
    expect(await form.text('#message')).toBe('输入错误！！');
    expect(await form.text('#message-description')).toBe('第 2 个字符“空格”不是字母、数字或运算符');

    // Refused again, then a conversion takes the sentence away.
    await form.evaluate(() => (window.clipboardRefused = true));
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.click('#menu-copy-program-steps');
    await settles(() => form.text('#message')).toBe(message);
    await convertText(form, 'a+b');
    await settles(() => form.value('#TH')).toBe('ab+');
    expect(await form.text('#message')).toBe('');
  });

  test('copying the selection says so too', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.click('#menu-select-all');
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    await form.click('#menu-copy');
    await settles(() => form.text('#message')).toBe((await notice(form)).message);
    expect(await form.value('#TH')).toBe('ab+c*');
  });
});

test.describe('layout', () => {
  // 800 centres Form1 on a half pixel, which the page must round away; at
  // 605, exactly Form1's width, it shows whole, unscaled.
  const desktops = [
    { width: 800, height: 400, deviceScaleFactor: 1 },
    { width: 800, height: 400, deviceScaleFactor: 2 },
    { width: 605, height: 400, deviceScaleFactor: 1 },
    { width: 1024, height: 768, deviceScaleFactor: 1 },
  ];
  for (const view of desktops) {
    const { deviceScaleFactor } = view;
    test.describe(`at ${view.width} × ${view.height}, device pixel ratio ${deviceScaleFactor}`, () => {
      test.use({ view });

      test('every control sits at its place, the picture at its own size', async ({ form }) => {
        expect(await form.evaluate(() => window.devicePixelRatio)).toBe(deviceScaleFactor);
        const places = await form.evaluate(() => {
          const setup = Module.pageSetup();
          const form1 = document.getElementById('Form1').getBoundingClientRect();
          const place = (id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return { left: r.left - form1.left, top: r.top - form1.top, width: r.width, height: r.height };
          };
          return {
            expected: { TZ: setup.TZ, TH: setup.TH, Crun: setup.Crun, message: setup.message,
                        Form1: { width: setup.Form1.width, height: setup.Form1.height } },
            actual: { TZ: place('TZ'), TH: place('TH'), Crun: place('Crun'), message: place('message'),
                      Form1: { width: form1.width, height: form1.height } },
            picture: `${setup.backgroundWidth}px ${setup.backgroundHeight}px`,
            drawn: getComputedStyle(document.getElementById('Form1')).backgroundSize,
            font: getComputedStyle(document.getElementById('TZ')).fontSize,
            fontFamily: getComputedStyle(document.getElementById('TZ')).fontFamily,
            colour: getComputedStyle(document.getElementById('message')).color,
            ground: getComputedStyle(document.getElementById('message')).backgroundColor,
          };
        });
        expect(places.actual).toEqual(places.expected);
        expect(places.drawn).toBe(places.picture);
        expect(places.font).toBe('19px');
        // Engines differ in which names they quote.
        expect(places.fontFamily.split(',').map((face) => face.trim().replace(/^"|"$/g, ''))).toEqual(
          ['宋体', 'SimSun', 'Songti SC', 'AR PL UMing CN', 'Noto Serif CJK SC', 'serif']);
        expect(places.colour).toBe('rgb(255, 0, 0)');
        expect(places.ground).toBe('rgba(0, 0, 0, 0)');
        expect(await form.visible('#TZ-caption')).toBe(false);
        expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
      });

      test('the picture drawn is the one for this density', async ({ form }) => {
        // The screenshot of the top-left corner against both pictures,
        // scaled as the browser would: it must match its own one best.
        // Once the picture is decoded and painted.
        await form.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        await form.wait(200);
        const shot = (await form.screenshot()).toString('base64');
        const distances = await form.evaluate(async (shot) => {
          const style = getComputedStyle(document.getElementById('Form1'));
          const form1 = document.getElementById('Form1').getBoundingClientRect();
          const load = (src) =>
            new Promise((resolve, reject) => {
              const image = new Image();
              image.onload = () => resolve(image);
              image.onerror = reject;
              image.src = src;
            });
          const url = (name) => style.getPropertyValue(name).trim().replace(/^url\("?|"?\)$/g, '');
          const ratio = window.devicePixelRatio;
          // Left of the boxes, where the captions are drawn.
          const region = { x: 40, y: 30, width: 200, height: 120 };
          const pixels = (image, scale, origin) => {
            const canvas = document.createElement('canvas');
            canvas.width = region.width * ratio;
            canvas.height = region.height * ratio;
            const context = canvas.getContext('2d');
            context.drawImage(image, -(origin.x + region.x) * ratio, -(origin.y + region.y) * ratio,
                              image.width * scale, image.height * scale);
            return context.getImageData(0, 0, canvas.width, canvas.height).data;
          };
          const screen = await load(`data:image/png;base64,${shot}`);
          // An engine may place the picture a device pixel away from where
          // it reports Form1: each picture is taken at its best alignment.
          const shifts = [-2, -1, 0, 1, 2].flatMap((dx) => [-2, -1, 0, 1, 2].map((dy) => ({ dx, dy })));
          const seenAt = shifts.map(({ dx, dy }) => pixels(screen, 1, { x: form1.left + dx / ratio, y: form1.top + dy / ratio }));
          const distance = (data) =>
            Math.min(...seenAt.map((seen) => {
              let sum = 0;
              for (let i = 0; i < data.length; ++i) sum += Math.abs(data[i] - seen[i]);
              return sum / data.length;
            }));
          const oneX = await load(url('--picture'));
          const twoX = await load(url('--picture-2x'));
          return { oneX: distance(pixels(oneX, ratio, { x: 0, y: 0 })), twoX: distance(pixels(twoX, ratio / 2, { x: 0, y: 0 })) };
        }, shot);
        if (deviceScaleFactor === 1) expect(distances.oneX).toBeLessThan(distances.twoX);
        else expect(distances.twoX).toBeLessThan(distances.oneX);
      });
    });
  }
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

test.describe('the page itself', () => {
  test('keeps nothing and allows only its own scripts', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    const kept = await form.evaluate(() => ({
      cookies: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
    }));
    expect(kept).toEqual({ cookies: '', local: 0, session: 0 });
    const csp = await form.attribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    expect(csp).toMatch(/^default-src 'none'; script-src ('sha256-[^']+' )+'wasm-unsafe-eval'; style-src 'sha256-[^']+'; img-src data:/);
    expect(csp).not.toContain('unsafe-inline');
    expect(csp).not.toContain("'unsafe-eval'");
  });

  test('the heap does not grow over many conversions and copies', async ({ form }) => {
    const grown = await form.evaluate(() => {
      const text = 'x1+y2*(z3-4)/w5%6-a*b+c/d'.repeat(8);
      const round = () => {
        for (let i = 0; i < 500; ++i) {
          Module.convertAction(text);
          Module.convertShown(text);
          Module.explainConversion(text);
          Module.copyStepTable(text, i % 2 === 1, false);
        }
      };
      round();
      const heap = Module.HEAP8.length;
      for (let i = 0; i < 5; ++i) round();
      return Module.HEAP8.length - heap;
    });
    expect(grown).toBe(0);
  });

  test('has no serious or critical accessibility violation, with the tooltip and the menu open', async ({ form }) => {
    expect(await form.seriousViolations()).toEqual([]);
    await convertText(form, 'a b');
    await form.hover('#TH');
    await settles(() => form.visible('#tooltip')).toBe(true);
    expect(await form.seriousViolations()).toEqual([]);
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    expect(await form.seriousViolations()).toEqual([]);
  });
});

// The walk through the last conversion's steps, opened from TH's menu.
test.describe('the walk through the steps', () => {
  const heard = (form) => form.evaluate(() => document.getElementById('announcement').textContent.replace(/\u00a0$/, ''));
  const stepOf = (form, text, number) =>
    form.evaluate(([text, number]) => {
      // The module keeps one walk, the page's: opened afresh over the text
      // the page walks, it says the same.
      const steps = Module.openWalk(text).steps;
      const step = Module.walkStep(number);
      return { steps, ...step };
    }, [text, number]);
  const shown = (form) =>
    form.evaluate(() => {
      const text = (id) => document.getElementById(id).textContent;
      const stack = (column) => Array.from(document.querySelectorAll(`#walk-${column} .walk-stack > div`), (li) => li.textContent);
      return {
        read: text('walk-read'), position: text('walk-position'), note: text('walk-note'),
        program: stack('program'), textbook: stack('textbook'),
        timeline: Number(document.getElementById('walk-timeline').value),
        valueText: document.getElementById('walk-timeline').getAttribute('aria-valuetext'),
      };
    });

  async function openWalk(form, text, how = 'mouse') {
    await convertText(form, text);
    if (how === 'keyboard') {
      await form.focus('#TH');
      await form.press('Shift+F10');
    } else {
      await form.click('#TH', { button: 'right' });
    }
    await settles(() => form.visible('#menu')).toBe(true);
    expect(await form.attribute('#menu-walk-steps', 'aria-disabled')).toBe('false');
    if (how === 'keyboard') await form.press('z');
    else await form.click('#menu-walk-steps');
    await settles(() => form.visible('#walk')).toBe(true);
  }

  test('is offered only after a conversion, and opens at step 1 with the focus in it', async ({ form }) => {
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    expect(await form.text('#menu-walk-steps')).toBe('逐步演示(Z)');
    expect(await form.attribute('#menu-walk-steps', 'aria-disabled')).toBe('true');
    await form.press('Escape');
    await openWalk(form, 'a-b+c', 'keyboard');
    expect(await form.evaluate(() => document.getElementById('walk').contains(document.activeElement))).toBe(true);
    expect(await form.attribute('#walk', 'aria-label')).toBe('逐步演示');
    expect(await shown(form)).toEqual({
      read: 'a', position: '转换 第 1 / 6 步', note: '', program: ['#'], textbook: ['#'], timeline: 1,
      valueText: '转换 第 1 步，共 6 步',
    });
    const expected = await stepOf(form, 'a-b+c', 1);
    await settles(() => heard(form)).toBe(expected.announcement);
  });

  test('moves by the arrows, Home and End wherever the focus is, and by its buttons', async ({ form }) => {
    await openWalk(form, 'a-b+c');
    const moves = [
      ['#walk-timeline', 'ArrowRight', 2], ['#walk-timeline', 'End', 11], ['#walk-next', 'ArrowLeft', 10],
      ['#walk-play', 'Home', 1], ['#walk-close', 'ArrowRight', 2],
    ];
    for (const [focus, key, number] of moves) {
      await form.focus(focus);
      await form.press(key);
      await settles(async () => (await shown(form)).timeline, `${key} on ${focus}`).toBe(number);
    }
    await form.click('#walk-next');
    await form.click('#walk-next');
    const at4 = await shown(form);
    expect(at4).toMatchObject({ read: '+', position: '转换 第 4 / 6 步', program: ['#', '-', '+'], textbook: ['#', '+'] });
    expect(at4.note).toMatch(/^第 4 步：“\+”与栈顶“-”同级/);
    await settles(() => heard(form)).toMatch(/^第 4 步，读入 \+。本程序：优先级不低于栈顶，“\+”入栈；运算符栈 #-\+；输出 ab。教科书算法：/);
    await form.click('#walk-previous');
    await settles(async () => (await shown(form)).timeline).toBe(3);
    // The parting step is marked under the timeline.
    expect(await form.visible('#walk-mark')).toBe(true);
  });

  test('the timeline is dragged or clicked to any step', async ({ form }) => {
    await openWalk(form, '(a+b)*c');
    const track = await form.box('#walk-timeline');
    const y = track.y + track.height / 2;
    await form.drag({ x: track.x + 8, y }, { x: track.x + track.width - 2, y });
    // The conversion's 8 steps, then the reading's 5.
    await settles(async () => (await shown(form)).timeline).toBe(13);
    await form.mouseClick(track.x + 8, y);
    await settles(async () => (await shown(form)).timeline).toBe(1);
  });

  test('plays a step at a time, pauses, and stops at the end', async ({ form }) => {
    await openWalk(form, '(a+b)*c');
    await form.click('#walk-play');
    expect(await form.text('#walk-play')).toBe('暂停');
    await settles(async () => (await shown(form)).timeline >= 2).toBe(true);
    await form.click('#walk-play');
    expect(await form.text('#walk-play')).toBe('播放');
    const paused = (await shown(form)).timeline;
    await form.wait(1500);
    expect((await shown(form)).timeline).toBe(paused);
    await form.focus('#walk-next');
    await form.press('End');
    await form.click('#walk-play'); // from the end, again from the start
    expect((await shown(form)).timeline).toBeLessThan(3);
    expect(await form.text('#walk-play')).toBe('暂停');
    await form.focus('#walk-next');
    await form.press('ArrowLeft'); // any other move stops it
    expect(await form.text('#walk-play')).toBe('播放');
    const stopped = (await shown(form)).timeline;
    await form.wait(1500);
    expect((await shown(form)).timeline).toBe(stopped);
  });

  test('Esc closes it and gives the focus back to TH; a new conversion starts it again', async ({ form }) => {
    await openWalk(form, 'a-b+c');
    await form.focus('#walk-timeline');
    await form.press('End'); // reading the forms back
    expect(await form.visible('#walk-program .walk-form')).toBe(true);
    await convertText(form, 'a b');
    // The new conversion's first step, this program's steps alone; what is
    // heard is the conversion.
    expect(await shown(form)).toMatchObject({ read: 'a', position: '转换 第 1 / 4 步', textbook: [] });
    // The textbook's column says why it has nothing to show.
    expect(await form.text('#walk-textbook .walk-action')).toBe('含非法字符，教科书算法不比较');
    expect(await form.visible('#walk-program .walk-form')).toBe(false);
    await settles(() => heard(form)).toContain('输入错误！！');
    await form.focus('#walk-next');
    await form.press('ArrowRight');
    await settles(async () => (await shown(form)).note).toBe('第 2 个字符“空格”不是字母、数字或运算符');
    await form.press('Escape');
    await settles(() => form.visible('#walk')).toBe(false);
    expect(await form.focused()).toBe('TH');
    expect(await form.visible('#tooltip')).toBe(false);
    // Reopened, then a conversion of nothing closes it.
    await openWalk(form, 'a+b');
    await form.evaluate(() => (document.getElementById('TZ').value = ''));
    await form.click('#Crun');
    await settles(() => form.visible('#walk')).toBe(false);
  });

  test('reads both forms back after the conversion, heard step by step', async ({ form }) => {
    await openWalk(form, '9-3+2');
    // The timeline marks where the reading begins, right of the parting.
    expect(await form.visible('#walk-reading-mark')).toBe(true);
    const parting = await form.box('#walk-mark');
    expect((await form.box('#walk-reading-mark')).x).toBeGreaterThanOrEqual(parting.x + parting.width - 1);
    const forms = () =>
      form.evaluate(() =>
        ['program', 'textbook'].map((column) => document.querySelector(`#walk-${column} .walk-form`).textContent));
    await form.focus('#walk-timeline');
    for (let i = 0; i < 6; ++i) await form.press('ArrowRight');
    expect(await shown(form)).toMatchObject({
      position: '读回 第 1 / 5 步', program: ['9'], textbook: ['9'], valueText: '读回 第 1 步，共 5 步',
    });
    expect(await form.visible('#walk-read')).toBe(false);
    expect(await forms()).toEqual(['932+-', '93-2+']);
    expect(await form.text('#walk-program .walk-form-read')).toBe('9');
    await form.press('ArrowRight');
    await form.press('ArrowRight');
    await form.press('ArrowRight');
    const fourth = await stepOf(form, '9-3+2', 10);
    await settles(() => heard(form)).toBe(fourth.announcement);
    expect(fourth.announcement).toMatch(/^读回第 4 步。本程序，读入 \+：弹出 3 和 2，压入 3\+2；栈顶 3\+2 = 5。/);
    expect(await shown(form)).toMatchObject({ program: ['9', '3+2 = 5'], textbook: ['9-3 = 6', '2'] });
    const last = await stepOf(form, '9-3+2', 11);
    await form.press('End');
    await form.press('ArrowLeft');
    expect(await form.attribute('#walk-program .walk-stack', 'aria-label')).toBe('运算数栈 2 项，栈顶 3+2 = 5');
    await form.press('End');
    expect(await shown(form)).toMatchObject({
      position: '读回 第 5 / 5 步', note: '本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3',
    });
    expect(await form.text('#walk-program .walk-output')).toBe('本程序 9-(3+2)，值为 4');
    await settles(() => heard(form)).toBe(last.announcement);
    expect(last.announcement).toContain('读回：本程序 9-(3+2)，值为 4；教科书算法 9-3+2，值为 8。本程序：- 的右边是 3+2');
    // Home: back across the boundary, the operator stacks again.
    await form.press('Home');
    expect(await shown(form)).toMatchObject({ read: '9', program: ['#'] });
    expect(await form.visible('#walk-program .walk-form')).toBe(false);
  });

  test('draws both trees at the last step, the difference marked, each a picture reached by Shift+Tab', async ({ form }) => {
    await openWalk(form, '9-3+2');
    await form.focus('#walk-timeline');
    await form.press('End');
    const trees = (column) =>
      form.evaluate((column) => {
        const trees = document.querySelector(`#walk-${column} .walk-trees`);
        const place = trees.getBoundingClientRect();
        const shapes = Array.from(trees.querySelectorAll('g'), (g) => {
          const b = g.getBoundingClientRect();
          return { label: g.textContent, marked: g.classList.contains('marked'), left: b.left, top: b.top, right: b.right, bottom: b.bottom };
        });
        return {
          shown: !trees.hidden && place.width > 0, stackShown: !document.querySelector(`#walk-${column} .walk-stack`).hidden,
          name: trees.getAttribute('aria-label'),
          description: document.getElementById(trees.getAttribute('aria-describedby')).textContent,
          lines: trees.querySelectorAll('line').length, outlined: trees.querySelectorAll('.tree-outline').length,
          place: { left: place.left, top: place.top, right: place.right, bottom: place.bottom }, shapes,
        };
      }, column);
    const difference = '本程序：- 的右边是 3+2；教科书算法：+ 的左边是 9-3';
    for (const [column, name, labels, marked] of [
      ['program', '表达式树 9-(3+2) = 4', ['-', '9', '+', '3', '2'], '+'],
      ['textbook', '表达式树 9-3+2 = 8', ['+', '-', '9', '3', '2'], '-'],
    ]) {
      const drawn = await trees(column);
      expect(drawn).toMatchObject({ shown: true, stackShown: false, name, description: difference, lines: 4, outlined: 1 });
      expect(drawn.shapes.map((s) => s.label)).toEqual(labels);
      expect(drawn.shapes.filter((s) => s.marked).map((s) => s.label)).toEqual([marked]);
      // Inside its place, no two nodes overlapping.
      for (const [i, a] of drawn.shapes.entries()) {
        expect(a.left).toBeGreaterThanOrEqual(drawn.place.left);
        expect(a.right).toBeLessThanOrEqual(drawn.place.right);
        expect(a.bottom).toBeLessThanOrEqual(drawn.place.bottom);
        for (const b of drawn.shapes.slice(0, i))
          expect(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top, `${a.label} ${b.label}`).toBe(true);
      }
    }
    expect(await form.seriousViolations()).toEqual([]);
    // By the keyboard: each tree above the timeline, then away from the end
    // the focus goes back to the timeline.
    await form.focus('#walk-timeline');
    await form.press('Shift+Tab');
    expect(await form.evaluate(() => document.activeElement.closest('.walk-column')?.id)).toBe('walk-textbook');
    await form.press('Shift+Tab');
    expect(await form.evaluate(() => document.activeElement.getAttribute('aria-label'))).toBe('表达式树 9-(3+2) = 4');
    await form.press('ArrowLeft');
    expect((await trees('program')).shown).toBe(false);
    expect(await form.evaluate(() => document.activeElement.id)).toBe('walk-timeline');
  });

  for (const c of [
    { input: '(a+b)*c', program: '表达式树 (a+b)*c', textbook: '表达式树 (a+b)*c', marked: 0, cut: false },
    { input: 'a+(b)', program: '表达式树 2 棵：a、b', textbook: '表达式树 a+b', marked: 1, cut: false },
    { input: '1-2+3-4+5', program: '表达式树 1-(2+(3-(4+5))) = 5', textbook: '表达式树 1-2+3-4+5 = 3', marked: 2, cut: true },
  ]) {
    test(`draws both trees of ${c.input} as the module places them`, async ({ form }) => {
      await openWalk(form, c.input);
      await form.focus('#walk-timeline');
      await form.press('End');
      const drawn = await form.evaluate(() =>
        ['program', 'textbook'].map((column) => {
          const trees = document.querySelector(`#walk-${column} .walk-trees`);
          return {
            name: trees.getAttribute('aria-label'), marked: trees.querySelectorAll('g.marked').length,
            cut: trees.querySelectorAll('g.tree-cut').length > 0,
          };
        }));
      expect(drawn[0].name).toBe(c.program);
      expect(drawn[1].name).toBe(c.textbook);
      expect(drawn[0].marked + drawn[1].marked).toBe(c.marked);
      expect(drawn[0].cut).toBe(c.cut);
    });
  }

  test('a textbook with no form to read back says so, and shows none', async ({ form }) => {
    await openWalk(form, '9-3+2');
    await form.focus('#walk-timeline');
    await form.press('End'); // both forms read back, the textbook's shown
    await convertText(form, 'a*(b+c');
    await form.focus('#walk-timeline');
    await form.press('End');
    expect((await shown(form)).position).toBe('读回 第 4 / 4 步');
    expect(await form.text('#walk-textbook .walk-action')).toBe('教科书算法没有得出后缀式，无从读回');
    expect(await form.text('#walk-textbook .walk-form')).toBe('');
    expect(await form.text('#walk-program .walk-form')).toBe('abc+');
  });

  test('下一步 pressed to the last step leaves the keys working', async ({ form }) => {
    await openWalk(form, 'a+b');
    await form.focus('#walk-next');
    for (let i = 0; i < 8; ++i) await form.press('Enter');
    expect((await shown(form)).position).toBe('读回 第 3 / 3 步');
    expect(await form.focused()).toBe('walk-timeline');
    await form.press('Home');
    await settles(async () => (await shown(form)).timeline).toBe(1);
    await form.press('Escape');
    await settles(() => form.visible('#walk')).toBe(false);
    expect(await form.focused()).toBe('TH');
  });

  test('covers no control, scrolls nothing sideways, and has no serious accessibility violation', async ({ form }) => {
    await openWalk(form, 'x1+y2*(z3-4)/w5%6');
    const walk = await form.box('#walk');
    for (const control of ['#TZ', '#TH', '#Crun', '#message']) {
      const c = await form.box(control);
      expect(walk.y >= c.y + c.height || c.x >= walk.x + walk.width || c.x + c.width <= walk.x, control).toBe(true);
    }
    expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
    expect(await form.seriousViolations()).toEqual([]);
  });

  test.describe('zoomed to 200 %', () => {
    // A 1280-pixel screen at 200 %: 640 CSS pixels.
    test.use({ view: { width: 640, height: 360, deviceScaleFactor: 2, touch: false } });

    test('nothing overlaps and nothing scrolls sideways', async ({ form }) => {
      await openWalk(form, 'a-b+c');
      await form.focus('#walk-timeline');
      await form.press('ArrowRight');
      expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
      const parts = ['#walk-text', '#walk-program .walk-heading', '#walk-program .walk-action', '#walk-program .walk-stack',
        '#walk-program .walk-output', '#walk-textbook .walk-heading', '#walk-textbook .walk-action',
        '#walk-textbook .walk-stack', '#walk-textbook .walk-output', '#walk-timeline', '#walk-previous', '#walk-play',
        '#walk-next', '#walk-position', '#walk-close'];
      const boxes = await Promise.all(parts.map((p) => form.box(p)));
      const apart = (a, b) => a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5 || a.y + a.height <= b.y + 0.5 ||
        b.y + b.height <= a.y + 0.5;
      for (let i = 0; i < parts.length; ++i)
        for (let j = i + 1; j < parts.length; ++j) expect(apart(boxes[i], boxes[j]), `${parts[i]} and ${parts[j]}`).toBe(true);
    });
  });

  test.describe('in forced colours', () => {
    test.use({ view: { width: 1024, height: 768, deviceScaleFactor: 1, touch: false, forcedColors: true } });

    test("draws the trees in the system's colours", async ({ form }) => {
      await openWalk(form, '9-3+2');
      await form.focus('#walk-timeline');
      await form.press('End');
      const colours = await form.evaluate(() => {
        const probe = document.createElement('span');
        document.body.append(probe);
        const system = (name) => {
          probe.style.color = name;
          return getComputedStyle(probe).color;
        };
        const trees = document.querySelector('#walk-program .walk-trees');
        const style = (selector, property) => getComputedStyle(trees.querySelector(selector))[property];
        return {
          text: system('CanvasText'), canvas: system('Canvas'), highlight: system('Highlight'),
          line: style('line', 'stroke'), node: style('g:not(.marked) ellipse', 'stroke'),
          label: style('g:not(.marked) text', 'fill'), fill: style('g:not(.marked) ellipse', 'fill'),
          marked: style('g.marked ellipse', 'fill'),
        };
      });
      expect(colours).toMatchObject({
        line: colours.text, node: colours.text, label: colours.text, fill: colours.canvas, marked: colours.highlight,
      });
    });
  });

  test.describe('on a phone', () => {
    test.use({ view: { width: 360, height: 640, deviceScaleFactor: 2, touch: true } });

    test('draws each tree across its own column at the last step, its nodes large enough to read', async ({ form }) => {
      await convertText(form, '9-3+2');
      await form.longPress('#TH');
      await settles(() => form.visible('#menu')).toBe(true);
      await form.tap('#menu-walk-steps');
      await settles(() => form.visible('#walk')).toBe(true);
      await form.focus('#walk-timeline');
      await form.press('End');
      const screen = await form.evaluate(() => window.innerWidth);
      for (const column of ['program', 'textbook']) {
        const trees = await form.box(`#walk-${column} .walk-trees`);
        const place = await form.box(`#walk-${column}`);
        expect(trees.width, column).toBeGreaterThan(0);
        expect(trees.x, column).toBeGreaterThanOrEqual(place.x - 1);
        expect(trees.x + trees.width, column).toBeLessThanOrEqual(Math.min(place.x + place.width, screen) + 1);
        const node = await form.box(`#walk-${column} .walk-trees ellipse`);
        expect(node.width, column).toBeGreaterThanOrEqual(24);
      }
      expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
    });

    test('takes the width below the form, in view whole, its moves in one row for a thumb', async ({ form }, testInfo) => {
      await convertText(form, 'a-b+c');
      await form.longPress('#TH');
      await settles(() => form.visible('#menu')).toBe(true);
      await form.tap('#menu-walk-steps');
      await settles(() => form.visible('#walk')).toBe(true);
      // Brought into view on opening: the marked text, both stacks, the
      // timeline and the moves on the screen together, as a learner needs
      // them to press 下一步 and watch.
      const screen = await form.evaluate(() => window.innerHeight);
      await settles(async () => (await form.box('#walk-next')).y + (await form.box('#walk-next')).height <= screen).toBe(true);
      for (const part of ['#walk-read', '#walk-program .walk-stack', '#walk-textbook .walk-stack', '#walk-timeline',
        '#walk-previous', '#walk-play', '#walk-next']) {
        const b = await form.box(part);
        expect(b.y, part).toBeGreaterThanOrEqual(0);
        expect(b.y + b.height, part).toBeLessThanOrEqual(screen);
      }
      await form.tap('#walk-next');
      await settles(async () => (await shown(form)).timeline).toBe(2);
      const walk = await form.box('#walk');
      const form1 = await form.box('#Form1');
      expect(walk.y).toBeGreaterThanOrEqual(form1.y + form1.height);
      expect(walk.width).toBeGreaterThanOrEqual(form1.width - 1);
      const moves = await Promise.all(['#walk-previous', '#walk-play', '#walk-next'].map((b) => form.box(b)));
      for (const m of moves) expect(Math.abs(m.y - moves[0].y)).toBeLessThan(1); // one row
      for (const button of ['#walk-previous', '#walk-play', '#walk-next', '#walk-close']) {
        const b = await form.box(button);
        expect(b.width, button).toBeGreaterThanOrEqual(44);
        expect(b.height, button).toBeGreaterThanOrEqual(44);
      }
      expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
      expect(await form.seriousViolations()).toEqual([]);
      writeFileSync(testInfo.outputPath('walk-phone.png'), await form.screenshot());
    });
  });
});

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

test.describe('where the browser lacks something', () => {
  // Without WebAssembly (Safari before 16 under this policy, iOS Lockdown
  // Mode), the page says so in one line.
  test.describe('without WebAssembly', () => {
    test.use({
      url: pathToFileURL(pageWithScriptFirst('no-webassembly', 'delete window.WebAssembly;')).href,
      // The module's own start fails, as it must; the page then says so.
      tolerated: /no native wasm support|WebAssembly is not defined|Script error/,
    });

    test('says so and offers no conversion', async ({ form }) => {
      expect(await form.text('#no-webassembly')).toBe('这个浏览器不能运行 WebAssembly（或已将其关闭），本页无法转换。');
      expect(await form.visible('#no-webassembly')).toBe(true);
      expect(await form.evaluate(() => document.getElementById('Crun').disabled)).toBe(true);
    });
  });

  // A browser that has WebAssembly but does not let the page compile it
  // (a policy without 'wasm-unsafe-eval'): the module starts after the
  // first frame, and the page says so then.
  test.describe('where the module may not be compiled', () => {
    test.use({
      url: pathToFileURL(pageWithScriptFirst('no-compiling',
        "WebAssembly.Module = function () { throw new WebAssembly.CompileError('refused'); };")).href,
      // The module's own start reports the refusal, as it must.
      tolerated: /failed to compile wasm module: CompileError: refused/,
    });

    test('says so and offers no conversion', async ({ form }) => {
      await settles(() => form.visible('#no-webassembly')).toBe(true);
      expect(await form.text('#no-webassembly')).toBe('这个浏览器不能运行 WebAssembly（或已将其关闭），本页无法转换。');
      expect(await form.evaluate(() => document.getElementById('Crun').disabled)).toBe(true);
    });
  });

  // Uint8Array.fromBase64 is new; elsewhere the page decodes the module
  // itself.
  test.describe('without Uint8Array.fromBase64', () => {
    test.use({ url: pathToFileURL(pageWithScriptFirst('no-frombase64', 'delete Uint8Array.fromBase64;')).href });

    test('starts and converts all the same', async ({ form }) => {
      expect(await form.evaluate(() => typeof Uint8Array.fromBase64)).toBe('undefined');
      await convertText(form, '(a+b)*c');
      await settles(() => form.value('#TH')).toBe('ab+c*');
    });
  });
});
