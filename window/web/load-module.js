// The page's two modules are inlined, each as base64 in a data block that
// no script engine compiles: the one Form1 needs at start, and the one only
// the walk's window needs. This script, run as the page is parsed, decodes
// the first and hands it to the browser's asynchronous compiler, which
// compiles it on background threads while the page parses, lays out and
// paints; the second is decoded and compiled the same way after the frame
// that follows the first's start. Nothing is fetched, and the page's own
// thread never waits for a compiler it need not wait for.
// Module stands for both until they have started. The page starts the
// first once it is compiled and the first frame is shown, or the first time
// it asks anything of it; the second starts the first time the walk's
// window asks for one of its functions. A module asked for before its
// compiler is done is compiled at once, as it would be with no compiler in
// the background. The second is packed, and inflated by the browser in the
// background (or, asked for before that is done, by inflate.js at once).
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

    // The binary, from base64; a block marked data-packing="deflate-raw"
    // holds it packed, and is inflated here at once.
    const block = () => document.getElementById(blockId);
    const packed = () => block().dataset.packing === 'deflate-raw';
    function fromBase64() {
      const base64 = block().textContent.trim();
      if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(base64);
      const text = atob(base64);
      const decoded = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) decoded[i] = text.charCodeAt(i);
      return decoded;
    }
    const decode = () => (packed() ? inflateRaw(fromBase64()) : fromBase64());
    // A packed binary inflated by the browser off the page's thread, where
    // it can.
    async function inflateInBackground() {
      if (typeof DecompressionStream !== 'function') return decode();
      const inflated = new Blob([fromBase64()]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return new Uint8Array(await new Response(inflated).arrayBuffer());
    }

    function compileInBackground() {
      if (compile) return compile;
      let decoded;
      try {
        if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
        // A binary that is not packed is decoded now, while the page is
        // parsed, and its compile starts at once.
        decoded = packed() ? inflateInBackground() : Promise.resolve(decode());
      } catch (error) {
        failed = true;
        compile = Promise.resolve();
        return compile;
      }
      compile = decoded
        .then((binary) => {
          if (started || failed) return;
          bytes = binary;
          return WebAssembly.compile(binary).then((module) => {
            if (started || failed) return;
            compiled = module;
            bytes = null;
          });
        })
        .catch(() => {}); // start() decodes and compiles it again, and tells why it cannot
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

  // The learning module is inflated and compiled after the frame that
  // follows the first module's start: decoding it, and handing it to the
  // compiler, take the page's thread too, and would hold up the answer to a
  // press that started the first.
  let learningAsked = false;
  function start() {
    if (!first.start()) return false;
    if (!learningAsked) {
      learningAsked = true;
      requestAnimationFrame(() => setTimeout(learning.compileInBackground));
    }
    return true;
  }

  // Settles once the learning module can start without being inflated or
  // compiled on the page's thread (or cannot start at all).
  const learningReady = () => (start() ? learning.compileInBackground() : Promise.resolve());

  // Anything else asked of it is a started module's, the first's if it has
  // it: its functions and its heap.
  const stand = { start, ready, learningReady };
  return new Proxy(stand, {
    get: (_, name) => {
      if (name in stand) return stand[name];
      if (!start()) return undefined;
      return first.has(name) ? first.get(name) : learning.get(name);
    },
  });
})();
