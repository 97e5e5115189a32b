// The page's scripts as the page holds them, without comments and indents,
// must do what their sources do: each snippet here, run as written and as
// minified, gives the same value, where a careless minifier would join two
// tokens, move an automatic semicolon, or touch a string, a template or a
// regular expression.
//   node --test tests/web/minify.node.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { minifyScript } from '../../window/web/minify.mjs';

test('a minified script does what its source does', () => {
  const cases = [
    ['a return on a line of its own', 'function f() {\n  return\n  42;\n}\nf()'],
    ['a block comment holding the line break', 'function f() {\n  return /* nothing\n  */ 42;\n}\nf()'],
    ['an increment on the next line', 'let x = 1, y = 1;\nx\n++y;\n[x, y]'],
    ['signs that must stay apart', 'const a = 1, b = 2;\n[a - -b, a + +b, a - - -b]'],
    ['white space in strings and templates', "const n = 3;\n`  a  ${n  +  1}  // b  ` + '  /* c */  '"],
    ['a regular expression with spaces and slashes', "'a  b // c'.replace(/ {2}b \\/\\/ /g, '-')"],
    ['division beside a comment', 'const a = 8, g = 2;\na / /* half */ g / 2'],
    ['a line comment at the end', "'end' // the last line"],
  ];
  for (const [name, source] of cases) {
    const minified = minifyScript(source);
    const run = (code) => JSON.stringify(vm.runInNewContext(code));
    assert.equal(run(minified), run(source), `${name}: ${minified}`);
    assert.ok(!/\/\*|\/\/ the/.test(minified.replace(/'[^']*'|`[^`]*`/g, '')), `${name} keeps a comment: ${minified}`);
  }
});
