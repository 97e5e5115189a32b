// Reading back in the practice, by the keyboard alone: the form read back,
// 入栈 by R, the entry typed into the box 结果 after E and graded by Enter,
// the letters typed there kept by the box, each grade shown and heard, the
// last one too, the end; and on a phone the box, 入栈 and 计算 on the screen
// with the stack.
import { test, expect, convertText, settles, heard } from './fixtures.mjs';

// practised: the keys before D, a method and its steps graded by → (">").
async function openReading(form, text, practised) {
  await convertText(form, text);
  await form.focus('#TH');
  await form.press('Shift+F10');
  await settles(() => form.visible('#menu')).toBe(true);
  await form.press('l');
  await settles(() => form.visible('#practice-output')).toBe(true);
  for (const key of practised) await form.press(key === '>' ? 'ArrowRight' : key);
  await form.press('d');
  await settles(() => form.visible('#practice-read-push')).toBe(true);
}

// A step: R, or E, the entry typed into the box, and Enter ("e-6\n").
async function take(form, step) {
  if (!step.startsWith('e')) return form.press(step);
  await form.press('e');
  await form.type(step.slice(1, -1));
  return form.press('Enter');
}

async function pressEach(form, keys) {
  for (const key of keys) await form.press(key);
}

const readings = [
  {
    name: '9-3+2 by the textbook, practised to its end, 3-9 for 9-3', text: '9-3+2', practised: 'j>>>>>>',
    heading: '读回 93-2+（教科书算法的后缀式）', focusAtStart: 'practice-new-problem', steps: ['r', 'r', 'e-6\n', 'r', 'e8\n'],
    notes: ['对', '对', '不对：操作数顺序反了，先弹出的 3 是右操作数。应为：读入 -：弹出 9 和 3，压入 9-3，值为 6', '对',
      '对\n读回完成：对 4 / 5 步；教科书算法 9-3+2，值为 8；第 3 步（操作数顺序反了）：读入 -：弹出 9 和 3，压入 9-3，值为 6'],
    heardAtTheEnd: '第 5 步对。读回完成：对 4 / 5 步。',
  },
  {
    name: '9-3+2 by this program, (3+2)-9 for 9-(3+2)', text: '9-3+2', practised: 'b',
    heading: '读回 932+-（本程序的后缀式）', focusAtStart: 'practice-read-push', steps: ['r', 'r', 'r', 'e5\n', 'e-4\n'],
    notes: ['对', '对', '对', '对', '不对：操作数顺序反了，先弹出的 3+2 是右操作数。应为：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 4\n'
      + '读回完成：对 4 / 5 步；本程序 9-(3+2)，值为 4；第 5 步（操作数顺序反了）：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 4'],
    heardAtTheEnd: '第 5 步不对：操作数顺序反了，先弹出的 3+2 是右操作数。应为：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 4。'
      + '读回完成：对 4 / 5 步。',
  },
  // The textbook's begun but not finished: the form TH shows. An entry at
  // an operand is no step, and R then takes it.
  {
    name: 'a-b+c, the textbook\'s begun, this program\'s form, its parentheses left out', text: 'a-b+c', practised: 'j>',
    heading: '读回 abc+-（本程序的后缀式）', focusAtStart: 'practice-read-push',
    steps: ['ea\n', 'r', 'r', 'r', 'eb+c\n', 'ea-b+c\n'],
    notes: ['这一步要按入栈（R）', '对', '对', '对', '对', '不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)\n'
      + '读回完成：对 4 / 5 步；本程序 a-(b+c)；第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)'],
    heardAtTheEnd: '第 5 步不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)。读回完成：对 4 / 5 步。'
      + '本程序 a-(b+c)。第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)',
  },
];

