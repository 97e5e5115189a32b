// The quiz's set on paper (复制试卷, P): HTML and text at once, the key
// withheld until the set is done, said in the note; and 复制成绩 as a
// spreadsheet's row.
import { pathToFileURL } from 'node:url';
import { test, expect, settles, heard } from './fixtures.mjs';
import { pagePath } from './engines.mjs';

// The last copy, both forms; where the system clipboard can be read, it
// holds the same text and HTML with the same body (the browser rewrites
// the document around it, and gives a table its tbody).
async function copiedAfter(form, copy) {
  await form.evaluate(() => (window.copiedData = null));
  await copy();
  await settles(async () => (await form.copied()).event !== null).toBe(true);
  const { event, system } = await form.copied();
  if (system) {
    expect(system.plain).toBe(event.plain);
    const body = (html) => {
      const tidy = html.replace(/<\/?tbody>/g, '');
      const end = Math.max(tidy.lastIndexOf('</p>') + '</p>'.length, tidy.lastIndexOf('</table>') + '</table>'.length);
      return tidy.slice(tidy.search(/<h1>|<table>/), end);
    };
    expect(body(system.html)).toBe(body(event.html));
  }
  return event;
}

test.describe('the quiz on paper', () => {
  test.use({ url: `${pathToFileURL(pagePath).href}#quiz=4242` });

  test('P and 复制试卷 copy the set, its key only once the set is done', async ({ form }) => {
    await settles(() => form.text('#quiz-question')).toMatch(/^q\*m\*l\+\(k-\(f\*j\)\) 按本程序转换/);
    expect(await form.text('#quiz-copy-sheet')).toBe('复制试卷');
    expect(await form.attribute('#quiz-copy-sheet', 'aria-keyshortcuts')).toBe('P');
    await form.focus('#quiz-option1');

    // Before anyone answers: the ten questions, the key withheld, and the
    // question still waiting.
    const before = await copiedAfter(form, () => form.press('p'));
    expect(before.plain).toMatch(/^题组 4242（出题 2）\n\n1\. q\*m\*l\+\(k-\(f\*j\)\) 按本程序转换/);
    expect(before.plain).toContain('\n10. ');
    expect(before.plain).toContain('答案：做完这一组后再复制');
    expect(before.plain).not.toContain('答案：C');
    expect(before.html).toContain('<h1>题组 4242（出题 2）</h1>');
    expect(before.html).not.toContain('<h2>答案</h2>');
    await settles(() => form.text('#quiz-note')).toBe('试卷已复制');
    await settles(() => heard(form)).toBe('试卷已复制');
    expect(await form.attribute('#quiz-option3', 'data-mark')).toBeNull();
    expect(await form.value('#TZ')).toBe('');

    // Nine skipped, the tenth waiting: still without its key, by the button.
    for (let question = 1; question <= 9; ++question) {
      await form.press('ArrowRight');
      await form.press('ArrowRight');
    }
    await settles(() => form.text('#walk-position')).toMatch(/^测验 第 10 \/ 10 题/);
    const waiting = await copiedAfter(form, () => form.click('#quiz-copy-sheet'));
    expect(waiting.plain).toBe(before.plain);

    // The tenth answered: the key, each question's right letter and its
    // wrong options' mistakes.
    await form.focus('#quiz-option1');
    await form.press('a');
    await settles(() => form.text('#quiz-note')).toMatch(/^(对|不对)/);
    const done = await copiedAfter(form, () => form.press('p'));
    expect(done.plain).toMatch(/^题组 4242（出题 2）\n\n1\. /);
    expect(done.plain).toContain('答案：C');
    expect(done.plain).not.toContain('答案：做完这一组后再复制');
    expect(done.html).toContain('<h2>答案</h2>');
    await settles(() => form.text('#quiz-note')).toMatch(/\n试卷已复制$/);
  });

  test('复制成绩 copies the result as a spreadsheet\'s row, text and HTML', async ({ form }) => {
    await settles(() => form.text('#quiz-question')).toMatch(/^q\*m\*l\+\(k-\(f\*j\)\) 按本程序转换/);
    await form.focus('#quiz-option1');
    await form.press('a'); // two mistakes crossed
    await settles(() => form.text('#quiz-note')).toMatch(/^不对/);
    await form.press('ArrowRight');
    await form.press('ArrowRight'); // skipped
    await form.press('ArrowRight');
    await settles(() => form.text('#walk-position')).toMatch(/^测验 第 3 \/ 10 题/);
    const row = await copiedAfter(form, () => form.click('#quiz-copy-result'));
    const cells = row.plain.split('\t');
    expect(cells.slice(0, 6)).toEqual(['题组4242', '出题2', '按编号', '对0/10', cells[4], '2跳过']);
    expect(cells[4]).toMatch(/^1错（.+）$/);
    expect(cells.slice(6)).toEqual(['3未答', '4未答', '5未答', '6未答', '7未答', '8未答', '9未答', '10未答']);
    expect(row.html).toContain('<table><tr>');
    expect(row.html.match(/<td[ >]/g).length).toBe(cells.length);
    await settles(() => heard(form)).toBe('成绩已复制');
  });
});
