// The page as a person uses it: typing, clicking, hovering, tapping, the
// keyboard, the menu and the clipboard, in a real Chromium. Every test also
// checks that the page made no request and logged no error.
import AxeBuilder from '@axe-core/playwright';
import { test as base, expect } from '@playwright/test';
import { pathToFileURL } from 'node:url';

const pageUrl = pathToFileURL(process.env.INFIX_PAGE || '../../build/web/infix2postfix.html').href;

const test = base.extend({
  // The page, opened from disk and ready; afterwards, nothing fetched and
  // nothing logged as an error. Playwright reports no data: fetches, so a
  // blocked one shows only on the console.
  form: async ({ page }, use) => {
    const problems = [];
    page.on('console', (m) => {
      if (m.type() === 'error' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('request', (r) => {
      if (r.url() !== pageUrl) problems.push(`request: ${r.url()}`);
    });
    await page.goto(pageUrl);
    await use(page);
    expect(problems).toEqual([]);
  },
});

// Texts go in and come out as arrays of code units: neither DevTools nor
// fill() keeps a lone surrogate.
const setText = (page, id, units) =>
  page.evaluate(([id, units]) => {
    document.getElementById(id).value = String.fromCharCode(...units);
  }, [id, units]);
const unitsOf = (page, id) =>
  page.evaluate((id) => {
    const value = document.getElementById(id).value;
    return Array.from({ length: value.length }, (_, i) => value.charCodeAt(i));
  }, id);
const units = (text) => Array.from({ length: text.length }, (_, i) => text.charCodeAt(i));

async function convertText(page, text) {
  await setText(page, 'TZ', units(text));
  await page.click('#Crun');
}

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
      await expect(form.locator('#TH')).toHaveValue(c.output);
      await expect(form.locator('#message')).toHaveText(c.message);
      expect(await unitsOf(form, 'TZ')).toEqual(c.keptInput ? units(c.input) : []);
      // Whatever the text held, it never became markup.
      await form.hover('#message');
      await form.mouse.move(0, 0);
      await expect(form.locator('#tooltip')).toBeHidden();
      await form.hover('#TH');
      expect(await form.locator('img').count()).toBe(0);
      expect(await form.title()).toBe('中缀转后缀');
    });
  }

  test('the same click twice shows the same; the next click clears the message', async ({ form }) => {
    await convertText(form, 'a+b*c');
    await form.click('#Crun');
    await expect(form.locator('#TH')).toHaveValue('abc*+');
    await convertText(form, 'a b');
    await expect(form.locator('#message')).toHaveText('输入错误！！');
    await form.click('#Crun');
    await expect(form.locator('#message')).toHaveText('');
    await expect(form.locator('#TH')).toHaveValue('');
  });

  test('the hostile text is quoted as text in the explanation', async ({ form }) => {
    await convertText(form, '<b>a');
    await form.hover('#message');
    await expect(form.locator('#tooltip')).toHaveText('第 1 个字符“<”不是字母、数字或运算符');
    expect(await form.locator('#tooltip b').count()).toBe(0);
  });
});

test.describe('keyboard', () => {
  test('TZ has the focus at start; the tab order is TZ, TH, Crun', async ({ form }) => {
    await expect(form.locator('#TZ')).toBeFocused();
    await form.keyboard.press('Tab');
    await expect(form.locator('#TH')).toBeFocused();
    await form.keyboard.press('Tab');
    await expect(form.locator('#Crun')).toBeFocused();
  });

  test('Enter converts, Esc does nothing', async ({ form }) => {
    await form.keyboard.type('(a+b)*c');
    await form.keyboard.press('Escape');
    await expect(form.locator('#TZ')).toHaveValue('(a+b)*c');
    await expect(form.locator('#TH')).toHaveValue('');
    await form.keyboard.press('Enter');
    await expect(form.locator('#TH')).toHaveValue('ab+c*');
    await expect(form.locator('#TZ')).toHaveValue('(a+b)*c');
  });

  for (const how of ['Enter', 'Crun']) {
    test(`Ctrl+Z brings back a text emptied by an error (${how})`, async ({ form }) => {
      await form.keyboard.type('a b');
      if (how === 'Enter') await form.keyboard.press('Enter');
      else await form.click('#Crun');
      await expect(form.locator('#TZ')).toHaveValue('');
      await form.focus('#TZ');
      await form.keyboard.press('Control+z');
      await expect(form.locator('#TZ')).toHaveValue('a b');
    });
  }

  test('TH cannot be typed into', async ({ form }) => {
    await convertText(form, 'a+b');
    await form.focus('#TH');
    await form.keyboard.type('xyz');
    await expect(form.locator('#TH')).toHaveValue('ab+');
  });

  test('a paste is cut at 32,767 characters', async ({ form }) => {
    await form.evaluate(() => navigator.clipboard.writeText('a'.repeat(40000)));
    await form.focus('#TZ');
    await form.keyboard.press('Control+v');
    expect((await unitsOf(form, 'TZ')).length).toBe(32767);
    await form.click('#Crun');
    await expect(form.locator('#message')).toHaveText('');
    expect((await unitsOf(form, 'TH')).length).toBe(32767);
  });
});

