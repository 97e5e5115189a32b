// The page in each browser engine Debian has, behind one small interface, so
// that every test is written once and runs in each of them:
//   chromium  Debian's Chromium, driven by Playwright over CDP;
//   firefox   Debian's Firefox ESR, driven by Puppeteer over WebDriver BiDi;
//   webkit    WebKitGTK's MiniBrowser (Safari's engine), driven by
//             selenium-webdriver through WebKitWebDriver (classic WebDriver),
//             in an Xvfb display of each worker's own.
// No engine is ever downloaded: each is the one Debian installed.
//
// A test asks for `form` (fixtures.mjs): the page opened from disk at the
// view the test chose (test.use({ view })), with a real pointer, keyboard
// and, where the engine has one, touch screen. Where an engine cannot do
// what a test needs under automation here, the test is skipped with the
// reason from `lacks`.

import { chromium } from '@playwright/test';
import puppeteer from 'puppeteer-core';
import { Builder, Button, Key, Origin } from 'selenium-webdriver';
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const pagePath = path.resolve(here, process.env.INFIX_PAGE || '../../build/web/infix2postfix.html');
const resultsDir = path.resolve(here, process.env.INFIX_RESULTS || 'test-results');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What each engine cannot do under automation here, and why; a test that
// needs one of these is skipped with the reason.
export const limits = {
  chromium: {},
  firefox: {
    menuKey: "Puppeteer's keyboard has no menu key",
  },
  webkit: {
    touch: 'WebKitWebDriver has no touch input',
    narrow: "MiniBrowser's window cannot be narrower than 447 px",
    menuKey: "WebDriver's key table has no menu key",
    systemClipboard: "the system clipboard cannot be read or written under WebKitWebDriver; the copy event's data is read instead",
    undoKey: "under WebKitWebDriver Ctrl+Z reaches the page but runs no undo; the undo it stands for is run through execCommand('undo')",
    forcedColors: 'WebKitGTK has no forced-colours mode, and WebKitWebDriver no way to emulate one',
  },
};

// A copy of the page with one more script run before its own, its hash
// added to the page's Content-Security-Policy: for what must happen before
// the page starts (taking WebAssembly away, say).
export function pageWithScriptFirst(name, script, from = pagePath) {
  const html = readFileSync(from, 'utf8');
  const hash = createHash('sha256').update(script).digest('base64');
  const changed = html
    .replace("script-src ", `script-src 'sha256-${hash}' `)
    .replace('</head>', `<script>${script}</script>\n</head>`);
  mkdirSync(resultsDir, { recursive: true });
  const file = path.join(resultsDir, `${name}.html`);
  writeFileSync(file, changed);
  return file;
}

// Watches for what the page must never do, where the engine reports none of
// it to its driver: logs an error or a warning, throws, or breaks its
// policy.
const watchScript = `(() => {
  const problems = (window.pageProblems = []);
  for (const kind of ['error', 'warn']) {
    const log = console[kind].bind(console);
    console[kind] = (...args) => { problems.push('console ' + kind + ': ' + args.join(' ')); log(...args); };
  }
  addEventListener('error', (e) => problems.push('page error: ' + e.message));
  addEventListener('unhandledrejection', (e) => problems.push('page error: ' + e.reason));
  document.addEventListener('securitypolicyviolation', (e) => problems.push('policy: ' + e.violatedDirective + ' ' + e.blockedURI));
})();`;

// Recorded in every engine: what the page put into each copy event, for
// the engines whose system clipboard cannot be read.
export const recordCopies = () => {
  window.copiedData = null;
  window.addEventListener('copy', (event) => {
    window.copiedData = {
      plain: event.clipboardData.getData('text/plain'),
      html: event.clipboardData.getData('text/html') || null,
    };
  });
};

// The page in one engine. Each engine supplies the primitives; everything
// a test does is built on them here, the same way in every engine.
export class FormPage {
  constructor(engine, driver) {
    this.engine = engine;
    this.driver = driver;
  }

  lacks(ability) {
    return limits[this.engine][ability] || null;
  }

  evaluate(fn, arg) {
    return this.driver.evaluate(fn, arg);
  }

