// The page's own inflater against Node's zlib: every kind of DEFLATE block
// zlib writes, and a stored block after bits read ahead, comes back byte
// for byte, and data that is not DEFLATE, or is cut short, throws instead
// of giving wrong bytes.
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

// A block of dynamic codes in which the end of the block has the shortest
// code (zlib gives it the longest), 'a' repeated, then a stored block: the
// inflater has then read ahead of the stored block's first byte.
function shortEndThenStored(repeats, stored) {
  const bits = [];
  const put = (value, n) => { for (let i = 0; i < n; ++i) bits.push((value >> i) & 1); };
  const code = (value, n) => { for (let i = n - 1; i >= 0; --i) bits.push((value >> i) & 1); };
  put(0, 1); put(2, 2); // not the last block; dynamic codes
  put(0, 5); put(0, 5); put(15, 4); // 257 literal and length codes, 1 distance code, 19 code length codes
  for (const symbol of [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15]) put(symbol < 16 ? 4 : 0, 3);
  const lengths = new Array(258).fill(0);
  lengths[256] = 1; // the end of the block: 0
  [2, 3, 4, 5, 6, 7, 7].forEach((length, i) => (lengths[97 + i] = length)); // 'a' to 'g'; 'a' is 10
  lengths[257] = 1; // the one distance code
  for (const length of lengths) code(length, 4); // each code length's own code is itself, in 4 bits
  for (let i = 0; i < repeats; ++i) code(0b10, 2);
  code(0, 1);
  put(1, 1); put(0, 2); // the last block, stored
  while (bits.length % 8) bits.push(0);
  const bytes = Uint8Array.from({ length: bits.length / 8 }, (_, i) => bits.slice(i * 8, i * 8 + 8).reduce((byte, bit, j) => byte | (bit << j), 0));
  const header = [stored.length & 0xff, stored.length >> 8, ~stored.length & 0xff, (~stored.length >> 8) & 0xff];
  return Buffer.concat([bytes, Buffer.from(header), stored]);
}

test('reads a stored block from its first byte, whatever was read ahead', () => {
  const stored = Buffer.from('stored after a short end');
  for (let repeats = 0; repeats < 8; ++repeats) {
    const data = shortEndThenStored(repeats, stored);
    const expected = inflateRawSync(data);
    assert.ok(expected.equals(Buffer.concat([Buffer.alloc(repeats, 'a'), stored])), `zlib reads ${repeats}`);
    assert.ok(Buffer.from(inflateRaw(data)).equals(expected), `after ${repeats} a`);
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