test.describe('explanations', () => {
  test('TH shows the step table on hover, stays while the pointer is on it, and Esc hides it', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    const tooltip = form.locator('#tooltip');
    await expect(tooltip).toBeHidden();
    await form.hover('#TH');
    await expect(tooltip).toBeVisible();
    await expect(tooltip.locator('th')).toHaveText(['步骤', '读入', '动作', '运算符栈', '输出']);
    await expect(tooltip.locator('tbody tr')).toHaveCount(8);
    await expect(tooltip.locator('tbody tr').nth(4).locator('td')).toHaveText([
      '5', ')', '优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”', '#', 'ab+',
    ]);
    await expect(tooltip.locator('p').first()).toHaveText('本程序：ab+c*');
    const box = await tooltip.boundingBox();
    await form.mouse.move(box.x + 10, box.y + 10, { steps: 5 });
    await form.waitForTimeout(600);
    await expect(tooltip).toBeVisible();
    await form.keyboard.press('Escape');
    await expect(tooltip).toBeHidden();
  });

  test('TH shows it on keyboard focus; leaving hides it', async ({ form }) => {
    await convertText(form, 'a-b+c');
    await form.focus('#TZ');
    await form.keyboard.press('Tab');
    await expect(form.locator('#tooltip')).toBeVisible();
    await expect(form.locator('#tooltip')).toContainText('教科书算法：ab-c+');
    await form.keyboard.press('Tab');
    await expect(form.locator('#tooltip')).toBeHidden();
  });

  test('a tooltip the mouse opened goes once the pointer leaves; the keyboard keeps it', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    const tooltip = form.locator('#tooltip');
    for (const open of [() => form.hover('#TH'), () => form.click('#TH')]) {
      await form.mouse.move(0, 0);
      await expect(tooltip).toBeHidden();
      await open();
      await expect(tooltip).toBeVisible();
      await form.mouse.move(1, 1, { steps: 3 });
      await expect(tooltip).toBeHidden();
    }
    await form.focus('#TZ');
    await form.keyboard.press('Tab');
    await expect(tooltip).toBeVisible();
    await form.mouse.move(400, 10, { steps: 3 });
    await form.waitForTimeout(600);
    await expect(tooltip).toBeVisible();
  });

  test('no tooltip shows the last conversion\'s steps once a new one is made', async ({ form }) => {
    await convertText(form, 'a+b');
    await form.focus('#TZ');
    await form.keyboard.press('Tab');
    await expect(form.locator('#tooltip')).toContainText('本程序：ab+');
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
    expect(await form.evaluate(() => document.activeElement.id)).toBe('TH');
    const texts = await form.evaluate(() => window.tooltipTexts);
    expect(texts.filter((text) => text.includes('本程序：ab+'))).toEqual([]);
  });

  test('nothing is shown before a conversion or for an empty text', async ({ form }) => {
    await form.hover('#TH');
    await expect(form.locator('#tooltip')).toBeHidden();
    await form.click('#Crun');
    await form.hover('#TH');
    await expect(form.locator('#tooltip')).toBeHidden();
  });

  test('screen readers get the same explanations as descriptions', async ({ form }) => {
    await convertText(form, 'a b');
    await expect(form.locator('#TH')).toHaveAccessibleDescription(/^步骤 1：读入 a；动作：操作数，直接输出/);
    await expect(form.locator('#message')).toHaveAccessibleDescription('第 2 个字符“空格”不是字母、数字或运算符');
    await expect(form.locator('#TZ')).toHaveAccessibleName('中缀表达式');
    await expect(form.locator('#TH')).toHaveAccessibleName('后缀表达式');
  });

  test('TZ says why the message shows, while it shows', async ({ form }) => {
    await convertText(form, 'a b');
    await expect(form.locator('#TZ')).toHaveAccessibleDescription('第 2 个字符“空格”不是字母、数字或运算符');
    await convertText(form, 'a+b');
    await expect(form.locator('#TZ')).toHaveAccessibleDescription('');
  });
});

