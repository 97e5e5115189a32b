// The page itself: what it keeps and loads, its heap, its accessibility,
// and what it does where the browser lacks something.
import { pageWithScriptFirst } from './engines.mjs';
import { test, expect, convertText, settles, shown, openWalk } from './fixtures.mjs';
import { pathToFileURL } from 'node:url';

test.describe('the page itself', () => {
  test('keeps nothing and allows only its own scripts', async ({ form }) => {
    await convertText(form, '(a+b)*c');
    const kept = await form.evaluate(() => ({
      cookies: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
    }));
    expect(kept).toEqual({ cookies: '', local: 0, session: 0 });
    const csp = await form.attribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    expect(csp).toMatch(/^default-src 'none'; script-src ('sha256-[^']+' )+'wasm-unsafe-eval'; style-src 'sha256-[^']+'; img-src data:/);
    expect(csp).not.toContain('unsafe-inline');
    expect(csp).not.toContain("'unsafe-eval'");
  });

  test('the heap does not grow over many conversions and copies', async ({ form }) => {
    const grown = await form.evaluate(() => {
      const text = 'x1+y2*(z3-4)/w5%6-a*b+c/d'.repeat(8);
      const round = () => {
        for (let i = 0; i < 500; ++i) {
          Module.convertAction(text);
          Module.convertShown(text);
          Module.explainConversion(text);
          Module.copyStepTable(text, i % 2 === 1, false);
        }
      };
      round();
      const heap = Module.HEAP8.length;
      for (let i = 0; i < 5; ++i) round();
      return Module.HEAP8.length - heap;
    });
    expect(grown).toBe(0);
  });

  test('has no serious or critical accessibility violation, with the tooltip and the menu open', async ({ form }) => {
    expect(await form.seriousViolations()).toEqual([]);
    await convertText(form, 'a b');
    await form.hover('#TH');
    await settles(() => form.visible('#tooltip')).toBe(true);
    expect(await form.seriousViolations()).toEqual([]);
    await form.click('#TH', { button: 'right' });
    await settles(() => form.visible('#menu')).toBe(true);
    expect(await form.seriousViolations()).toEqual([]);
  });
});

test.describe('where the browser lacks something', () => {
  // Without WebAssembly (Safari before 16 under this policy, iOS Lockdown
  // Mode), the page says so in one line.
  test.describe('without WebAssembly', () => {
    test.use({
      url: pathToFileURL(pageWithScriptFirst('no-webassembly', 'delete window.WebAssembly;')).href,
      // The module's own start fails, as it must; the page then says so.
      tolerated: /no native wasm support|WebAssembly is not defined|Script error/,
    });

    test('says so and offers no conversion', async ({ form }) => {
      expect(await form.text('#no-webassembly')).toBe('这个浏览器不能运行 WebAssembly（或已将其关闭），本页无法转换。');
      expect(await form.visible('#no-webassembly')).toBe(true);
      expect(await form.evaluate(() => document.getElementById('Crun').disabled)).toBe(true);
    });
  });

  // A browser that has WebAssembly but does not let the page compile it
  // (a policy without 'wasm-unsafe-eval'), in the background or at once:
  // the module starts after the first frame, and the page says so then.
  test.describe('where the module may not be compiled', () => {
    test.use({
      url: pathToFileURL(pageWithScriptFirst('no-compiling',
        "WebAssembly.Module = function () { throw new WebAssembly.CompileError('refused'); };" +
        "WebAssembly.compile = () => Promise.reject(new WebAssembly.CompileError('refused'));")).href,
      // The module's own start reports the refusal, as it must.
      tolerated: /failed to compile wasm module: CompileError: refused/,
    });

    test('says so and offers no conversion', async ({ form }) => {
      await settles(() => form.visible('#no-webassembly')).toBe(true);
      expect(await form.text('#no-webassembly')).toBe('这个浏览器不能运行 WebAssembly（或已将其关闭），本页无法转换。');
      expect(await form.evaluate(() => document.getElementById('Crun').disabled)).toBe(true);
    });
  });

  // The walk's module is packed in the page, and inflated by the browser
  // in the background; where the browser cannot, or has not yet when the
  // walk is opened, the page inflates it itself.
  const inflating = [
    ['without DecompressionStream', 'no-decompression', 'delete window.DecompressionStream;'],
    [
      'before the browser has inflated it',
      'never-inflated',
      'window.DecompressionStream = class extends TransformStream { constructor() { super({ flush: () => new Promise(() => {}) }); } };',
    ],
  ];
  for (const [name, file, script] of inflating) {
    test.describe(name, () => {
      test.use({ url: pathToFileURL(pageWithScriptFirst(file, script)).href });

      test('opens the walk all the same', async ({ form }) => {
        await openWalk(form, 'a-b+c');
        expect((await shown(form)).position).toBe('转换 第 1 / 6 步');
      });
    });
  }

  // Uint8Array.fromBase64 is new; elsewhere the page decodes the module
  // itself.
  test.describe('without Uint8Array.fromBase64', () => {
    test.use({ url: pathToFileURL(pageWithScriptFirst('no-frombase64', 'delete Uint8Array.fromBase64;')).href });

    test('starts and converts all the same', async ({ form }) => {
      expect(await form.evaluate(() => typeof Uint8Array.fromBase64)).toBe('undefined');
      await convertText(form, '(a+b)*c');
      await settles(() => form.value('#TH')).toBe('ab+c*');
    });
  });
});
