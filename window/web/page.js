// Form1 in the browser. Pressing Crun (or Enter in TZ) empties TH and
// message, hands TZ's text to the module, and applies what it returns: the
// output in TH, the message, if any, in message, and TZ emptied (undoably)
// after an invalid character. TH's tooltip then shows the steps
// beside the textbook method, and message's says what went wrong and where;
// screen readers read the same as descriptions. TH's menu copies the
// selection, selects all, and copies the whole step table of the last
// conversion by either method, as text and as HTML, and opens a walk
// through its steps that follows each new conversion; a copy the browser
// refuses says so in message until the next copy or conversion. A screen reader hears
// the outcome from a live region, and finds why the message shows in TZ's
// description while it does.
// Every word, place and rule comes from the module; this script only puts
// them on the page, and the user's text only ever as text.

function startPage() {
  const byId = (id) => document.getElementById(id);
  const frame = byId('frame');
  const TZ = byId('TZ');
  const TH = byId('TH');
  const Crun = byId('Crun');
  const message = byId('message');
  // In the order of Form1Control.
  const form1Controls = [TZ, TH, Crun, message];

  // Centred on a fraction of a pixel, the picture would be resampled and
  // blurred: Form1 starts on a whole device pixel.
  function snapToDevicePixels() {
    frame.style.left = frame.style.top = '0px';
    const place = frame.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const snap = (at) => Math.round(at * ratio) / ratio - at;
    frame.style.left = `${snap(place.left + window.scrollX)}px`;
    frame.style.top = `${snap(place.top + window.scrollY)}px`;
  }
  // Before the first paint, not while the page is still starting: placing
  // it needs a layout, which here would hold up the start.
  requestAnimationFrame(snapToDevicePixels);
  window.addEventListener('resize', snapToDevicePixels);

  // The module, compiled in the background while the page starts, starts
  // just after the first frame once compiled, so that the page shows
  // without waiting for it; a press before that starts it at once, which a
  // compiler still at work makes compile it here (measured, waiting for it
  // is slower in WebKit and no faster elsewhere). Where WebAssembly cannot
  // start, the page says so.
  const engine = Module;
  function engineRuns() {
    if (engine.start()) return true;
    byId('no-webassembly').hidden = false;
    Crun.disabled = true;
    return false;
  }
  if (typeof WebAssembly !== 'object') {
    engineRuns();
    return;
  }
  // A class's link, "#quiz=N", opens the quiz on set N once the quiz's
  // module is ready, and again whenever the address names another set. An
  // address with no fragment names none: the quiz's module is not asked.
  function openLinkedQuiz() {
    if (!location.hash) return;
    engine.learningReady().then(() => {
      const set = engine.quizSetOf(location.hash);
      if (set) learning.show('quiz', lastConverted, { set });
    });
  }
  requestAnimationFrame(() =>
    setTimeout(() =>
      engine.ready.then(() => {
        if (engineRuns()) openLinkedQuiz();
      }),
    ),
  );
  window.addEventListener('hashchange', () => {
    if (engineRuns()) openLinkedQuiz();
  });
  // TZ's autofocus puts the focus there once the page is laid out; a
  // browser that ignores it is asked at the same moment. (Focusing it now
  // would force that layout while the page is still starting.)
  requestAnimationFrame(() => {
    if (!document.activeElement || document.activeElement === document.body) TZ.focus();
  });

  let lastConverted = ''; // the text the step tables describe, kept here as typed
  let lastOutcome = { message: '', reason: null, steps: null }; // what message and TH's tooltip show
  // While a question of the quiz waits for its answer TH holds nothing of
  // the text asked about: empty, its tooltip and description its menu's
  // line alone.
  let veiled = false;
  const tooltip = new ExplanationTooltip(byId('tooltip'), () => engine.pageSetup().words.stepTableHeader, {
    // The row's three buttons, not the guide's link beside them, which a
    // learner reading the steps does not need at once.
    controls: [TZ, TH, Crun, message, byId('open-walk'), byId('open-practice'), byId('open-quiz'), byId('walk')],
  });
  // TH's menu is named in its tooltip and description: before the first
  // conversion that line alone, written into the page as it was made, so
  // that the module need not start for it. A touch screen names the long
  // press first.
  const touchFirst = window.matchMedia('(pointer: coarse)').matches;
  const menuHint = byId('TH-description').dataset[touchFirst ? 'touch' : 'mouse'];
  const beforeConverting = { table: [], lines: [menuHint], plainText: menuHint };
  const menu = new OutputMenu(byId('menu'), TH, {
    beforeOpening: () => tooltip.hide(),
    canCopySteps: () => lastConverted !== '',
    copySteps: (textbook) => {
      const onWindows = /^win/i.test((navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '');
      const table = engine.copyStepTable(lastConverted, textbook, onWindows);
      copy(table.plainText, table.html);
    },
    copyText: (text) => copy(text, null),
    walkSteps: () => learning.show('walk', lastConverted),
    practise: () => learning.show('practice', lastConverted),
    quiz: () => learning.show('quiz', lastConverted),
  });
  tooltip.enabled = () => !menu.open;
  let restoringFocus = false; // while TZ is emptied, the focus goes there and back
  tooltip.attach(TH, { onFocus: () => !menu.returningFocus && !restoringFocus && !walkReturning });
  tooltip.explain(TH, byId('TH-description'), beforeConverting);
  tooltip.attach(message, {});

  const announcer = new Announcer(byId('announcement'));
  let walkReturning = false; // the focus given back to TH opens no tooltip
  const walkElement = byId('walk');
  const stage = new StepStage(walkElement, engine);
  // The tabs, in the order their buttons stand. A new problem, the
  // practice's or the quiz's, is typed into TZ as a person would (Ctrl+Z
  // brings the text before back), and converted. The quiz's result, its
  // link and its set on paper are copied as every other copy is, and said
  // in the quiz's note, copied or not.
  const learning = new LearningWindow(walkElement, stage, engine, {
    onClose: () => {
      walkReturning = true;
      TH.focus();
      walkReturning = false;
    },
    convertProblem: (problem) => {
      replaceUndoably(TZ, problem);
      convert();
    },
    veilOutput,
  });
  const shared = { engine, stage, announcer, frame: learning };
  const views = [
    ['walk', new Walk(walkElement, shared)],
    ['practice', new Practice(walkElement, shared)],
    ['quiz', new Quiz(walkElement, shared, {
      copy: (text, html, then) => copy(text, html, () => then(true), () => then(false)),
    })],
  ];
  for (const [name, view] of views) learning.addTab(name, view, byId(`${name}-tab`));

  // The row beside Form1 opens the walk's window on each tab as TH's menu
  // does; the walk waits for a conversion, and says so rather than vanish
  // from the tab order.
  const openWalk = byId('open-walk');
  function offerTheWalk() {
    const ready = lastConverted !== '';
    openWalk.setAttribute('aria-disabled', String(!ready));
    if (ready) openWalk.removeAttribute('title');
    else openWalk.title = byId('open-walk-why').textContent;
  }
  openWalk.addEventListener('click', () => {
    if (!learning.show('walk', lastConverted)) announcer.announce(byId('open-walk-why').textContent);
  });
  byId('open-practice').addEventListener('click', () => learning.show('practice', lastConverted));
  byId('open-quiz').addEventListener('click', () => learning.show('quiz', lastConverted));

  // message's text, and why it shows in its tooltip and description.
  let copyFailureShown = false;
  function showMessage(text, reason) {
    message.textContent = text;
    tooltip.explain(message, byId('message-description'), reason);
    copyFailureShown = false;
  }

  let copies = 0;
  // A copy refused is said in the message, or by refusedThen where given.
  function copy(plainText, html, copiedThen = null, refusedThen = null) {
    if (copyFailureShown) {
      explainNow(); // the message's reason, if still to be made
      showMessage(lastOutcome.message, lastOutcome.reason);
    }
    const copying = ++copies;
    copyToClipboard(plainText, html).then((copied) => {
      // A later copy speaks for itself.
      if (copied && copying === copies) copiedThen?.();
      if (copied || copying !== copies) return;
      if (refusedThen) {
        refusedThen();
        return;
      }
      const notice = engine.copyFailureNotice();
      tooltip.hide();
      showMessage(notice.message, notice.reason);
      copyFailureShown = true;
      announcer.announce(notice.announcement);
    });
  }

  // A press shows TH and message at once, from the conversion alone; the
  // trace, the comparison and the explanations are made just after the
  // frame that shows them, or the moment a tooltip or a copy's notice needs
  // them, whichever comes first. A new conversion replaces the one waiting:
  // nothing ever explains another conversion than the last.
  let waiting = null; // the text whose explanation is still to be made
  function explainNow() {
    if (waiting === null) return;
    const explained = engine.explainConversion(waiting, touchFirst);
    waiting = null;
    lastOutcome.steps = explained.steps;
    tooltip.explain(TH, byId('TH-description'), veiled ? beforeConverting : explained.steps);
    tooltip.explain(message, byId('message-description'), explained.reason);
    lastOutcome.reason = explained.reason;
    lastOutcome.announcement = explained.announcement;
  }
  tooltip.beforeShowing = explainNow;
  function explainSoon() {
    // After the frame; a page the browser does not draw (hidden) is
    // explained by the announcement.
    requestAnimationFrame(() => setTimeout(explainNow, 0));
  }

  function veilOutput(veil) {
    if (veil === veiled) return;
    veiled = veil;
    // TH alone: message may hold a copy's notice.
    applyScreen([null, TH, null, null], engine.convertShown(lastConverted, veiled).screen);
    if (waiting === null) tooltip.explain(TH, byId('TH-description'), (!veiled && lastOutcome.steps) || beforeConverting);
  }

  function convert() {
    if (!engineRuns()) return;
    tooltip.hide();
    TH.value = '';
    message.textContent = '';
    const input = TZ.value;
    // A conversion the open quiz asks about is neither shown in TH nor
    // said: the question says what is asked.
    veiled = learning.veilsConversionOf(input);
    const shown = engine.convertShown(input, veiled);
    // Forgotten first: nothing that opens from now on can show the last
    // conversion's steps.
    tooltip.explain(TH, byId('TH-description'), null);
    tooltip.explain(message, byId('message-description'), null);
    if (shown.inputCleared) {
      restoringFocus = true;
      emptyUndoably(TZ);
      restoringFocus = false;
    }
    applyScreen(form1Controls, shown.screen);
    copyFailureShown = false;
    if (shown.message) TZ.setAttribute('aria-describedby', 'message-description');
    else TZ.removeAttribute('aria-describedby');
    lastConverted = input;
    offerTheWalk();
    lastOutcome = { message: shown.message, reason: null, announcement: '', steps: null };
    waiting = input;
    explainSoon();
    // Said at the announcer's usual moment, explained by then.
    if (!veiled)
      announcer.announce(() => {
        explainNow();
        return lastOutcome.announcement;
      });
    // The walk never shows another conversion than the last; the practice
    // starts again on it.
    if (learning.open) learning.follow(input);
  }

  Crun.addEventListener('click', convert);
  TZ.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      convert();
    }
  });
}

startPage();
