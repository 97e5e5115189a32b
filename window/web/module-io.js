// What each of the page's modules shares, added after its own script: a
// call's text written into the module's input buffer, and its JSON answer
// parsed into plain values. Each module's own script then names its
// functions.
const answerDecoder = new TextDecoder();

// Writes text for the next call and gives its length. The heap's views are
// read after the buffer is made: making it may grow the memory.
function give(text) {
  const at = _page_input(text.length) >> 1;
  const units = HEAPU16;
  for (let i = 0; i < text.length; ++i) units[at + i] = text.charCodeAt(i);
  return text.length;
}

function answer(at) {
  return JSON.parse(answerDecoder.decode(HEAPU8.subarray(at, at + _page_answer_length())));
}