test.describe('what a screen reader hears', () => {
  // The live region's text, without the mark that makes a repeat count as
  // new.
  const heard = (page) => page.locator('#announcement').evaluate((region) => region.textContent.replace(/\u00a0$/, ''));
  const sentenceFor = (page, text) => page.evaluate((text) => Module.convertAction(text).announcement, text);

  test('nothing at load, and a live region no one sees', async ({ form }) => {
    await form.waitForTimeout(300);
    await expect(form.locator('#announcement')).toHaveText('');
    await expect(form.locator('#announcement')).toHaveAttribute('role', 'status');
    const box = await form.locator('#announcement').boundingBox();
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
      await expect.poll(() => heard(form)).toBe(c.said);
    });
  }

  test('a repeat is new to the screen reader: emptied first, then not the same text', async ({ form }) => {
    await convertText(form, 'a b');
    await expect.poll(() => heard(form)).not.toBe('');
    const first = await form.locator('#announcement').textContent();
    await setText(form, 'TZ', units('a b'));
    // In the click's own task the region is empty; the sentence comes later.
    expect(await form.evaluate(() => {
      document.getElementById('Crun').click();
      return document.getElementById('announcement').textContent;
    })).toBe('');
    await expect.poll(() => heard(form)).not.toBe('');
    const second = await form.locator('#announcement').textContent();
    expect(second).not.toBe(first);
    expect(second.trim()).toBe(first.trim());
  });
});

test.describe('the tooltip never stands in the way of the next click', () => {
  // Where each of the form's other controls is, and whether a press at its
  // middle reaches it.
  async function pressReaches(page, id, touch) {
    const box = await page.locator(`#${id}`).boundingBox();
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    await page.evaluate((id) => {
      window.reached = '';
      document.getElementById(id).addEventListener('pointerdown', () => (window.reached = id), { once: true });
    }, id);
    if (touch) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
    return page.evaluate(() => window.reached);
  }

  const sizes = [
    { width: 1024, height: 768, touch: false },
    { width: 900, height: 500, touch: false },
    { width: 360, height: 640, touch: true },
  ];
  for (const size of sizes) {
    test.describe(`at ${size.width} × ${size.height}${size.touch ? ' with touch' : ''}`, () => {
      test.use({ viewport: { width: size.width, height: size.height }, hasTouch: size.touch });

      test('a press at the middle of 转换, TZ and message reaches it', async ({ form }) => {
        const openings = {
          hover: () => form.hover('#TH'),
          click: () => form.click('#TH'),
          keyboard: async () => {
            await form.focus('#TZ');
            await form.keyboard.press('Tab');
          },
        };
        if (size.touch) openings.tap = () => form.tap('#TH');
        for (const [how, open] of Object.entries(openings)) {
          for (const id of ['Crun', 'TZ', 'message']) {
            await convertText(form, 'x1+y2*(z3-4)/w5%6-a*b+c/d');
            await form.mouse.move(0, 0);
            await open();
            await expect(form.locator('#tooltip'), `opened by ${how}`).toBeVisible();
            expect(await pressReaches(form, id, size.touch), `${id}, the tooltip opened by ${how}`).toBe(id);
          }
        }
      });
    });
  }
});

test.describe('on a touch screen', () => {
  test.use({ hasTouch: true, isMobile: true, viewport: { width: 360, height: 640 }, deviceScaleFactor: 3 });

  test('a tap shows the explanations, inside the viewport', async ({ form }) => {
    await convertText(form, 'x1+y2*(z3-4)/w5%6$');
    await form.tap('#message');
    await expect(form.locator('#tooltip')).toHaveText('第 18 个字符“$”不是字母、数字或运算符');
    await convertText(form, 'x1+y2*(z3-4)/w5%6-a*b+c/d');
    await form.tap('#TH');
    const tooltip = form.locator('#tooltip');
    await expect(tooltip).toBeVisible();
    const box = await tooltip.boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.y).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
    expect(box.y + box.height).toBeLessThanOrEqual(640);
  });
});