test.describe('reading back', () => {
  for (const reading of readings) {
    test(`grades each step done by keys: ${reading.name}`, async ({ form }) => {
      await openReading(form, reading.text, reading.practised);
      expect(await form.text('#practice-reading-heading')).toBe(reading.heading);
      expect(await form.attribute('#practise-reading', 'aria-checked')).toBe('true');
      // At a practice's end D leaves the focus on 换一题, where R works as anywhere.
      expect(await form.focused()).toBe(reading.focusAtStart);
      for (const hidden of ['#practice-output', '#practice-pop', '#practice-undo', '#walk-next'])
        expect(await form.visible(hidden), hidden).toBe(false);
      const notes = [];
      for (const step of reading.steps) {
        await take(form, step);
        notes.push(await form.text('#walk-note'));
        if (step.startsWith('e') && notes.length < reading.steps.length) {
          expect(await form.focused()).toBe('practice-read-push');
          expect(await form.value('#practice-result')).toBe('');
        }
      }
      expect(notes).toEqual(reading.notes);
      await settles(() => heard(form)).toMatch(new RegExp(`^${reading.heardAtTheEnd.replace(/[()+]/g, '\\$&')}`));
      expect(await form.focused()).toBe('practice-new-problem');
    });
  }

  test('the box keeps its keys, refuses what it cannot take, and Esc still closes', async ({ form }) => {
    await openReading(form, '9-3', 'j');
    await pressEach(form, 'rr');
    const before = await form.text('#walk-note');
    await pressEach(form, 'scq');
    await form.press('Backspace');
    expect(await form.text('#walk-note')).toBe(before);
    await form.press('e');
    expect(await form.focused()).toBe('practice-result');
    // Letters are the box's: J, B and Z choose nothing.
    await form.type('jbzx');
    await form.press('Backspace');
    await form.press('ArrowLeft');
    expect(await form.value('#practice-result')).toBe('jbz');
    expect(await form.attribute('#practise-reading', 'aria-checked')).toBe('true');
    await form.press('Enter');
    expect(await form.text('#walk-note')).toBe('这一步要写出值（整数）');
    await settles(() => heard(form)).toBe('这一步要写出值（整数）');
    expect(await form.value('#practice-result')).toBe('jbz');
    expect(await form.focused()).toBe('practice-result');
    await form.press('Escape');
    await settles(() => form.focused()).toBe('TH');
    expect(await form.seriousViolations()).toEqual([]);
  });

  // A 25-character text's form, what 换一题 makes: whole in the heading and
  // on the text's row, the character read in the row's own face and colour,
  // marked by its box alone, clear of the heading; once read, the heading
  // alone names it.
  test('shows a made-up problem\'s form whole, the character read in a box', async ({ form }) => {
    await openReading(form, '1-2+3-4+5*6/(7-8)%9-1+2*3', 'j' + '>'.repeat(26));
    await pressEach(form, 'rrrr');
    const shownForm = '12-3+4-56*78-/9%+1-23*+';
    expect(await form.text('#practice-reading-heading')).toBe(`读回 ${shownForm}（教科书算法的后缀式）`);
    expect(await form.text('#walk-text')).toBe(shownForm);
    expect(await form.text('#walk-read')).toBe('+');
    const look = await form.evaluate(() => {
      const style = (id) => getComputedStyle(document.getElementById(id));
      const whole = (id) => { const e = document.getElementById(id); return e.scrollWidth <= e.clientWidth; };
      const [read, before] = [style('walk-read'), style('walk-before')];
      return {
        face: read.fontFamily === before.fontFamily, size: read.fontSize === before.fontSize,
        colour: read.color === before.color, background: read.backgroundColor, border: parseFloat(read.borderTopWidth) > 0,
        clear: document.getElementById('walk-read').getBoundingClientRect().bottom <=
          document.getElementById('practice-reading-heading').getBoundingClientRect().top,
        whole: whole('walk-text') && whole('practice-reading-heading'),
      };
    });
    expect(look).toEqual({ face: true, size: true, colour: true, background: 'rgba(0, 0, 0, 0)', border: true, clear: true, whole: true });
    for (const character of shownForm.slice(4)) await take(form, /[0-9]/.test(character) ? 'r' : 'e0\n');
    await settles(() => form.text('#walk-note')).toMatch(/\n读回完成/);
    expect(await form.text('#walk-text')).toBe('');
  });

  test.describe('on a phone', () => {
    test.use({ view: { width: 360, height: 640, deviceScaleFactor: 3, touch: true } });

    test('the box, 入栈 and 计算 on the screen with the stack, each a thumb\'s size, on a keyboard with a minus', async ({ form }) => {
      await openReading(form, '1-2+3-4+5*6/(7-8)%9-1+2*3', 'j' + '>'.repeat(26));
      await pressEach(form, 'rr');
      const screen = await form.evaluate(() => window.innerHeight);
      for (const part of ['#practice-reading-heading', '#walk-read', '#walk-program .walk-stack', '#practice-read-push',
        '#practice-result', '#practice-compute']) {
        const b = await form.box(part);
        expect(b.y, part).toBeGreaterThanOrEqual(0);
        expect(b.y + b.height, part).toBeLessThanOrEqual(screen);
        if (['#practice-read-push', '#practice-result', '#practice-compute'].includes(part)) {
          expect(b.width, part).toBeGreaterThanOrEqual(44);
          expect(b.height, part).toBeGreaterThanOrEqual(44);
        }
      }
      // A numeric keypad has no minus sign: the box asks for the full one.
      expect(await form.evaluate(() => document.getElementById('practice-result').inputMode)).toBe('');
      expect(await form.attribute('#practice-result', 'type')).toBe('text');
      expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
    });
  });

  // By touch, every step: an operand pushed, an operator's entry typed
  // into the box and graded (0, wrong, so that each grade says why). On
  // the whole screen, and in what the on-screen keyboard leaves of it while
  // the box has the focus.
  const phoneScreens = [
    { name: 'on a phone', height: 640 },
    { name: 'on a phone with its keyboard up', height: 340 },
  ];
  for (const { name, height } of phoneScreens) {
    test.describe(name, () => {
      test.use({ view: { width: 360, height, deviceScaleFactor: 3, touch: true } });

      test('the form, the grade, the box, 入栈 and 计算 stay on the screen after every step', async ({ form }) => {
        await convertText(form, '1-2+3-4+5*6/(7-8)%9-1+2*3');
        await form.tap('#open-practice');
        await settles(() => form.visible('#practise-reading')).toBe(true);
        await form.tap('#practise-textbook');
        await form.tap('#practise-reading');
        await settles(() => form.visible('#practice-read-push')).toBe(true);
        const onScreen = async (when) => {
          const screen = await form.evaluate(() => window.innerHeight);
          for (const part of ['#walk-text', '#walk-note', '#practice-read-push', '#practice-result',
            '#practice-compute']) {
            const b = await form.box(part);
            expect(b.y, `${part} ${when}`).toBeGreaterThanOrEqual(0);
            expect(b.y + b.height, `${part} ${when}`).toBeLessThanOrEqual(screen);
            if (part !== '#walk-text' && part !== '#walk-note') {
              expect(b.width, part).toBeGreaterThanOrEqual(44);
              expect(b.height, part).toBeGreaterThanOrEqual(44);
            }
          }
        };
        const postfix = await form.value('#TH');
        for (const [i, character] of [...postfix.slice(0, -1)].entries()) {
          if (/[0-9]/.test(character)) {
            await form.tap('#practice-read-push');
          } else {
            await form.tap('#practice-result');
            await settles(() => form.focused()).toBe('practice-result');
            await onScreen(`in the box at step ${i + 1}`);
            await form.type('0');
            await form.tap('#practice-compute');
            expect(await form.text('#walk-note'), `step ${i + 1}`).toMatch(/^不对：/);
          }
          await onScreen(`after step ${i + 1}`);
        }
      });
    });
  }
});
