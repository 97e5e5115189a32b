// Where the controls sit and how the page looks at each size.
import { test, expect, form1Places } from './fixtures.mjs';

test.describe('layout', () => {
  // 800 centres Form1 on a half pixel, which the page must round away; at
  // 605, exactly Form1's width, it shows whole, unscaled.
  const desktops = [
    { width: 800, height: 400, deviceScaleFactor: 1 },
    { width: 800, height: 400, deviceScaleFactor: 2 },
    { width: 605, height: 400, deviceScaleFactor: 1 },
    { width: 1024, height: 768, deviceScaleFactor: 1 },
  ];
  for (const view of desktops) {
    const { deviceScaleFactor } = view;
    test.describe(`at ${view.width} × ${view.height}, device pixel ratio ${deviceScaleFactor}`, () => {
      test.use({ view });

      test('every control sits at its place, the picture at its own size', async ({ form }) => {
        expect(await form.evaluate(() => window.devicePixelRatio)).toBe(deviceScaleFactor);
        const where = await form1Places(form);
        expect(where.actual).toEqual(where.expected);
        const places = await form.evaluate(() => {
          const setup = Module.pageSetup();
          return {
            picture: `${setup.backgroundWidth}px ${setup.backgroundHeight}px`,
            drawn: getComputedStyle(document.getElementById('Form1')).backgroundSize,
            font: getComputedStyle(document.getElementById('TZ')).fontSize,
            fontFamily: getComputedStyle(document.getElementById('TZ')).fontFamily,
            colour: getComputedStyle(document.getElementById('message')).color,
            ground: getComputedStyle(document.getElementById('message')).backgroundColor,
          };
        });
        expect(places.drawn).toBe(places.picture);
        expect(places.font).toBe('19px');
        // Engines differ in which names they quote.
        expect(places.fontFamily.split(',').map((face) => face.trim().replace(/^"|"$/g, ''))).toEqual(
          ['宋体', 'SimSun', 'Songti SC', 'AR PL UMing CN', 'Noto Serif CJK SC', 'serif']);
        expect(places.colour).toBe('rgb(255, 0, 0)');
        expect(places.ground).toBe('rgba(0, 0, 0, 0)');
        expect(await form.visible('#TZ-caption')).toBe(false);
        expect(await form.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth)).toBe(true);
      });

      test('the picture drawn is the one for this density', async ({ form }) => {
        // The screenshot of the top-left corner against both pictures,
        // scaled as the browser would: it must match its own one best.
        // Once the picture is decoded and painted.
        await form.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        await form.wait(200);
        const shot = (await form.screenshot()).toString('base64');
        const distances = await form.evaluate(async (shot) => {
          const style = getComputedStyle(document.getElementById('Form1'));
          const form1 = document.getElementById('Form1').getBoundingClientRect();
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
          const pixels = (image, scale, origin) => {
            const canvas = document.createElement('canvas');
            canvas.width = region.width * ratio;
            canvas.height = region.height * ratio;
            const context = canvas.getContext('2d');
            context.drawImage(image, -(origin.x + region.x) * ratio, -(origin.y + region.y) * ratio,
                              image.width * scale, image.height * scale);
            return context.getImageData(0, 0, canvas.width, canvas.height).data;
          };
          const screen = await load(`data:image/png;base64,${shot}`);
          // An engine may place the picture a device pixel away from where
          // it reports Form1: each picture is taken at its best alignment.
          const shifts = [-2, -1, 0, 1, 2].flatMap((dx) => [-2, -1, 0, 1, 2].map((dy) => ({ dx, dy })));
          const seenAt = shifts.map(({ dx, dy }) => pixels(screen, 1, { x: form1.left + dx / ratio, y: form1.top + dy / ratio }));
          const distance = (data) =>
            Math.min(...seenAt.map((seen) => {
              let sum = 0;
              for (let i = 0; i < data.length; ++i) sum += Math.abs(data[i] - seen[i]);
              return sum / data.length;
            }));
          const oneX = await load(url('--picture'));
          const twoX = await load(url('--picture-2x'));
          return { oneX: distance(pixels(oneX, ratio, { x: 0, y: 0 })), twoX: distance(pixels(twoX, ratio / 2, { x: 0, y: 0 })) };
        }, shot);
        if (deviceScaleFactor === 1) expect(distances.oneX).toBeLessThan(distances.twoX);
        else expect(distances.twoX).toBeLessThan(distances.oneX);
      });
    });
  }
});
