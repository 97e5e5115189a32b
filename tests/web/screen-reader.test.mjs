// What a screen reader hears of each outcome.
import { test, expect, units, convertText, settles } from './fixtures.mjs';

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