test.describe('copying the step tables', () => {
  const readClipboard = (page) =>
    page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      const text = async (type) => (item.types.includes(type) ? (await item.getType(type)).text() : null);
      return { plain: await text('text/plain'), html: await text('text/html') };
    });

  const menuEntries = (page) =>
    page.locator('#menu [role="menuitem"]').evaluateAll((items) =>
      items.map((item) => [item.textContent, item.getAttribute('aria-disabled')]),
    );

  test('both copies are disabled before the first conversion and after an empty one', async ({ form }) => {
    for (const step of ['start', 'empty']) {
      if (step === 'empty') await form.click('#Crun');
      await form.click('#TH', { button: 'right' });
      expect(await menuEntries(form)).toEqual([
        ['复制(C)', 'true'],
        ['全选(A)', 'true'],
        ['复制步骤表（本程序）(B)', 'true'],
        ['复制步骤表（教科书算法）(J)', 'true'],
      ]);
      await form.keyboard.press('Escape');
      await expect(form.locator('#menu')).toBeHidden();
      await expect(form.locator('#TH')).toBeFocused();
    }
  });

  const copies = [
    { name: 'this program\'s, by mouse', open: 'mouse', choose: 'click', entry: 2, method: '（本程序）', row5: '5\t)\t优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”\t#\tab+' },
    { name: 'the textbook\'s, by mouse', open: 'mouse', choose: 'click', entry: 3, method: '（教科书算法）', row5: '5\t)\t“)”：出栈到“(”，弃去这对括号\t#\tab+' },
    { name: 'this program\'s, by Shift+F10 and its access key', open: 'Shift+F10', choose: 'b', entry: 2, method: '（本程序）', row5: '5\t)\t优先级低于栈顶：出栈到优先级为 0 的项为止，弃去“(”\t#\tab+' },
    { name: 'the textbook\'s, by the menu key and arrows', open: 'ContextMenu', choose: 'arrows', entry: 3, method: '（教科书算法）', row5: '5\t)\t“)”：出栈到“(”，弃去这对括号\t#\tab+' },
  ];
  for (const c of copies) {
    test(`copies ${c.name}, as text and HTML`, async ({ form }) => {
      await convertText(form, '(a+b)*c');
      if (c.open === 'mouse') {
        await form.click('#TH', { button: 'right' });
      } else {
        await form.focus('#TH');
        await form.keyboard.press(c.open);
      }
      const menu = form.locator('#menu');
      await expect(menu).toBeVisible();
      expect(await menuEntries(form)).toEqual([
        ['复制(C)', 'true'],
        ['全选(A)', 'false'],
        ['复制步骤表（本程序）(B)', 'false'],
        ['复制步骤表（教科书算法）(J)', 'false'],
      ]);
      const entries = menu.locator('[role="menuitem"]');
      if (c.choose === 'click') {
        await entries.nth(c.entry).click();
      } else if (c.choose === 'arrows') {
        await expect(entries.nth(1)).toBeFocused(); // the first enabled entry
        for (let at = 1; at < c.entry; ++at) await form.keyboard.press('ArrowDown');
        await expect(entries.nth(c.entry)).toBeFocused();
        await form.keyboard.press('Enter');
      } else {
        await form.keyboard.press(c.choose);
      }
      await expect(menu).toBeHidden();
      await expect(form.locator('#TH')).toBeFocused();

      const { plain, html } = await readClipboard(form);
      const lines = plain.split('\n');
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
    await form.locator('#menu-select-all').click();
    expect(await form.evaluate(() => [TH.selectionStart, TH.selectionEnd])).toEqual([0, 5]);
    await form.click('#TH', { button: 'right' });
    await form.locator('#menu-copy').click();
    expect((await readClipboard(form)).plain).toBe('ab+c*');
  });

  test('the caption keeps a lone surrogate by its code', async ({ form }) => {
    await convertText(form, 'a+\ud800');
    await form.click('#TH', { button: 'right' });
    await form.keyboard.press('b');
    const { plain } = await readClipboard(form);
    expect(plain.split('\n')[0]).toBe('中缀表达式 a+U+D800 的转换步骤（本程序）');
  });

  test('a hostile text is copied as text', async ({ form }) => {
    await convertText(form, '<img src=x onerror=alert(1)>');
    await form.click('#TH', { button: 'right' });
    await form.keyboard.press('j');
    const { html } = await readClipboard(form);
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt;');
    expect(html).not.toContain('<img');
  });
});

