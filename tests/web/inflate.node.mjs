// The page's own inflater against Node's zlib: every kind of DEFLATE block
// zlib writes comes back byte for byte, and data that is not DEFLATE, or
// is cut short, throws instead of giving wrong bytes.
//   node --test tests/web/inflate.node.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import { constants, deflateRawSync, inflateRawSync } from 'node:zlib';

const script = readFileSync(new URL('../../window/web/inflate.js', import.meta.url), 'utf8');
const inflateRaw = vm.runInNewContext(`${script}\ninflateRaw`);

// Text with long and overlapping repeats, and bytes that hardly repeat.
const text = Buffer.from('a-b+c*(d-e)/f '.repeat(900) + 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa');
const noise = Buffer.from(Array.from({ length: 70_000 }, (_, i) => (i * 2654435761) >>> 24));
const both = Buffer.concat([text, noise, text]);

test('inflates every kind of block zlib writes', () => {
  const cases = [
    ['nothing', Buffer.alloc(0), {}],
    ['stored blocks, more than one', noise, { level: 0 }],
    ['fixed codes', text, { strategy: constants.Z_FIXED }],
    ['dynamic codes', text, { level: 9 }],
    ['codes alone, no repeats', noise, { strategy: constants.Z_HUFFMAN_ONLY }],
    ['runs at a distance of one', text, { strategy: constants.Z_RLE }],
    ['blocks of each kind in turn', both, { level: 6 }],
  ];
  for (const [name, data, options] of cases) {
    const inflated = inflateRaw(new Uint8Array(deflateRawSync(data, options)));
    assert.ok(Buffer.from(inflated).equals(data), name);
  }
});

test('throws on data that is not DEFLATE or that ends early', () => {
  const packed = deflateRawSync(text, { level: 9 });
  const stored = deflateRawSync(text.subarray(0, 100), { level: 0 });
  const cases = [
    ['no data at all', new Uint8Array(0), /ends early/],
    ['cut short', packed.subarray(0, packed.length >> 1), /ends early/],
    ['a block of type 3', new Uint8Array([0b111]), /no known type/],
    ['a stored length that does not match its complement', Uint8Array.from(stored, (b, i) => (i === 3 ? b ^ 1 : b)), /wrong length/],
    // Fixed codes: the literal 'a', then a repeat of 3 from 2 back.
    ['a distance back before the start', new Uint8Array([0x4b, 0x04, 0x42, 0x00]), /before the start/],
  ];
  for (const [name, data, error] of cases) {
    assert.throws(() => inflateRawSync(data), undefined, `zlib takes ${name}`);
    assert.throws(() => inflateRaw(data), error, name);
  }
});
