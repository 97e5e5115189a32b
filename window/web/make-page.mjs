// Writes the page: one HTML file with its two modules (each binary as
// base64 in a data block, the second DEFLATE-packed, and each script), the
// page's script, its styles, the pictures and the icon inlined. The
// layout, the font, the colour and the words come from the first module
// itself, run here under Node, so the page says and places exactly what the
// other windows do. The Content-Security-Policy allows the four scripts and
// the styles by their hashes, and nothing else but the inlined pictures and
// WebAssembly.
//
//   node make-page.mjs MODULE.js LEARNING_MODULE.js SOURCE_FOLDER ASSETS_FOLDER OUTPUT.html GUIDE.html
// Each module's .wasm lies beside its .js. GUIDE.html is the name of the
// learners' guide, which the build writes beside the page: the page links
// to it there and holds nothing of it.

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { deflateRawSync } from 'node:zlib';
import { minifyScript, minifyStyle } from './minify.mjs';

const [modulePath, learningPath, sourceFolder, assetsFolder, outputPath, guideName] = process.argv.slice(2);
if (!guideName) {
  console.error('usage: node make-page.mjs MODULE.js LEARNING_MODULE.js SOURCE_FOLDER ASSETS_FOLDER OUTPUT.html GUIDE.html');
  process.exit(2);
}

// The page is written in ASCII alone: a browser decodes an ASCII page much
// faster than one with a few characters beyond it, which it would decode
// slowly all the way through. Every other character is escaped in the way
// of where it stands: HTML and CSS escape whole characters, a script UTF-16
// units.
const character = /[^\x00-\x7f]/gu;
const unit = /[^\x00-\x7f]/g;
const asciiHtml = (text) => text.replace(character, (c) => `&#x${c.codePointAt(0).toString(16)};`);
const asciiCss = (text) => text.replace(character, (c) => `\\${c.codePointAt(0).toString(16)} `);
const asciiScript = (text) => text.replace(unit, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);

const source = (name) => readFileSync(path.join(sourceFolder, name), 'utf8');
const dataUri = (name, type) => `data:${type};base64,${readFileSync(path.join(assetsFolder, name)).toString('base64')}`;
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const escapeHtml = (text) =>
  asciiHtml(String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]));

// {{a.b}} is looked up in values; a name with no value is a mistake in the
// template, and stops the build.
function fill(template, values, escape) {
  return template.replace(/\{\{([\w.]+)\}\}/g, (_, name) => {
    const value = name.split('.').reduce((object, key) => (object == null ? undefined : object[key]), values);
    if (value === undefined) throw new Error(`make-page: nothing for {{${name}}}`);
    return escape(value);
  });
}

// A script inlined in the page must not close its own element early.
function scriptText(text, name) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`make-page: ${name} holds </script or <!--`);
  return asciiScript(text);
}

// A caption "NAME(&C)" is shown as "NAME(C)", with C as its access key.
function menuEntry(caption) {
  const at = caption.indexOf('&');
  return { label: caption.slice(0, at) + caption.slice(at + 1), key: caption.charAt(at + 1) };
}

const require = createRequire(import.meta.url);
const engine = {};
require(path.resolve(modulePath))(engine); // compiles synchronously: ready on return
const setup = engine.pageSetup();
const { words } = setup;

// The module Form1 starts with holds what Form1 needs and nothing more: the
// walk's window's functions (the walk, the readings, the trees, the
// practice, the quiz, and whatever comes next) belong to the second module,
// which is compiled only after Form1 has started. A function added to the
// first stops the build here until it is named as Form1's.
const formFunctions = ['pageSetup', 'convertAction', 'convertShown', 'explainConversion', 'copyStepTable', 'copyFailureNotice', 'tooltipPlace'];
// The page's functions of a module, as its own script names them
// (Module.name = ...; the module's runtime writes Module["name"]).
const pageFunctions = (script) => [...readFileSync(script, 'utf8').matchAll(/\bModule\.(\w+)\s*=/g)].map((m) => m[1]);
const startFunctions = pageFunctions(modulePath);
const strayed = startFunctions.filter((name) => !formFunctions.includes(name));
if (strayed.length) {
  throw new Error(`make-page: ${strayed.join(', ')} would start with Form1; add it to the learning module, or to formFunctions if Form1 needs it`);
}
const shared = pageFunctions(learningPath).filter((name) => startFunctions.includes(name));
if (shared.length) throw new Error(`make-page: both modules have ${shared.join(', ')}`);