  // Where an element is, in CSS pixels from the viewport's top-left corner.
  box(selector) {
    return this.evaluate((selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }

  async middle(selector) {
    const b = await this.box(selector);
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  }

  async click(selector, { button = 'left' } = {}) {
    const { x, y } = await this.middle(selector);
    await this.driver.move(x, y, 1);
    await this.driver.click(x, y, button);
  }

  async hover(selector) {
    const { x, y } = await this.middle(selector);
    await this.driver.move(x, y, 3);
  }

  async tap(selector) {
    const { x, y } = await this.middle(selector);
    await this.driver.tap(x, y);
  }

  mouseMove(x, y, steps = 1) {
    return this.driver.move(x, y, steps);
  }

  mouseClick(x, y) {
    return this.driver.click(x, y, 'left');
  }

  // The left button held down at one place and let go at another.
  drag(from, to) {
    return this.driver.drag(from, to);
  }

  touchTap(x, y) {
    return this.driver.tap(x, y);
  }

  longPress(selector) {
    return this.middle(selector).then(({ x, y }) => this.driver.longPress(x, y));
  }

  // A key or a chord, as 'Tab', 'Shift+F10' or 'Control+z'.
  press(chord) {
    return this.driver.press(chord);
  }

  type(text) {
    return this.driver.type(text);
  }

  // Ctrl+Z in the focused box, or, where the key runs no undo under
  // automation, the undo it stands for.
  async undo() {
    if (this.lacks('undoKey')) await this.evaluate(() => document.execCommand('undo'));
    else await this.press('Control+z');
  }

  focus(selector) {
    return this.evaluate((selector) => document.querySelector(selector).focus(), selector);
  }

  wait(milliseconds) {
    return new Promise((resolve) => setTimeout(resolve, milliseconds));
  }

  // What a test reads of the page.
  value(selector) {
    return this.evaluate((selector) => document.querySelector(selector).value, selector);
  }

  text(selector) {
    return this.evaluate((selector) => document.querySelector(selector).textContent, selector);
  }

  visible(selector) {
    return this.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return false;
      const r = element.getBoundingClientRect();
      return !element.closest('[hidden]') && r.width > 0 && r.height > 0 && getComputedStyle(element).visibility !== 'hidden';
    }, selector);
  }

  focused() {
    return this.evaluate(() => document.activeElement && document.activeElement.id);
  }

  attribute(selector, name) {
    return this.evaluate(([selector, name]) => document.querySelector(selector).getAttribute(name), [selector, name]);
  }

  // The accessible name and description from the ARIA relations the page
  // uses (aria-label, aria-describedby), as a screen reader computes them.
  accessible(selector) {
    return this.evaluate((selector) => {
      const element = document.querySelector(selector);
      const byIds = (ids) =>
        (ids || '').split(/\s+/).filter(Boolean).map((id) => document.getElementById(id).textContent).join(' ');
      return { name: element.getAttribute('aria-label') || element.textContent, description: byIds(element.getAttribute('aria-describedby')) };
    }, selector);
  }

  // Texts as arrays of code units: no driver keeps a lone surrogate.
  setUnits(id, units) {
    return this.evaluate(([id, units]) => {
      document.getElementById(id).value = String.fromCharCode(...units);
    }, [id, units]);
  }

  unitsOf(id) {
    return this.evaluate((id) => {
      const value = document.getElementById(id).value;
      return Array.from({ length: value.length }, (_, i) => value.charCodeAt(i));
    }, id);
  }

  // What the last copy put on the clipboard: from the system clipboard
  // where the engine lets a test read it, and always as the page put it
  // into the copy event.
  async copied() {
    const event = await this.evaluate(() => window.copiedData);
    const system = this.lacks('systemClipboard')
      ? null
      : await this.evaluate(async () => {
          const [item] = await navigator.clipboard.read();
          const text = async (type) => (item.types.includes(type) ? (await item.getType(type)).text() : null);
          return { plain: await text('text/plain'), html: await text('text/html') };
        });
    return { event, system };
  }

  // The viewport as a PNG, at the screen's own pixels.
  screenshot() {
    return this.driver.screenshot();
  }

  // axe-core's serious and critical violations.
  async seriousViolations() {
    const injected = await this.evaluate(() => typeof window.axe === 'object');
    if (!injected) await this.driver.evaluateSource(axeSource);
    return this.evaluate(async () => {
      // WCAG 2.2's target size too, which axe leaves out by default.
      const results = await window.axe.run(document, { resultTypes: ['violations'], rules: { 'target-size': { enabled: true } } });
      return results.violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
  }

  // Anything the page logged as an error or warning, threw, or fetched.
  async problems() {
    const fetched = (await this.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name)))
      .filter((name) => !name.startsWith('data:'))
      .map((name) => `request: ${name}`);
    const watched = await this.evaluate(() => window.pageProblems || []);
    return [...this.driver.problems, ...watched, ...fetched];
  }
}

