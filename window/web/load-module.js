// The module's binary is inlined as base64 in a data block that no script
// engine compiles. Module stands for the module until it has started: the
// page starts it just after its first frame, or the first time it asks it
// for anything, whichever comes first. Then the binary is decoded and
// compiled at once, and nothing is fetched. Parsing the page thus never
// waits for the compiler, and the first frame comes sooner.
'use strict';

var Module = (function () {
  let started = null; // the module's own object, once it has started
  let failed = false;

  function binary() {
    const base64 = document.getElementById('module-binary').textContent.trim();
    if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // Whether the module runs, starting it if it has not yet: false where
  // this browser has no WebAssembly or does not let the page compile it.
  function start() {
    if (started || failed) return !failed;
    try {
      if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
      const module = { wasmBinary: binary() };
      startModule(module); // compiles synchronously: ready on return
      started = module;
    } catch (error) {
      failed = true;
    }
    return !failed;
  }

  // Anything else asked of it is the started module's: its functions and
  // its heap.
  return new Proxy({ start }, {
    get: (stand, name) => (name in stand ? stand[name] : start() ? started[name] : undefined),
  });
})();
