// Raw DEFLATE data (RFC 1951) inflated in plain script, for the moment the
// page needs a packed module at once and cannot wait for the browser's own
// DecompressionStream, or where a browser has none. Each code is looked up
// in a table of its canonical Huffman code. Data that is not DEFLATE, or that
// ends early, throws.
'use strict';

function inflateRaw(input) {
  const lengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258];
  const lengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  const distanceBase = [
    1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145,
    8193, 12289, 16385, 24577,
  ];
  const distanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
  const codeLengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
  const broken = (why) => new Error(`inflate: ${why}`);

  let at = 0; // the next byte of input to read bits from
  let bits = 0; // bits read but not yet taken, lowest first
  let count = 0; // how many
  let out = new Uint8Array(Math.max(1024, input.length * 3));
  let size = 0;

  function take(n) {
    while (count < n) {
      if (at >= input.length) throw broken('the data ends early');
      bits |= input[at++] << count;
      count += 8;
    }
    const value = bits & ((1 << n) - 1);
    bits >>>= n;
    count -= n;
    return value;
  }
  function makeRoom(n) {
    if (size + n <= out.length) return;
    const grown = new Uint8Array(Math.max(out.length * 2, size + n));
    grown.set(out.subarray(0, size));
    out = grown;
  }
  // A canonical code from each symbol's code length (0: unused), as a
  // table that the next bits, as many as its longest code, index: each
  // entry is the symbol and its code's length (0: no such code).
  function code(lengths) {
    let longest = 0;
    const counts = new Uint16Array(16);
    for (const length of lengths) {
      ++counts[length];
      longest = Math.max(longest, length);
    }
    counts[0] = 0;
    const next = new Uint16Array(16);
    for (let length = 1; length < 16; ++length) next[length] = (next[length - 1] + counts[length - 1]) << 1;
    const table = new Uint32Array(1 << longest);
    lengths.forEach((length, symbol) => {
      if (!length) return;
      let reversed = 0; // codes are read from their first bit on, which is the lowest here
      for (let i = 0, value = next[length]++; i < length; ++i, value >>= 1) reversed = (reversed << 1) | (value & 1);
      for (let i = reversed; i < table.length; i += 1 << length) table[i] = (symbol << 4) | length;
    });
    return { table, longest };
  }
  function decode({ table, longest }) {
    while (count < longest && at < input.length) {
      bits |= input[at++] << count;
      count += 8;
    }
    const entry = table[bits & ((1 << longest) - 1)];
    const length = entry & 15;
    if (!length) throw broken('a code that is not in its table');
    if (length > count) throw broken('the data ends early');
    bits >>>= length;
    count -= length;
    return entry >> 4;
  }

  let fixed = null;
  function fixedCodes() {
    if (!fixed) {
      const literals = new Uint8Array(288);
      literals.fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280).fill(8, 280);
      fixed = [code(literals), code(new Uint8Array(30).fill(5))];
    }
    return fixed;
  }
  function dynamicCodes() {
    const literalCount = take(5) + 257;
    const distanceCount = take(5) + 1;
    const codeLengthCount = take(4) + 4;
    const codeLengths = new Uint8Array(19);
    for (let i = 0; i < codeLengthCount; ++i) codeLengths[codeLengthOrder[i]] = take(3);
    const lengthCode = code(codeLengths);
    const lengths = new Uint8Array(literalCount + distanceCount);
    for (let i = 0; i < lengths.length; ) {
      const symbol = decode(lengthCode);
      if (symbol < 16) {
        lengths[i++] = symbol;
        continue;
      }
      if (symbol === 16 && i === 0) throw broken('a repeat with nothing to repeat');
      const value = symbol === 16 ? lengths[i - 1] : 0;
      const repeat = symbol === 16 ? 3 + take(2) : symbol === 17 ? 3 + take(3) : 11 + take(7);
      if (i + repeat > lengths.length) throw broken('code lengths past their end');
      lengths.fill(value, i, i + repeat);
      i += repeat;
    }
    if (!lengths[256]) throw broken('a block with no end');
    return [code(lengths.subarray(0, literalCount)), code(lengths.subarray(literalCount))];
  }

  let last = 0;
  while (!last) {
    last = take(1);
    const type = take(2);
    if (type === 0) {
      // A stored block starts on the next byte: the rest of this one is
      // dropped, and whole bytes already read ahead are read again.
      at -= count >> 3;
      bits = count = 0;
      if (at + 4 > input.length) throw broken('the data ends early');
      const length = input[at] | (input[at + 1] << 8);
      if ((input[at + 2] | (input[at + 3] << 8)) !== (~length & 0xffff)) throw broken('a stored block of the wrong length');
      at += 4;
      if (at + length > input.length) throw broken('the data ends early');
      makeRoom(length);
      out.set(input.subarray(at, at + length), size);
      size += length;
      at += length;
      continue;
    }
    if (type === 3) throw broken('a block of no known type');
    const [literals, distances] = type === 1 ? fixedCodes() : dynamicCodes();
    for (;;) {
      const symbol = decode(literals);
      if (symbol < 256) {
        if (size === out.length) makeRoom(1);
        out[size++] = symbol;
        continue;
      }
      if (symbol === 256) break;
      const lengthIndex = symbol - 257;
      if (lengthIndex >= lengthBase.length) throw broken('a length of no known code');
      const length = lengthBase[lengthIndex] + take(lengthExtra[lengthIndex]);
      const distanceIndex = decode(distances);
      if (distanceIndex >= distanceBase.length) throw broken('a distance of no known code');
      const distance = distanceBase[distanceIndex] + take(distanceExtra[distanceIndex]);
      if (distance > size) throw broken('a distance back before the start');
      makeRoom(length);
      for (let k = 0; k < length; ++k, ++size) out[size] = out[size - distance];
    }
  }
  return out.slice(0, size);
}
