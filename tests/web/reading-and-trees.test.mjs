// The walk's last part: both forms read back, and their trees at the last
// step.
import { test, expect, convertText, settles, heard, stepOf, shown, openWalk } from './fixtures.mjs';

test.describe('the walk through the steps', () => {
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

});
