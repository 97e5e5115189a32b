// The page's own scripts and styles without their comments and indents: a
// third less for every browser to read at start, and the same program.
// A script is cut at its tokens, as acorn reads them (Debian's node-acorn):
// whatever stood between two tokens becomes one newline if it held one,
// which keeps every automatic semicolon where it was, else one space if it
// was not empty; tokens are never joined, and nothing in a string, a
// template or a regular expression changes.

import { createRequire } from 'node:module';

// Debian's packages for Node lie where Debian's own Node looks; another
// build of Node is shown the way.
const require = createRequire(import.meta.url);
function loadAcorn() {
  try {
    return require('acorn');
  } catch {
    return require('/usr/share/nodejs/acorn');
  }
}
const acorn = loadAcorn();

export function minifyScript(code) {
  let out = '';
  let end = 0;
  for (const token of acorn.tokenizer(code, { ecmaVersion: 'latest', allowHashBang: false })) {
    const between = code.slice(end, token.start);
    if (out && between) {
      // A block comment that spans lines counts as a line break.
      const breaks = /[\n\r\u2028\u2029]/.test(between);
      out += breaks ? '\n' : ' ';
    }
    out += code.slice(token.start, token.end);
    end = token.end;
  }
  return out;
}

// Styles: comments dropped, each run of white space one space, and none
// beside the characters that end or separate rules, declarations and
// selectors. The page's styles hold no string with any of these in it.
export function minifyStyle(css) {
  return css
    .replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/\s+/g, ' ')
    .replace(/ ?([{};,>]) ?/g, '$1')
    .trim();
}