test.describe('layout', () => {
  for (const deviceScaleFactor of [1, 2]) {
    test.describe(`at device pixel ratio ${deviceScaleFactor}`, () => {
      // 800 centres Form1 on a half pixel, which the page must round away.
      test.use({ deviceScaleFactor, viewport: { width: 800, height: 400 } });

      test('every control sits at its place, the picture at its own size', async ({ form }) => {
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
        expect(places.fontFamily).toMatch(/^"?宋体"?, SimSun, "Songti SC", "AR PL UMing CN", "Noto Serif CJK SC", serif$/);
        expect(places.colour).toBe('rgb(255, 0, 0)');
        expect(places.ground).toBe('rgba(0, 0, 0, 0)');
      });

      test('the picture drawn is the one for this density', async ({ form }) => {
        // The screenshot of the top-left corner against both pictures,
        // scaled as the browser would: it must match its own one best.
        const shot = (await form.locator('#Form1').screenshot()).toString('base64');
        const distances = await form.evaluate(async (shot) => {
          const style = getComputedStyle(document.getElementById('Form1'));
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
          const pixels = (image, scale) => {
            const canvas = document.createElement('canvas');
            canvas.width = region.width * ratio;
            canvas.height = region.height * ratio;
            const context = canvas.getContext('2d');
            context.drawImage(image, -region.x * ratio, -region.y * ratio, image.width * scale, image.height * scale);
            return context.getImageData(0, 0, canvas.width, canvas.height).data;
          };
          const screen = await load(`data:image/png;base64,${shot}`);
          const seen = pixels(screen, 1);
          const distance = (data) => {
            let sum = 0;
            for (let i = 0; i < data.length; ++i) sum += Math.abs(data[i] - seen[i]);
            return sum / data.length;
          };
          const oneX = await load(url('--picture'));
          const twoX = await load(url('--picture-2x'));
          return { oneX: distance(pixels(oneX, ratio)), twoX: distance(pixels(twoX, ratio / 2)) };
        }, shot);
        if (deviceScaleFactor === 1) expect(distances.oneX).toBeLessThan(distances.twoX);
        else expect(distances.twoX).toBeLessThan(distances.oneX);
      });
    });
  }

  test.describe('on a 360-pixel-wide phone', () => {
    test.use({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

    test('Form1 scales down to the width and nothing scrolls sideways', async ({ form }) => {
      const sizes = await form.evaluate(() => {
        const r = document.getElementById('Form1').getBoundingClientRect();
        return { left: r.left, width: r.width, height: r.height, scrollWidth: document.documentElement.scrollWidth,
                 clientWidth: document.documentElement.clientWidth };
      });
      expect(sizes.scrollWidth).toBeLessThanOrEqual(sizes.clientWidth);
      expect(sizes.left).toBeGreaterThanOrEqual(0);
      expect(sizes.left + sizes.width).toBeLessThanOrEqual(sizes.clientWidth);
      expect(sizes.width).toBeGreaterThan(300);
      expect(sizes.width / sizes.height).toBeCloseTo(605 / 186, 2);
      await convertText(form, '(a+b)*c');
      await expect(form.locator('#TH')).toHaveValue('ab+c*');
    });
  });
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
    const csp = await form.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    expect(csp).toMatch(/^default-src 'none'; script-src ('sha256-[^']+' )+'wasm-unsafe-eval'; style-src 'sha256-[^']+'; img-src data:/);
    expect(csp).not.toContain('unsafe-inline');
    expect(csp).not.toContain("'unsafe-eval'");
  });

  test('the heap does not grow over many conversions and copies', async ({ form }) => {
    const grown = await form.evaluate(() => {
      const text = 'x1+y2*(z3-4)/w5%6-a*b+c/d'.repeat(8);
      const round = () => {
        for (let i = 0; i < 2000; ++i) {
          Module.convertAction(text);
          Module.copyStepTable(text, i % 2 === 1, false);
        }
      };
      round();
      const heap = Module.HEAP8.length;
      const handles = Module.count_emval_handles();
      for (let i = 0; i < 5; ++i) round();
      return { heap: Module.HEAP8.length - heap, handles: Module.count_emval_handles() - handles };
    });
    expect(grown).toEqual({ heap: 0, handles: 0 });
  });

  test('has no serious or critical accessibility violation, with the tooltip and the menu open', async ({ form }) => {
    const serious = async () =>
      (await new AxeBuilder({ page: form }).analyze()).violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    expect(await serious()).toEqual([]);
    await convertText(form, 'a b');
    await form.hover('#TH');
    expect(await serious()).toEqual([]);
    await form.click('#TH', { button: 'right' });
    expect(await serious()).toEqual([]);
  });
});

// Without WebAssembly (Safari before 16 under this policy, iOS Lockdown
// Mode), the page says so in one line.
test('says so where WebAssembly cannot start', async ({ page }) => {
  await page.addInitScript(() => {
    delete window.WebAssembly;
  });
  await page.goto(pageUrl);
  await expect(page.locator('#no-webassembly')).toHaveText('这个浏览器不能运行 WebAssembly（或已将其关闭），本页无法转换。');
  await expect(page.locator('#Crun')).toBeDisabled();
});
