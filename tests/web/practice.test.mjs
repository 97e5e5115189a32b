// The practice: opened from TH's menu, done by the keyboard alone, each step
// graded and heard, a new problem typed into TZ, and on a phone every
// action on the screen with the learner's column.
import { test, expect, convertText, settles, heard } from './fixtures.mjs';

async function openPractice(form, text) {
  await convertText(form, text);
  await form.focus('#TH');
  await form.press('Shift+F10');
  await settles(() => form.visible('#menu')).toBe(true);
  await form.press('l');
  await settles(() => form.visible('#practice-output')).toBe(true);
}

// Each step's keys, then 下一步 by the arrow; the note after each.
async function practise(form, steps) {
  const notes = [];
  for (const keys of steps) {
    for (const key of keys) await form.press(key);
    await form.press('ArrowRight');
    notes.push(await form.text('#walk-note'));
  }
  return notes;
}

test.describe('the practice', () => {
  test('is offered in TH\'s menu, opens with the focus on its first action', async ({ form }) => {
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    expect(await form.text('#menu-practise')).toBe('练习(L)');
    expect(await form.attribute('#menu-practise', 'aria-disabled')).toBe('false');
    await form.press('Escape');
    await openPractice(form, 'a-b+c');
    expect(await form.focused()).toBe('practice-output');
    expect(await form.text('#walk-program-heading')).toBe('练习：教科书算法');
    expect(await form.visible('#walk-textbook')).toBe(false);
    expect(await form.attribute('#practice-tab', 'aria-selected')).toBe('true');
    await settles(() => heard(form)).toContain('练习，教科书算法。第 1 步：读入 a');
  });

  test('grades a right practice and a wrong one, heard step by step', async ({ form }) => {
    await openPractice(form, 'a-b+c');
    expect(await practise(form, ['s', 'r', 's', 'cr', 's', 'c'])).toEqual(['对', '对', '对', '对', '对', '对\n练习完成：对 6 / 6 步。按 D 读回刚得到的后缀式']);
    expect(await form.visible('#walk-textbook')).toBe(true);
    expect(await form.focused()).toBe('practice-new-problem');
    // This program's move where the textbook's is asked for.
    await form.press('j');
    const notes = await practise(form, ['s', 'r', 's', 'r']);
    expect(notes[3]).toBe('不对（同级不弹出）：“-”出栈，“+”入栈；栈应为 #+，输出应为 ab-（这一步本程序与教科书算法不同）');
    await settles(() => heard(form)).toContain('第 4 步不对（同级不弹出）：');
    expect(await form.text('#walk-program .walk-output')).toBe('输出：ab-');
    // The end left undone: its grade above the summary, heard before it.
    const grade = '不对：读完：全部出栈；栈应为 #，输出应为 ab-c+（这一步本程序与教科书算法不同）';
    expect((await practise(form, ['s', '']))[1]).toBe(`${grade}\n练习完成：对 4 / 6 步；第 4 步，读入 +：“-”出栈，“+”入栈（这一步本程序与教科书算法不同）；另有 1 步不对。没有看出误解：错的几步像是偶然失误。按 D 读回刚得到的后缀式`);
    await settles(() => heard(form)).toMatch(new RegExp(`^第 6 步${grade.replace(/[()+]/g, '\\$&')}。练习完成：对 4 / 6 步。`));
  });

  test('names a mistake made at each of its chances, and ends holding it', async ({ form }) => {
    await openPractice(form, 'a-b+c-d+e');
    const notes = await practise(form, ['s', 'r', 's', 'r', 's', 'r', 's', 'r', 's', 'c']);
    expect(notes.filter((note) => note.startsWith('不对（同级不弹出）：')).length).toBe(3);
    expect(notes[9]).toContain('可能的误解：同级不弹出（3 / 3 次）');
    await settles(() => heard(form)).toContain('可能的误解：同级不弹出（3 / 3 次）');
  });

  test('refuses what cannot be done and changes nothing; an action is taken back', async ({ form }) => {
    await openPractice(form, 'a+b');
    await form.press('c');
    expect(await form.text('#walk-note')).toBe('出栈 不能做：栈中只有栈底 #');
    await settles(() => heard(form)).toBe('出栈 不能做：栈中只有栈底 #');
    await form.press('s');
    expect(await form.text('#walk-program .walk-output')).toBe('输出：a');
    await form.press('Backspace');
    expect(await form.text('#walk-program .walk-output')).toBe('输出：（空）');
    // A text the textbook cannot convert whole is not practised; this
    // program's method can.
    await convertText(form, 'a+(b');
    await settles(() => form.text('#walk-note')).toContain('不能练习：教科书算法括号不配对');
    expect(await form.visible('#practice-output')).toBe(false);
    await form.focus('#practise-program');
    await form.press('b');
    await settles(() => form.visible('#practice-output')).toBe(true);
  });

  test('换一题 types a new problem into TZ and converts it; Ctrl+Z brings the text back', async ({ form }) => {
    await openPractice(form, 'a*b');
    await form.press('h');
    await settles(() => form.value('#TZ')).not.toBe('a*b');
    const problem = await form.value('#TZ');
    expect(problem.length).toBeGreaterThanOrEqual(5);
    expect(await form.value('#TH')).not.toBe('');
    expect(await form.text('#walk-read')).toBe(problem[0]);
    // Pressed, the button hands the focus to the new problem's first action.
    await form.focus('#practice-new-problem');
    await form.press('Enter');
    await settles(() => form.value('#TZ')).not.toBe(problem);
    expect(await form.focused()).toBe('practice-output');
    await form.focus('#TZ');
    await form.undo();
    await settles(() => form.value('#TZ')).toBe(problem);
    await form.undo();
    await settles(() => form.value('#TZ')).toBe('a*b');
  });

  test('Z and L switch between the walk and the practice; Esc closes it to TH', async ({ form }) => {
    await openPractice(form, 'a-b');
    await form.press('z');
    await settles(() => form.visible('#walk-timeline')).toBe(true);
    expect(await form.visible('#practice-output')).toBe(false);
    await form.press('l');
    await settles(() => form.visible('#practice-output')).toBe(true);
    // Laid out again, the timeline's marks stay away with the timeline.
    await form.evaluate(() => window.dispatchEvent(new Event('resize')));
    expect(await form.visible('#walk-reading-mark')).toBe(false);
    await form.press('Escape');
    await settles(() => form.focused()).toBe('TH');
    expect(await form.seriousViolations()).toEqual([]);
  });

  test.describe('on a phone', () => {
    test.use({ view: { width: 360, height: 640, deviceScaleFactor: 3, touch: true } });

    test('the marked text, the stack, the output and every action on the screen, each a thumb\'s size', async ({ form }) => {
      await openPractice(form, '1-2+3-4+5*6/(7-8)%9-1+2*3');
      const screen = await form.evaluate(() => window.innerHeight);
      for (const part of ['#walk-read', '#walk-program .walk-stack', '#walk-program .walk-output', '#practice-output',
        '#practice-push', '#practice-pop', '#practice-discard', '#walk-next']) {
        const b = await form.box(part);
        expect(b.y, part).toBeGreaterThanOrEqual(0);
        expect(b.y + b.height, part).toBeLessThanOrEqual(screen);
        if (part.startsWith('#practice') || part === '#walk-next') {
          expect(b.width, part).toBeGreaterThanOrEqual(44);
          expect(b.height, part).toBeGreaterThanOrEqual(44);
        }
      }
      expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
    });
  });
});
