// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them; the module keeps the quiz, takes
// each button and key, and sends what to show, which is drawn here and
// said through the announcer. While a question waits for its answer TH
// shows nothing of the text asked about. A class shares a set by the
// page's address: "#quiz=N" opens the quiz on set N.
class Quiz {
  // shared: the engine, the step stage, the announcer and the frame;
  // copy(text, html, then) copies a text, with its HTML where there is one,
  // then tells then(copied) whether it was.
  constructor(element, shared, { copy }) {
    this.element = element;
    Object.assign(this, shared, { copy });
    const part = (id) => element.querySelector(`#${id}`);
    this.parts = {
      set: part('quiz-set'), question: part('quiz-question'), note: part('quiz-note'), next: part('quiz-next'),
      copyResult: part('quiz-copy-result'), copyLink: part('quiz-copy-link'), copySheet: part('quiz-copy-sheet'),
    };
    this.options = [1, 2, 3, 4].map((n) => part(`quiz-option${n}`));
    // The screen's controls, in the order of the module's.
    this.table = [
      part('quiz-set-caption'), this.parts.set, this.parts.question, ...this.options, this.parts.note,
      this.parts.next, this.parts.copyResult, this.parts.copyLink, this.stage.parts.position, this.parts.copySheet,
    ];
    this.shown = null;
    this.listen();
  }

  // Its parts shown; the screen that follows puts the focus on the first
  // option.
  present() {
    this.element.classList.add('quizzing');
  }

  leave({ screen }) {
    this.element.classList.remove('quizzing');
    applyScreen(this.table, screen);
  }

  // The module's screen applied; the box given the focus has its number
  // selected.
  draw(shown) {
    this.shown = shown;
    const { parts } = this;
    const { screen } = shown;
    applyScreen(this.table, screen);
    if (this.table[screen.focus] === parts.set) parts.set.select();
    this.element.classList.toggle('finished', shown.finished);
    // On a phone the question, its options and the grade stay together.
    if (!shown.finished) this.frame.keepInView([parts.question, parts.note]);
  }

  say(announcement) {
    this.announcer.announce(announcement);
  }

  // The index of the control the focus is on, for the module's screen;
  // -1 for none of the quiz's.
  focused() {
    return document.activeElement ? this.table.indexOf(document.activeElement) : -1;
  }

  // The set on paper (P or its button), copied while the key's or the
  // click's activation lasts; said in the note, copied or not.
  copySheet({ plainText, html }) {
    this.copyAndSay(plainText, html, 'copiedSheet');
  }

  copyAndSay(text, html, copied) {
    this.copy(text, html, (done) => this.frame.ask('quiz', done ? copied : 'copyRefused'));
  }

  // The page's own address with the set's number.
  link() {
    return `${location.href.replace(/#.*$/, '')}${this.shown.fragment}`;
  }

  listen() {
    const { parts } = this;
    const ask = (name) => this.frame.ask('quiz', name);
    this.options.forEach((option, i) => option.addEventListener('click', () => ask(`option${i + 1}`)));
    parts.next.addEventListener('click', () => ask('next'));
    // The box keeps its keys; Enter chooses its set.
    parts.set.addEventListener('keydown', (event) => {
      if (!LearningWindow.entered(event)) return;
      event.preventDefault();
      this.frame.enter('quiz', parts.set.value);
    });
    // Said in the note: copied, or why not.
    parts.copyResult.addEventListener('click', () => {
      const { plainText, html } = this.shown.result;
      this.copyAndSay(plainText, html, 'copiedResult');
    });
    parts.copyLink.addEventListener('click', () => this.copyAndSay(this.link(), null, 'copiedLink'));
    parts.copySheet.addEventListener('click', () => ask('copySheet'));
  }
}
