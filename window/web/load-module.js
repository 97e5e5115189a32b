// The page's two modules are inlined, each as base64 in a data block that
// no script engine compiles: the one Form1 needs at start, and the one only
// the walk's window needs. This script, run as the page is parsed, decodes
// the first and hands it to the browser's asynchronous compiler, which
// compiles it on background threads while the page parses, lays out and
// paints; the second is decoded and compiled the same way once the first
// has started. Nothing is fetched, and the page's own thread never waits
// for a compiler it need not wait for.
// Module stands for both until they have started. The page starts the
// first once it is compiled and the first frame is shown, or the first time
// it asks anything of it; the second starts the first time the walk's
// window asks for one of its functions. A module asked for before its
// compiler is done is compiled at once, as it would be with no compiler in
// the background.
'use strict';

var Module = (function () {
  // A module of the page, in the data block of that id, started by calling
  // the function of that name.
  function inlined(blockId, startName) {
    let started = null; // the module's own object, once it has started
    let failed = false;
    let bytes = null; // the binary, until it is compiled
    let compiled = null; // the compiled module, until it has started
    let compile = null; // settles once start() need not compile

    function decode() {
      const base64 = document.getElementById(blockId).textContent.trim();
      if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
      const text = atob(base64);
      const decoded = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) decoded[i] = text.charCodeAt(i);
      return decoded;
    }

    function compileInBackground() {
      if (compile) return compile;
      try {
        if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
        bytes = decode();
        compile = WebAssembly.compile(bytes).then(
          (module) => {
            if (started || failed) return;
            compiled = module;
            bytes = null;
          },
          () => {}, // start() compiles it again, and tells why it cannot
        );
      } catch (error) {
        failed = true;
        compile = Promise.resolve();
      }
      return compile;
    }

    // Whether the module runs, starting it if it has not yet: false where
    // this browser has no WebAssembly or does not let the page compile it.
    function start() {
      if (started || failed) return !failed;
      try {
        const module = {};
        if (compiled) {
          // Instantiated at once from what the compiler made: ready on
          // return.
          module.instantiateWasm = (imports, receive) => {
            const instance = new WebAssembly.Instance(compiled, imports);
            receive(instance, compiled);
            return instance.exports;
          };
        } else {
          module.wasmBinary = bytes || decode(); // compiled synchronously: ready on return
        }
        window[startName](module);
        started = module;
      } catch (error) {
        failed = true;
      }
      compiled = bytes = null;
      return !failed;
    }

    return {
      start,
      compileInBackground,
      get: (name) => (start() ? started[name] : undefined),
      has: (name) => start() && name in started,
    };
  }

  const first = inlined('module-binary', 'startModule');
  const learning = inlined('learning-binary', 'startLearning');
  const ready = first.compileInBackground();

  function start() {
    if (!first.start()) return false;
    learning.compileInBackground();
    return true;
  }

  // Anything else asked of it is a started module's, the first's if it has
  // it: its functions and its heap.
  const stand = { start, ready };
  return new Proxy(stand, {
    get: (_, name) => {
      if (name in stand) return stand[name];
      if (!start()) return undefined;
      return first.has(name) ? first.get(name) : learning.get(name);
    },
  });
})();
