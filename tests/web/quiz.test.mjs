// The quiz: opened from TH's menu and by a class's link, answered by the
// keyboard alone, each choice graded and heard, every question after the
// first a made-up problem typed into TZ, its result's row and link copied, and on
// a phone the question and its four options on the screen together.
import { pathToFileURL } from 'node:url';
import { test, expect, convertText, settles, heard } from './fixtures.mjs';
import { pagePath } from './engines.mjs';

async function openQuiz(form, text) {
  await convertText(form, text);
  await form.focus('#TH');
  await form.press('Shift+F10');
  await settles(() => form.visible('#menu')).toBe(true);
  await form.press('k');
  await settles(() => form.visible('#quiz-option1')).toBe(true);
}

// A click on the page scrolled back to its top, as a learner would scroll
// to the row: opening, the walk's window is brought into view. Whatever it
// clicks is on the screen at 1280 x 720 from the top.
async function clickFromTop(form, button) {
  await form.evaluate(() => window.scrollTo(0, 0));
  await form.click(button);
}

test.describe('the quiz', () => {
  test('is offered in TH\'s menu after 练习 and asks first about the converted text', async ({ form }) => {
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    expect(await form.text('#menu-quiz')).toBe('测验(K)');
    expect(await form.attribute('#menu-quiz', 'aria-disabled')).toBe('false');
    await form.press('Escape');
    await openQuiz(form, 'a-b+c*d');
    expect(await form.focused()).toBe('quiz-option1');
    expect(await form.text('#quiz-question')).toMatch(/^a-b\+c\*d 按/);
    // TH gives nothing of the answer away while the question waits.
    expect(await form.value('#TH')).toBe('');
    expect(await form.text('#TH-description')).toBe(await form.attribute('#TH-description', 'data-mouse'));
    expect(await form.attribute('#quiz-tab', 'aria-selected')).toBe('true');
    for (const hidden of ['#walk-timeline', '#walk-program', '#walk-note', '#walk-next']) {
      expect(await form.visible(hidden), hidden).toBe(false);
    }
    for (const n of [1, 2, 3, 4]) expect(await form.text(`#quiz-option${n}`)).toMatch(/^[A-D]\. /);
    await settles(() => heard(form)).toContain(' D. ');
    expect(await form.seriousViolations()).toEqual([]);
  });

  test('a new conversion is asked about at once; Z opens the walk where the mistake shows; Esc closes to TH', async ({ form }) => {
    await openQuiz(form, 'a-b+c*d');
    await convertText(form, 'x*(y-z)+w');
    await settles(() => form.text('#quiz-question')).toMatch(/^x\*\(y-z\)\+w 按/);
    await form.focus('#quiz-option1');
    await form.press('a');
    await settles(() => form.text('#quiz-note')).toMatch(/^(对|不对：正确答案是 [B-D]。你选的 A)/);
    await form.press('z');
    await settles(() => form.visible('#walk-timeline')).toBe(true);
    expect(await form.visible('#quiz-option1')).toBe(false);
    await form.press('k');
    await settles(() => form.visible('#quiz-option1')).toBe(true);
    expect(await form.visible('#walk-timeline')).toBe(false);
    await form.press('Escape');
    await settles(() => form.focused()).toBe('TH');
  });

  test('the box 题组 chooses a set by its number, keeping its keys; no set\'s number is refused', async ({ form }) => {
    await openQuiz(form, 'a-b+c*d');
    const first = await form.text('#quiz-question');
    await form.press('g');
    expect(await form.focused()).toBe('quiz-set');
    // The digits and Backspace are the box's: 1 to 4 choose no option.
    await form.type('42429');
    await form.press('Backspace');
    expect(await form.value('#quiz-set')).toBe('4242');
    expect(await form.text('#quiz-question')).toBe(first);
    await form.press('Enter');
    // Its first three questions, as in the Linux window and the Windows
    // program.
    await settles(() => form.text('#quiz-question')).toBe('q*m*l+(k-(f*j)) 按本程序转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？');
    expect(await form.focused()).toBe('quiz-option1');
    await form.press('c');
    await form.press('ArrowRight');
    await settles(() => form.text('#quiz-question')).toBe('h*w-l%g+p*m*d+i 按教科书算法转换，后缀式是？');
    await form.press('ArrowRight'); // skipped
    await form.press('ArrowRight');
    await settles(() => form.text('#quiz-question')).toBe('后缀式 2454/17+-** 的值是？');
    // A text converted meanwhile replaces none of the class's questions.
    await convertText(form, 'x*y');
    expect(await form.text('#quiz-question')).toBe('后缀式 2454/17+-** 的值是？');
    expect(await form.value('#TH')).toBe('');
    await form.focus('#quiz-option1');
    await form.press('g');
    await form.type('0');
    await form.press('Enter');
    await settles(() => form.text('#quiz-note')).toBe('题组是 1 到 99999 之间的整数');
    await settles(() => heard(form)).toBe('题组是 1 到 99999 之间的整数');
    expect(await form.value('#quiz-set')).toBe('4242');
    expect(await form.focused()).toBe('quiz-set');
    await form.press('Escape');
    await settles(() => form.focused()).toBe('TH');
  });

  // Left for another tab, or closed, and come back to: the same set at the
  // same question, graded as it was; a text converted meanwhile changes
  // nothing in it; → goes on to the next.
  for (const way of [
    {
      name: 'Z, then K',
      leave: (form) => form.press('z'),
      back: async (form) => {
        await form.focus('#walk-timeline');
        await form.press('k');
      },
    },
    { name: 'the practice\'s tab, then the quiz\'s', leave: (form) => form.click('#practice-tab'), back: (form) => form.click('#quiz-tab') },
    { name: 'Esc, then the row\'s 测验', leave: (form) => form.press('Escape'), back: (form) => clickFromTop(form, '#open-quiz') },
  ]) {
    test(`set 4242 left by ${way.name} resumes at its question, graded`, async ({ form }) => {
      await openQuiz(form, 'a-b+c*d');
      await form.press('g');
      await form.type('4242');
      await form.press('Enter');
      await settles(() => form.text('#quiz-question')).toBe('q*m*l+(k-(f*j)) 按本程序转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？');
      await form.press('c');
      await form.press('ArrowRight');
      await settles(() => form.text('#quiz-question')).toBe('h*w-l%g+p*m*d+i 按教科书算法转换，后缀式是？');
      await form.press('a');
      await settles(() => form.text('#quiz-note')).toMatch(/^不对：/);
      const grade = await form.text('#quiz-note');
      const right = await form.evaluate(() => [1, 2, 3, 4].find((n) => document.getElementById(`quiz-option${n}`).dataset.mark === 'right'));
      await way.leave(form);
      await settles(() => form.visible('#quiz-option1')).toBe(false);
      await convertText(form, 'x*y');
      expect(await form.value('#TH')).toBe('xy*');
      await way.back(form);
      await settles(() => form.visible('#quiz-option1')).toBe(true);
      expect(await form.value('#quiz-set')).toBe('4242');
      expect(await form.text('#walk-position')).toBe('测验 第 2 / 10 题，对 1');
      expect(await form.text('#quiz-question')).toBe('h*w-l%g+p*m*d+i 按教科书算法转换，后缀式是？');
      expect(await form.text('#quiz-note')).toBe(grade);
      expect(await form.attribute(`#quiz-option${right}`, 'data-mark')).toBe('right');
      expect(await form.text(`#quiz-option${right}`)).toMatch(/（正确答案）$/);
      await settles(() => heard(form)).toMatch(/^题组 4242，第 2 题。/);
      expect(await heard(form)).toMatch(new RegExp(`${grade.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`));
      await form.focus('#quiz-option1');
      await form.press('ArrowRight');
      await settles(() => form.text('#quiz-question')).toBe('后缀式 2454/17+-** 的值是？');
      expect(await form.text('#walk-position')).toBe('测验 第 3 / 10 题，对 1');
    });
  }

  // While a question waits nothing opens the walk or the practice: the quiz
  // stays, or opens at the question where the window was closed, and says
  // how to go on. Closed, TH holds nothing of the text asked about.
  test('a waiting question keeps the window against Z, L, the tabs, the row and TH\'s menu', async ({ form }) => {
    await openQuiz(form, 'a-b+c*d');
    const asked = await form.text('#quiz-question');
    const refused = async (how) => {
      await settles(() => form.text('#quiz-note'), how).toBe('先答完这一题，或按 → 跳过');
      await settles(() => heard(form), how).toBe('先答完这一题，或按 → 跳过');
      expect(await form.visible('#quiz-option1'), how).toBe(true);
      expect(await form.visible('#walk-timeline'), how).toBe(false);
      expect(await form.attribute('#quiz-tab', 'aria-selected'), how).toBe('true');
      expect(await form.text('#quiz-question'), how).toBe(asked);
      expect(await form.value('#TH'), how).toBe('');
      // Said again by the next refusal.
      await form.evaluate(() => { document.getElementById('quiz-note').textContent = ''; });
    };
    for (const key of ['z', 'l']) {
      await form.focus('#quiz-option2');
      await form.press(key);
      await refused(key);
    }
    for (const tab of ['#walk-tab', '#practice-tab']) {
      await form.click(tab);
      await refused(tab);
    }
    for (const button of ['#open-walk', '#open-practice']) {
      await clickFromTop(form, button);
      await refused(button);
    }
    await form.press('Escape');
    await settles(() => form.focused()).toBe('TH');
    expect(await form.value('#TH')).toBe('');
    expect(await form.text('#TH-description')).toBe(await form.attribute('#TH-description', 'data-mouse'));
    await convertText(form, 'x*y');
    expect(await form.value('#TH')).toBe('xy*');
    await convertText(form, 'a-b+c*d');
    expect(await form.value('#TH')).toBe('');
    await form.focus('#TH');
    await form.press('Shift+F10');
    await settles(() => form.visible('#menu')).toBe(true);
    await form.press('z');
    await refused('TH\'s menu, the window closed');
    // Skipped, TH has the text back and Z opens the walk.
    await form.focus('#quiz-option1');
    await form.press('ArrowRight');
    await settles(() => form.value('#TH')).toBe('abcd*+-');
    await form.press('z');
    await settles(() => form.visible('#walk-timeline')).toBe(true);
  });

  test.describe('from a class\'s link', () => {
    test.use({ url: `${pathToFileURL(pagePath).href}#quiz=4242` });

    test('opens on the set, grades by letters and digits, sums up and copies the result and the link', async ({ form }) => {
      // Set 4242 opens on q*m*l+(k-(f*j)) by this program's rules, C right.
      await settles(() => form.text('#quiz-question')).toBe('q*m*l+(k-(f*j)) 按本程序转换，栈中同时最多有几个运算符（“(”算在内，# 不算）？');
      expect(await form.value('#quiz-set')).toBe('4242');
      // Its text goes into TZ once answered: before, TZ and TH would give
      // the answer away.
      expect(await form.value('#TZ')).toBe('');
      expect(await form.value('#TH')).toBe('');
      await form.focus('#quiz-option1');
      await form.press('a');
      // A: two mistakes crossed, both named.
      await settles(() => form.text('#quiz-note')).toMatch(/^不对：正确答案是 C。你选的 A 是“只弹一个，又“\(”没有算在内”的结果/);
      await settles(() => form.value('#TZ')).toBe('q*m*l+(k-(f*j))');
      expect(await form.value('#TH')).not.toBe('');
      expect(await form.attribute('#quiz-option3', 'data-mark')).toBe('right');
      expect(await form.attribute('#quiz-option1', 'data-mark')).toBe('chosenWrong');
      // The right option bold, the choice struck through, the others plain,
      // as in every window.
      expect(await form.evaluate(() => [1, 2, 3, 4].map((n) => {
        const look = getComputedStyle(document.getElementById(`quiz-option${n}`));
        return `${Number(look.fontWeight) >= 700 ? 'bold' : ''}${look.textDecorationLine.includes('line-through') ? 'struck' : ''}`;
      }))).toEqual(['struck', '', 'bold', '']);
      await settles(() => heard(form)).toMatch(/^不对：正确答案是 C。你选的 A 是“只弹一个，又“\(”没有算在内”/);
      await form.press('ArrowRight');
      // Each next question is on a made-up problem, typed into TZ once
      // answered; TH stays empty until then.
      await settles(() => form.value('#TH')).toBe('');
      for (let question = 2; question <= 10; ++question) {
        const before = await form.value('#TZ');
        await form.press(String(1 + (question % 4)));
        await settles(() => form.text('#quiz-note')).toMatch(/^(对|不对)/);
        await settles(() => form.value('#TZ')).not.toBe(before);
        expect(await form.value('#TH')).not.toBe('');
        await form.press('ArrowRight');
      }
      await settles(() => form.text('#quiz-note')).toMatch(/^测验完成：对 \d+ \/ 10 题/);
      expect(await form.visible('#quiz-option1')).toBe(false);
      expect(await form.text('#walk-position')).toMatch(/^测验 第 10 \/ 10 题，对 \d+$/);
      await form.click('#quiz-copy-result');
      await settles(async () => (await form.copied()).event?.plain).toMatch(/^题组4242\t出题2\t按编号\t对\d+\/10\t1错（/);
      await settles(() => heard(form)).toBe('成绩已复制');
      // Said in the note too, under the summary.
      expect(await form.text('#quiz-note')).toMatch(/^测验完成：对 \d+ \/ 10 题[^]*\n成绩已复制$/);
      // The page's own address, with the set's number.
      const address = await form.evaluate(() => location.href.replace(/#.*$/, ''));
      await form.click('#quiz-copy-link');
      await settles(async () => (await form.copied()).event?.plain).toBe(`${address}#quiz=4242`);
      await settles(() => heard(form)).toBe('链接已复制');
      expect(await form.text('#quiz-note')).toMatch(/^测验完成：[^]*\n链接已复制$/);
    });
  });

  test.describe('on a phone', () => {
    test.use({ view: { width: 360, height: 640, deviceScaleFactor: 3, touch: true } });

    test('the question whole and the four options on the screen together, each a thumb\'s height', async ({ form }) => {
      await openQuiz(form, '1-2+3-4+5*6/(7-8)%9-1+2*3');
      const screen = await form.evaluate(() => window.innerHeight);
      for (const part of ['#quiz-question', '#quiz-option1', '#quiz-option2', '#quiz-option3', '#quiz-option4']) {
        const b = await form.box(part);
        expect(b.y, part).toBeGreaterThanOrEqual(0);
        expect(b.y + b.height, part).toBeLessThanOrEqual(screen);
        if (part !== '#quiz-question') expect(b.height, part).toBeGreaterThanOrEqual(44);
      }
      expect(await form.evaluate(() => {
        const q = document.getElementById('quiz-question');
        return q.scrollHeight <= q.clientHeight + 1;
      })).toBe(true);
      // The box 题组 a thumb's height, asking for a numeric keypad.
      expect((await form.box('#quiz-set')).height).toBeGreaterThanOrEqual(44);
      expect(await form.attribute('#quiz-set', 'inputmode')).toBe('numeric');
      expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
    });

    for (const tab of ['#walk-tab', '#open-practice']) {
      test(`a waiting question keeps the window against a tap on ${tab}`, async ({ form }) => {
        await openQuiz(form, 'a-b+c*d');
        // The learner scrolls to it: the page keeps the question in view.
        await form.evaluate((id) => document.querySelector(id).scrollIntoView({ block: 'center' }), tab);
        await form.tap(tab);
        await settles(() => form.text('#quiz-note')).toBe('先答完这一题，或按 → 跳过');
        expect(await form.visible('#quiz-option1')).toBe(true);
        expect(await form.visible('#walk-timeline')).toBe(false);
        // Skipped, the walk's tab opens the walk.
        await form.tap('#quiz-next');
        await form.tap('#walk-tab');
        await settles(() => form.visible('#walk-timeline')).toBe(true);
      });
    }

    test.describe('by a class\'s link', () => {
      test.use({ url: `${pathToFileURL(pagePath).href}#quiz=4242` });

      // Set 4242's first question, A wrong: its grade names the mistake in
      // four lines.
      test('a wrong answer leaves the question, its options and the grade on the screen together', async ({ form }) => {
        await settles(() => form.visible('#quiz-option1')).toBe(true);
        // The learner has moved the page up to the quiz.
        await form.evaluate(() => document.getElementById('walk').scrollIntoView({ block: 'start' }));
        const before = await form.evaluate(() => window.scrollY);
        expect(before).toBeGreaterThan(0);
        await form.tap('#quiz-option1');
        await settles(() => form.text('#quiz-note')).toMatch(/^不对：正确答案是 C。/);
        await settles(() => form.value('#TZ')).toBe('q*m*l+(k-(f*j))');
        // Off the screen, none (Firefox moves the page a frame later).
        const offScreen = () => form.evaluate(() =>
          ['quiz-question', 'quiz-option1', 'quiz-option2', 'quiz-option3', 'quiz-option4', 'quiz-note'].filter((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return r.top < 0 || r.bottom > window.innerHeight;
          }));
        await settles(offScreen).toEqual([]);
        await new Promise((resolve) => setTimeout(resolve, 200));
        expect(await offScreen()).toEqual([]);
      });
    });
  });
});