// A request that leaves the page: anything but the page itself (whatever
// fragment its address names, which no request carries) and the pictures
// inlined in it.
const withoutFragment = (address) => address.replace(/#.*$/, '');
const isRequest = (requested, url) => withoutFragment(requested) !== withoutFragment(url) && !requested.startsWith('data:');

// Playwright's and Puppeteer's pages answer to the same calls: what each
// reports of the page's problems, and the primitives they share. Their
// console names a warning differently.
function watchAndOpen(page, url, warning) {
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === warning) problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('request', (r) => {
    if (isRequest(r.url(), url)) problems.push(`request: ${r.url()}`);
  });
  return page.goto(url).then(() => ({
    problems,
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    evaluateSource: (source) => page.evaluate(source),
    move: (x, y, steps) => page.mouse.move(x, y, { steps }),
    click: (x, y, button) => page.mouse.click(x, y, { button }),
    tap: (x, y) => page.touchscreen.tap(x, y),
    type: (text) => page.keyboard.type(text),
    async drag(from, to) {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 5 });
      await page.mouse.up();
    },
  }));
}

// ---- Chromium, through Playwright --------------------------------------

async function launchChromium() {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'], headless: true });
  return {
    async open(url, view) {
      const context = await browser.newContext({
        viewport: { width: view.width, height: view.height },
        deviceScaleFactor: view.deviceScaleFactor,
        hasTouch: view.touch,
        isMobile: view.touch,
        locale: 'zh-CN',
        permissions: ['clipboard-read', 'clipboard-write'],
        forcedColors: view.forcedColors ? 'active' : 'none',
      });
      const page = await context.newPage();
      return {
        ...(await watchAndOpen(page, url, 'warning')),
        // A finger held down, as CDP sends it: iOS-style long presses
        // open TH's menu.
        async longPress(x, y) {
          const cdp = await context.newCDPSession(page);
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
          await new Promise((resolve) => setTimeout(resolve, 800));
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        },
        press: (chord) => page.keyboard.press(chord),
        screenshot: () => page.screenshot(),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

// ---- Firefox, through Puppeteer over WebDriver BiDi ----------------------

// Forced colours are a preference of the whole browser (the colours the
// user chose always override the page's): a second browser, started when
// a test first asks for them.
function startFirefox(forcedColors) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: {
      // Lets a test read the clipboard without a paste prompt.
      'dom.events.testing.asyncClipboard': true,
      'intl.accept_languages': 'zh-CN',
      ...(forcedColors ? { 'browser.display.document_color_use': 2 } : {}),
    },
  });
}

async function launchFirefox() {
  const browser = await startFirefox(false);
  let forcedBrowser = null;
  return {
    async open(url, view) {
      if (view.forcedColors && !forcedBrowser) forcedBrowser = await startFirefox(true);
      const context = await (view.forcedColors ? forcedBrowser : browser).createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({
        width: view.width,
        height: view.height,
        deviceScaleFactor: view.deviceScaleFactor,
        hasTouch: view.touch,
        isMobile: view.touch,
      });
      const opened = await watchAndOpen(page, url, 'warn');
      const chord = async (keys) => {
        const names = keys.split('+');
        for (const k of names.slice(0, -1)) await page.keyboard.down(k);
        await page.keyboard.press(names[names.length - 1]);
        for (const k of names.slice(0, -1).reverse()) await page.keyboard.up(k);
      };
      return {
        ...opened,
        async longPress(x, y) {
          await page.touchscreen.touchStart(x, y);
          await new Promise((resolve) => setTimeout(resolve, 800));
          await page.touchscreen.touchEnd();
        },
        press: chord,
        screenshot: async () => Buffer.from(await page.screenshot()),
        close: () => context.close(),
      };
    },
    async close() {
      await browser.close();
      if (forcedBrowser) await forcedBrowser.close();
    },
  };
}

// ---- WebKit, through WebKitWebDriver -------------------------------------

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// An X display of the worker's own: MiniBrowser has no headless mode, and
// two of its windows on one display take the focus from each other.
function startDisplay() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  return new Promise((resolve, reject) => {
    let number = '';
    server.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve({ name: `:${number.trim()}`, process: server });
    });
    server.on('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
}

async function startWebKitDriver(scale, display) {
  const port = await freePort();
  // GDK_SCALE is the only way to a device pixel ratio of 2 in WebKitGTK.
  const process_ = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    stdio: 'ignore',
    env: { ...process.env, DISPLAY: display, GDK_SCALE: String(scale) },
  });
  for (let i = 0; i < 100; ++i) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.on('error', () => resolve(false));
    });
    if (up) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { url: `http://127.0.0.1:${port}`, process: process_ };
}