// The styles in the order they override each other: the form, the walk,
// forced colours, then the phone's.
const styleParts = ['form.css', 'walk.css', 'practice.css', 'quiz.css', 'forced-colours.css', 'phone.css'];
const style = asciiCss(minifyStyle(fill(
  styleParts.map(source).join('\n'),
  {
    ...setup,
    picture1x: dataUri('background.jpg', 'image/jpeg'),
    picture2x: dataUri('background@2x.jpg', 'image/jpeg'),
    fontFamily: [...setup.fontFaces.map((face) => JSON.stringify(face)), 'serif'].join(', '),
    messageColour: setup.messageColour.join(' '),
    // The phone's layout below Form1's width: at exactly that width Form1
    // shows whole.
    phoneBelow: setup.Form1.width - 0.02,
    // The row of the walk's tabs beside Form1 where both fit with the row's
    // gap and width on each side, Form1 being centred; under it below.
    learningBesideBelow: setup.Form1.width + 2 * (setup.row.gap + setup.row.buttonWidth + 8) - 0.02,
    // The walk in the page's flow below its own width and the page's
    // margins, which give way only for Form1.
    walkFlowBelow: setup.walk.width + 16 - 0.02,
  },
  String,
)));
const binary = (module) => readFileSync(module.replace(/\.js$/, '.wasm'));
// The first module as it is, so that the page can decode it at once even
// before its browser could inflate it; the learning module packed, since it
// is wanted only after the first frame, when the browser inflates it in
// the background.
const moduleBinary = binary(modulePath).toString('base64');
const learningBinary = deflateRawSync(binary(learningPath), { level: 9 }).toString('base64');
const loaderScript = scriptText(minifyScript([source('inflate.js'), source('load-module.js')].join('\n')), 'the loader');
const moduleScript = scriptText(readFileSync(modulePath, 'utf8'), path.basename(modulePath));
const learningScript = scriptText(readFileSync(learningPath, 'utf8'), path.basename(learningPath));
// The page's script, from its parts in this order, in one strict block, so
// that it adds nothing to the global scope.
const pageParts = [
  'popup.js', 'explanation-tooltip.js', 'output-menu.js', 'announcer.js', 'step-stage.js', 'apply-screen.js', 'learning-window.js', 'step-picture.js', 'walk.js', 'practice.js', 'quiz.js', 'box-editing.js', 'page.js',
];
const pageScript = scriptText(minifyScript(["'use strict';", '{', ...pageParts.map(source), '}'].join('\n')), 'the page script');

const csp = [
  "default-src 'none'",
  `script-src ${hash(loaderScript)} ${hash(moduleScript)} ${hash(learningScript)} ${hash(pageScript)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const page = fill(
  asciiHtml(source('page.html')),
  {
    ...setup,
    csp,
    icon: dataUri('icon.png', 'image/png'),
    guideAddress: encodeURIComponent(guideName),
    menu: {
      copy: menuEntry(words.copy),
      selectAll: menuEntry(words.selectAll),
      copyProgramSteps: menuEntry(words.copyProgramSteps),
      copyTextbookSteps: menuEntry(words.copyTextbookSteps),
      walkSteps: menuEntry(words.walkSteps),
      practise: menuEntry(words.practise),
      takeQuiz: menuEntry(words.takeQuiz),
      practiseTextbook: menuEntry(words.practiseTextbook),
      practiseProgram: menuEntry(words.practiseProgram),
      practiseReading: menuEntry(words.practiseReading),
    },
    // Inserted as they are: the hashes are of exactly these texts.
    style: { raw: style },
    moduleBinary: { raw: moduleBinary },
    learningBinary: { raw: learningBinary },
    loaderScript: { raw: loaderScript },
    moduleScript: { raw: moduleScript },
    learningScript: { raw: learningScript },
    pageScript: { raw: pageScript },
  },
  (value) => (value && value.raw !== undefined ? value.raw : escapeHtml(value)),
);
if (/[^\x00-\x7f]/.test(page)) throw new Error('make-page: the page is not ASCII');
writeFileSync(outputPath, page);
