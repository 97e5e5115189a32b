// The module's binary, inlined as base64 in a data block that no script
// engine compiles, handed to the module's script that follows, which then
// compiles it at once and fetches nothing.
'use strict';

var Module = (function () {
  const base64 = document.getElementById('module-binary').textContent.trim();
  if (typeof Uint8Array.fromBase64 === 'function') return { wasmBinary: Uint8Array.fromBase64(base64) };
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return { wasmBinary: bytes };
})();
