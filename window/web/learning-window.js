// The learning window: a non-modal dialog below Form1 with a row of tabs,
// Esc and the close button, which gives the focus back to TH when it
// closes. The learning module runs its tabs as the other windows do
// (learning_host.cpp): which tab opens, where a key, a button or a
// conversion goes. This keeps the dialog and hands the module the page's
// events; each tab's view (walk.js, practice.js, quiz.js) draws what the
// module sends it, and the window, the frame, what it sends the frame.
// Until a tab is first asked for, the module is not started and the window
// is closed. The step stage and the announcer are handed to the views that
// use them.
class LearningWindow {
  // engine: the page's modules; convertProblem(text) converts a made-up
  // problem as if typed, veilOutput(veiled) empties TH while a question
  // waits and gives it back.
  constructor(element, stage, engine, { onClose, convertProblem, veilOutput }) {
    this.element = element;
    Object.assign(this, { engine, onClose, convertProblem, veilOutput });
    this.tabs = []; // { name, view, button }, in the order their buttons stand
    this.started = false;
    element.querySelector('#walk-close').addEventListener('click', () => this.close());
    stage.parts.next.addEventListener('click', () => this.module().learningNext());
    this.listen();
  }

  get open() {
    return this.element.open;
  }

  addTab(name, view, button) {
    const tab = this.tabs.push({ name, view, button }) - 1;
    button.addEventListener('click', () => this.module().learningRequest(tab));
  }

  // The module, its tabs started the first time the window is asked for.
  module() {
    if (!this.started) {
      this.started = true;
      this.engine.learningStart(
        (view, what, value) => this.told(view, what, value),
        (view, table) => this.tabs[view].view.focused(table),
      );
    }
    return this.engine;
  }

  // What the module tells a view, or the frame, to do.
  told(view, what, value) {
    if (view >= 0) {
      this.tabs[view].view[what](value);
      return;
    }
    const frame = {
      selected: (open) => this.selectTab(open),
      present: () => this.present(),
      bringIntoView: () => this.bringIntoView(),
      convertProblem: (problem) => this.convertProblem(problem),
      veilOutput: (veiled) => this.veilOutput(veiled),
    };
    frame[what](value);
  }

  // Shows the tab on `converted`, with the focus in it; nothing where the
  // tab cannot show that text. A class's link names the quiz's set. Whether
  // a tab shows.
  show(name, converted, { set = 0 } = {}) {
    return this.module().learningOpen(this.tabs.findIndex((tab) => tab.name === name), converted, set);
  }

  // A view's button or timer, by name, to the module's tab.
  ask(name, request, number) {
    this.module().learningAsk(this.tabs.findIndex((tab) => tab.name === name), request, number);
  }

  // Enter in a view's box, or its button that takes the box's text.
  enter(name, typed) {
    this.module().learningEnter(this.tabs.findIndex((tab) => tab.name === name), typed);
  }

  // Whether converting the text now leaves TH empty: the open tab asks
  // about it, or, the window closed, the quiz's waiting question is on it.
  veilsConversionOf(text) {
    return this.started && this.engine.learningVeils(text, this.open);
  }

  // A new conversion while the window is open: the open tab's; a text the
  // tab cannot show closes the window.
  follow(converted) {
    if (!this.module().learningConverted(converted)) this.close(false);
  }

  selectTab(open) {
    this.tabs.forEach(({ button }, i) => button.setAttribute('aria-selected', String(i === open)));
  }

  // Shown where it was not.
  present() {
    if (!this.open) this.element.show();
  }

  // Brought into view whole where it fits, else from its top: on a phone
  // the tab's parts together.
  bringIntoView() {
    const place = this.element.getBoundingClientRect();
    if (place.top < 0 || place.bottom > window.innerHeight) this.element.scrollIntoView({ block: 'start' });
  }

  // The parts given, top to bottom, on the screen together, the page
  // moved as little as it can; where they do not all fit (a phone with its
  // keyboard up), the last ones, as many as fit. A grade never takes the
  // page away from what it grades.
  keepInView(parts) {
    const places = parts.filter((part) => part.getClientRects().length > 0).map((part) => part.getBoundingClientRect());
    if (!places.length) return;
    const screen = window.visualViewport?.height ?? window.innerHeight;
    const bottom = places.at(-1).bottom;
    const top = (places.find((place) => bottom - place.top <= screen) ?? places.at(-1)).top;
    if (top < 0) window.scrollBy(0, top);
    else if (bottom > screen) window.scrollBy(0, Math.min(top, bottom - screen));
  }

  close(returnFocus = true) {
    if (!this.open) return;
    this.module().learningHidden();
    this.element.close();
    if (returnFocus) this.onClose();
  }

  listen() {
    // Wherever the focus is in the window, before the control's own keys,
    // each key no control takes goes to the module; a box the learner
    // types in keeps its keys, and its view takes its Enter.
    this.element.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
        return;
      }
      // Copying (Ctrl+C, ⌘C on a Mac) where text is selected copies the
      // text, as the browser does.
      const copying = (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c';
      if (event.defaultPrevented || event.altKey || (event.metaKey && !copying)) return;
      if (event.target instanceof HTMLInputElement && event.target.type === 'text') return;
      if (copying && !document.getSelection().isCollapsed) return;
      if (this.module().learningKey(event.key, event.ctrlKey || copying)) event.preventDefault();
    });
  }

  // Enter in a view's box, not while an input method composes.
  static entered(event) {
    return event.key === 'Enter' && !event.isComposing && !event.altKey && !event.metaKey;
  }
}
