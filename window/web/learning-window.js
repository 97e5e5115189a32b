// The learning window: a non-modal dialog below Form1 with a row of tabs,
// Esc and the close button, which gives the focus back to TH when it
// closes. Each tab is a view of its own (walk.js, practice.js, quiz.js);
// the window only lists them, shows the one that is open and routes to it
// the conversion the page makes and the keys no control takes. A view
// asks the window, its frame, to open another tab or to present itself;
// the step stage and the announcer are handed to the views that use them.
class LearningWindow {
  constructor(element, stage, { onClose }) {
    this.element = element;
    this.onClose = onClose;
    this.tabs = new Map(); // by name, in the order their buttons stand
    this.current = null;
    this.text = ''; // what the open tab is about
    element.querySelector('#walk-close').addEventListener('click', () => this.close());
    stage.parts.next.addEventListener('click', () => this.view().goOn());
    this.listen();
  }

  get open() {
    return this.element.open;
  }

  addTab(name, view, button) {
    this.tabs.set(name, { view, button });
    this.current ??= name;
    view.leave();
    button.addEventListener('click', () => this.openTab(name));
  }

  view(name = this.current) {
    return this.tabs.get(name).view;
  }

  // Shows the tab on `converted`, with the focus in it; nothing where the
  // tab cannot show that text. Options go to the tab (the quiz's set).
  // While the open tab holds the window (a question waiting for its
  // answer), that tab shows instead and says why. Whether a tab shows.
  show(name, converted, options = {}) {
    if (!(name !== this.current && this.holds()) && !this.view(name).opensOn(converted)) return false;
    this.text = converted;
    if (this.keptByHolder(name)) return true;
    if (name !== this.current) {
      this.view().leave();
      this.current = name;
    }
    this.selectTab();
    this.view().enter(converted, options);
    return true;
  }

  // A tab's button or letter, or a view's request: the open tab stays
  // open, and so does any where the other cannot show the text or the
  // open one holds the window. A tab may say at which step the other
  // opens.
  openTab(name, step = this.view().stepFor?.(name) ?? 0) {
    if (this.keptByHolder(name)) return;
    if (name === this.current || !this.show(name, this.text)) {
      this.selectTab();
      return;
    }
    if (step > 1) this.view().moveTo(step);
  }

  // Whether the open tab keeps the window to itself: a question waiting.
  holds() {
    return Boolean(this.view().holdsWindow?.());
  }

  // Another tab asked for while the open one holds the window: the open
  // one shown again, saying why. Whether it was.
  keptByHolder(name) {
    if (name === this.current || !this.holds()) return false;
    this.selectTab();
    this.view().keptOpen();
    return true;
  }

  // Whether converting the text now leaves TH empty: the open tab asks
  // about it, or, the window closed, the quiz's waiting question is on it.
  veilsConversionOf(text) {
    return Boolean(this.view().veilsConversionOf?.(text, this.open));
  }

  // A new conversion while the window is open: the open tab's; a text the
  // tab cannot show closes the window.
  follow(converted) {
    this.text = converted;
    if (!this.view().opensOn(converted)) this.close(false);
    else this.view().converted(converted);
  }

  selectTab() {
    for (const [name, { button }] of this.tabs) button.setAttribute('aria-selected', String(name === this.current));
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
    this.view().hidden();
    this.element.close();
    if (returnFocus) this.onClose();
  }

  listen() {
    // Wherever the focus is in the window, before the control's own keys:
    // the open tab's, then, plain, the tabs' letters.
    this.element.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
        return;
      }
      if (this.view().key(event)) {
        event.preventDefault();
        return;
      }
      // A box the learner types in keeps its letters.
      if (event.target instanceof HTMLInputElement && event.target.type === 'text') return;
      if (event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1) return;
      for (const [name, { view }] of this.tabs)
        if (view.opensBy(event.key)) {
          event.preventDefault();
          this.openTab(name);
          return;
        }
    });
  }
}