const seleniumKeys = {
  Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT, Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE,
  Backspace: Key.BACK_SPACE, ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT, Home: Key.HOME, End: Key.END,
  F10: Key.F10, Meta: Key.META,
};

async function launchWebKit() {
  const display = await startDisplay();
  const drivers = new Map(); // by device pixel ratio
  return {
    // A copy of the page watched for errors is opened, unless watched is
    // false.
    async open(url, view, { watched = true } = {}) {
      const scale = view.deviceScaleFactor;
      if (!drivers.has(scale)) drivers.set(scale, await startWebKitDriver(scale, display.name));
      const driver = await new Builder()
        .usingServer(drivers.get(scale).url)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        })
        .build();
      // The window's frame and toolbar take part of the size given.
      await driver.manage().window().setRect({ x: 0, y: 0, width: view.width, height: view.height });
      const inner = await driver.executeScript('return [innerWidth, innerHeight]');
      await driver.manage().window().setRect({
        width: view.width + (view.width - inner[0]),
        height: view.height + (view.height - inner[1]),
      });
      const file = fileURLToPath(url);
      // The copy that is watched keeps the address's fragment (a quiz's set).
      const target = watched
        ? pathToFileURL(pageWithScriptFirst(`${path.basename(file, '.html')}-watched`, watchScript, file)).href +
          new URL(url).hash
        : url;
      // Now and then the driver answers before the page has replaced the
      // blank one it started with, or the page never comes: asked again.
      // The page, like the guide beside it, holds its content in a main.
      const loaded = () => driver.executeScript("return document.readyState === 'complete' && !!document.querySelector('main')");
      for (let attempt = 1; ; ++attempt) {
        await driver.get(target);
        try {
          await driver.wait(loaded, 5000);
          break;
        } catch (error) {
          if (attempt === 3) throw error;
        }
      }
      const evaluate = async (fn, arg) => {
        const outcome = await driver.executeAsyncScript(
          `const done = arguments[arguments.length - 1];
           Promise.resolve().then(() => (${fn})(arguments[0]))
             .then((v) => done({ value: v === undefined ? null : v }), (e) => done({ error: String(e) + ' ' + ((e && e.stack) || '') }));`,
          arg === undefined ? null : arg,
        );
        if (outcome.error) throw new Error(outcome.error);
        return outcome.value;
      };
      const at = (x, y) => ({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
      let pointer = { x: 0, y: 0 };
      return {
        problems: [],
        evaluate,
        evaluateSource: (source) => driver.executeScript(`${source}; return true;`),
        async move(x, y, steps) {
          const actions = driver.actions();
          for (let i = 1; i <= steps; ++i)
            actions.move(at(pointer.x + ((x - pointer.x) * i) / steps, pointer.y + ((y - pointer.y) * i) / steps));
          await actions.perform();
          pointer = { x, y };
        },
        async click(x, y, button) {
          const b = button === 'right' ? Button.RIGHT : Button.LEFT;
          await driver.actions().move(at(x, y)).press(b).release(b).perform();
          pointer = { x, y };
        },
        async drag(from, to) {
          const actions = driver.actions().move(at(from.x, from.y)).press(Button.LEFT);
          for (let i = 1; i <= 5; ++i)
            actions.move(at(from.x + ((to.x - from.x) * i) / 5, from.y + ((to.y - from.y) * i) / 5));
          await actions.release(Button.LEFT).perform();
          pointer = to;
        },
        tap: () => {
          throw new Error(limits.webkit.touch);
        },
        longPress: () => {
          throw new Error(limits.webkit.touch);
        },
        async press(chord) {
          const names = chord.split('+').map((k) => (k in seleniumKeys ? seleniumKeys[k] : k));
          if (chord.split('+').some((k) => k === 'ContextMenu')) throw new Error(limits.webkit.menuKey);
          const actions = driver.actions();
          for (const k of names.slice(0, -1)) actions.keyDown(k);
          actions.sendKeys(names[names.length - 1]);
          for (const k of names.slice(0, -1).reverse()) actions.keyUp(k);
          await actions.perform();
        },
        type: (text) => driver.actions().sendKeys(text).perform(),
        screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
        close: () => driver.quit(),
      };
    },
    async close() {
      for (const { process: p } of drivers.values()) p.kill();
      display.process.kill();
    },
  };
}

const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

// An engine ready to open pages: open(url, view) gives the primitives a
// FormPage is built on; close() ends the browser.
export function launchEngine(name) {
  return launchers[name]();
}
