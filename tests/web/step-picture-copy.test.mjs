// The walk's step copied as a picture: 复制图片, Ctrl+C and ⌘C put the step
// shown on the clipboard as a PNG at 192 dpi and say so; a refused
// clipboard says why.
import { pageWithScriptFirst } from './engines.mjs';
import { test, expect, settles, heard, openWalk } from './fixtures.mjs';
import { pathToFileURL } from 'node:url';

// Each picture the page writes to the clipboard, kept as it gave it; the
// clipboard refused while clipboardRefused is set, and, where the engine
// lets nothing reach the system clipboard under automation
// (pretendWritten), the write taken as done once the picture is made.
const watchingPictures = `(() => {
  window.pictures = [];
  window.clipboardRefused = false;
  window.pretendWritten = false;
  // A PNG as a test sees it: its type and size, whether its four corners
  // are white, and how many pixels inside place are not.
  window.lookAt = async (blob, place) => {
    const bitmap = await createImageBitmap(blob);
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const pen = canvas.getContext('2d', { willReadFrequently: true });
    pen.drawImage(bitmap, 0, 0);
    const { data } = pen.getImageData(0, 0, bitmap.width, bitmap.height);
    const white = (x, y) => [0, 1, 2, 3].every((c) => data[4 * (y * bitmap.width + x) + c] === 255);
    let inked = 0;
    for (let y = place.top; y < place.top + place.height; ++y)
      for (let x = place.left; x < place.left + place.width; ++x) if (!white(x, y)) ++inked;
    const [w, h] = [bitmap.width - 1, bitmap.height - 1];
    return { type: blob.type, width: bitmap.width, height: bitmap.height, corners: [white(0, 0), white(w, 0), white(0, h), white(w, h)], inked };
  };
  const clipboard = navigator.clipboard;
  if (!clipboard || typeof clipboard.write !== 'function') return;
  const write = clipboard.write.bind(clipboard);
  clipboard.write = (items) => {
    if (window.clipboardRefused) return Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
    const kept = items[0].getType('image/png').then((blob) => window.pictures.push(blob));
    return window.pretendWritten ? kept : Promise.all([kept, write(items)]);
  };
})();`;

// The picture's size at 192 dpi and the program's stack's place in it,
// from the walk's layout at 96 dpi.
const expectedPicture = (form) =>
  form.evaluate(() => {
    const { picture, stack, programColumn } = Module.pageSetup().walk;
    const twice = (n) => 2 * n;
    return {
      width: twice(picture.width), height: twice(picture.height),
      stack: { left: twice(programColumn + stack.left - picture.left), top: twice(stack.top - picture.top), width: twice(stack.width), height: twice(stack.height) },
    };
  });

const lastPicture = (form, place) => form.evaluate((at) => window.lookAt(window.pictures.at(-1), at), place);

// The system clipboard's picture, where the engine lets a test read one.
const systemPicture = (form, place) =>
  form.evaluate(async (at) => {
    const [item] = await navigator.clipboard.read();
    return item && item.types.includes('image/png') ? window.lookAt(await item.getType('image/png'), at) : null;
  }, place);

const note = (form) => form.text('#walk-note');

test.describe('copying the step as a picture', () => {
  test.use({ url: pathToFileURL(pageWithScriptFirst('watching-pictures', watchingPictures)).href });

  const ways = [
    { name: 'by 复制图片', copy: (form) => form.click('#walk-copy-picture') },
    { name: 'by Ctrl+C on the timeline', copy: async (form) => { await form.focus('#walk-timeline'); await form.press('Control+c'); } },
    { name: 'by ⌘C on a button', copy: async (form) => { await form.focus('#walk-next'); await form.press('Meta+c'); } },
  ];
  for (const way of ways) {
    test(`puts the step shown on the clipboard as a PNG at 192 dpi ${way.name}, and says so`, async ({ form }) => {
      await form.evaluate((pretend) => (window.pretendWritten = pretend), !!form.lacks('systemClipboard'));
      await openWalk(form, '(a+b)*c');
      expect(await form.text('#walk-copy-picture')).toBe('复制图片');
      await form.click('#walk-next');
      await form.click('#walk-next');
      const stepNote = await note(form);
      await way.copy(form);
      await settles(() => heard(form)).toBe('图片已复制');
      expect(await note(form)).toBe(stepNote ? `${stepNote}\n图片已复制` : '图片已复制');
      expect(await form.evaluate(() => window.pictures.length)).toBe(1);
      const expected = await expectedPicture(form);
      const picture = await lastPicture(form, expected.stack);
      expect(picture).toMatchObject({ type: 'image/png', width: expected.width, height: expected.height, corners: [true, true, true, true] });
      expect(picture.inked).toBeGreaterThan(100);
      if (!form.lacks('systemClipboard')) {
        const system = await systemPicture(form, expected.stack);
        if (system) expect(system).toMatchObject({ width: expected.width, height: expected.height, corners: [true, true, true, true] });
      }
      // The next move takes the sentence away.
      await form.click('#walk-next');
      await settles(() => note(form)).not.toContain('图片已复制');
    });
  }

  test('Ctrl+C with text selected copies the text, not the picture', async ({ form }) => {
    await openWalk(form, 'a+b');
    await form.focus('#walk-next');
    await form.evaluate(() => getSelection().selectAllChildren(document.getElementById('walk-text')));
    await form.evaluate(() => {
      window.copyKeyLeft = null;
      document.addEventListener('keydown', (event) => (window.copyKeyLeft = !event.defaultPrevented), { once: true });
    });
    await form.press('Control+c');
    // The key left to the browser's own copy.
    await settles(() => form.evaluate(() => window.copyKeyLeft)).toBe(true);
    expect(await form.evaluate(() => window.pictures.length)).toBe(0);
    expect(await note(form)).not.toContain('图片已复制');
  });

  test('a refused clipboard says 复制失败 and why, and changes nothing else', async ({ form }) => {
    await form.evaluate(() => (window.clipboardRefused = true));
    await openWalk(form, 'a+b');
    const { message, reason, announcement } = await form.evaluate(() => Module.copyFailureNotice());
    const before = await form.evaluate(() => document.getElementById('walk-timeline').value);
    await form.click('#walk-copy-picture');
    await settles(() => heard(form)).toBe(announcement);
    expect(await note(form)).toContain(`${message}${reason.plainText}`);
    expect(await form.evaluate(() => document.getElementById('walk-timeline').value)).toBe(before);
    expect(await form.evaluate(() => window.pictures.length)).toBe(0);
  });
});

test.describe('copying the step as a picture where the browser has no ClipboardItem', () => {
  test.use({ url: pathToFileURL(pageWithScriptFirst('no-clipboard-item', 'delete window.ClipboardItem;')).href });

  test('says 复制失败 and why', async ({ form }) => {
    await openWalk(form, 'a+b');
    const { announcement } = await form.evaluate(() => Module.copyFailureNotice());
    await form.press('Control+c');
    await settles(() => heard(form)).toBe(announcement);
  });
});
