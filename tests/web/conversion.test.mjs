// The form and its conversion: typing, clicking, the keyboard, the outcome
// in TH and message.
import { test, expect, units, convertText, settles } from './fixtures.mjs';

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
