// The walk through the steps: opening, moving, playing, closing, and where
// it sits.
import { test, expect, convertText, settles, heard, stepOf, shown, openWalk } from './fixtures.mjs';
import { writeFileSync } from 'node:fs';

// The walk through the last conversion's steps, opened from TH's menu.
test.describe('the walk through the steps', () => {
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

  test('every sentence is whole in its box at every step of long texts', async ({ form }) => {
    for (const text of ['1-2+3-4+5*6/(7-8)%9-1+2*3', '1-(2+(3-(4+(5-(6+(7-(8+9)))))))', '((1+2)*3-(4/5)%6+7*8-9']) {
      await openWalk(form, text);
      const overflowing = await form.evaluate(() => {
        const timeline = document.getElementById('walk-timeline');
        const boxes = ['#walk-program .walk-action', '#walk-textbook .walk-action', '#walk-program .walk-output',
          '#walk-textbook .walk-output', '#walk-note'].map((selector) => document.querySelector(selector));
        const found = [];
        let measured = 0;
        for (let step = 1; step <= Number(timeline.max); ++step) {
          timeline.value = String(step);
          timeline.dispatchEvent(new Event('input'));
          for (const box of boxes) {
            if (!box.offsetParent || !box.textContent) continue;
            ++measured;
            if (box.scrollHeight > box.clientHeight + 1)
              found.push(`step ${step}: ${box.scrollHeight} > ${box.clientHeight}: ${box.textContent}`);
          }
        }
        return { found, measured };
      });
      expect(overflowing.found, text).toEqual([]);
      expect(overflowing.measured).toBeGreaterThan(100);
      await form.press('Escape');
    }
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
