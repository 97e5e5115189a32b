// TH's menu, the step tables it copies, and a copy the browser refuses.
import { pageWithScriptFirst } from './engines.mjs';
import { test, expect, convertText, settles } from './fixtures.mjs';
import { pathToFileURL } from 'node:url';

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
        // A new problem starts the practice with nothing converted.
        ['练习(L)', 'false'],
        ['测验(K)', 'false'],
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
        ['练习(L)', 'false'],
        ['测验(K)', 'false'],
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
