// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them; the module keeps the quiz, and
// each key and button asks it for what to show, which is drawn here and
// said through the announcer. While a question waits for its answer TH
// shows nothing of the text asked about; a made-up problem is converted by
// the page once its question is answered, as if typed. A class shares a
// set by the page's address: "#quiz=N" opens the quiz on set N.
class Quiz {
  // shared: the engine, the step stage, the announcer and the frame;
  // newProblem(text) converts a made-up problem as if typed, veilOutput(v)
  // empties TH while a question waits and gives it back, copy(text, then)
  // copies a text, then tells then(copied) whether it was.
  constructor(element, shared, { newProblem, veilOutput, copy }) {
    this.element = element;
    Object.assign(this, shared, { newProblem, veilOutput, copy });
    const part = (id) => element.querySelector(`#${id}`);
    this.parts = {
      set: part('quiz-set'), question: part('quiz-question'), note: part('quiz-note'), next: part('quiz-next'),
      copyResult: part('quiz-copy-result'), copyLink: part('quiz-copy-link'),
    };
    this.options = [1, 2, 3, 4].map((n) => part(`quiz-option${n}`));
    // The screen's controls, in the order of the module's.
    this.table = [
      part('quiz-set-caption'), this.parts.set, this.parts.question, ...this.options, this.parts.note,
      this.parts.next, this.parts.copyResult, this.parts.copyLink, this.stage.parts.position,
    ];
    this.shown = null;
    this.listen();
  }

  opensBy(key) {
    return this.engine.quizKey(key) === 'quiz';
  }

  opensOn() {
    return true;
  }

  // The set under way at the question it was left at, waiting or graded;
  // before any, or once one is finished, a new set whose first question is
  // on `converted` where it can be; a class's `set` instead where one is
  // named. The focus on the first option.
  enter(converted, { set = 0 } = {}) {
    this.present();
    // A class's link chooses its set as the set box does: all ten
    // questions from its number.
    this.draw(set ? this.engine.quizChooseSet(String(set)) : this.engine.quizResume(converted));
    // On a phone the question and the options together, from the window's
    // top.
    this.frame.bringIntoView();
  }

  present() {
    this.element.classList.add('quizzing');
    this.frame.present();
    this.options[0].focus({ preventScroll: true });
  }

  leave() {
    this.element.classList.remove('quizzing');
    this.veilOutput(false);
  }

  // TH stays empty while a question waits, the window closed too.
  hidden() {}

  // A question waiting keeps the quiz open; asked for another tab, it
  // says how to go on.
  holdsWindow() {
    return this.engine.quizWaits();
  }

  keptOpen() {
    this.present();
    this.draw(this.engine.quizSay('waiting'));
    this.frame.bringIntoView();
  }

  // Whether converting the text now leaves TH empty: open, every
  // conversion is asked about; closed, the waiting question's own text.
  veilsConversionOf(text, open) {
    return this.engine.quizVeils(text, open);
  }

  // A conversion while the quiz is open: asked about, unless it is the
  // question's own text.
  converted(text) {
    this.draw(this.engine.quizConverted(text));
  }

  goOn() {
    this.request('next');
  }

  // The walk opens on the question's text at the step where the chosen
  // mistake shows.
  stepFor(tab) {
    return tab === 'walk' ? (this.shown?.walkStep ?? 1) : 0;
  }

  request(name) {
    this.draw(this.engine.quiz(name));
  }

  // A key anywhere in the window while quizzing; whether it was the
  // quiz's. The walk's moves do nothing here; the tabs' letters are the
  // window's.
  key(event) {
    if (event.altKey || event.metaKey || event.ctrlKey) return false;
    // The box keeps its keys; Enter chooses its set.
    if (event.target === this.parts.set) {
      if (event.key !== 'Enter' || event.isComposing) return false;
      this.chooseSet();
      return true;
    }
    if (['ArrowLeft', 'Home', 'End'].includes(event.key)) return true;
    if (event.key === 'ArrowRight') {
      this.request('next');
      return true;
    }
    const asked = event.key.length === 1 ? this.engine.quizKey(event.key) : '';
    if (!asked || ['walk', 'practise', 'quiz'].includes(asked)) return false;
    if (asked === 'setBox') {
      this.parts.set.focus();
      this.parts.set.select();
    } else {
      this.request(asked);
    }
    return true;
  }

  // The set of the box's number, the focus then on its first question's
  // options; a text that is no set's number is refused, and the box shows
  // the set's number again.
  chooseSet() {
    this.draw(this.engine.quizChooseSet(this.parts.set.value));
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
    this.veilOutput(shown.answering);
    this.announcer.announce(screen.announcement);
    if (shown.problem) this.newProblem(shown.problem);
    // On a phone the question, its options and the grade stay together.
    if (!shown.finished) this.frame.keepInView([parts.question, parts.note]);
  }

  // The page's own address with the set's number.
  link() {
    return `${location.href.replace(/#.*$/, '')}${this.shown.fragment}`;
  }

  listen() {
    const { parts } = this;
    this.options.forEach((option, i) => option.addEventListener('click', () => this.request(`option${i + 1}`)));
    parts.next.addEventListener('click', () => this.request('next'));
    // Said in the note: copied, or why not.
    const copy = (text, copied) =>
      this.copy(text, (done) => this.draw(this.engine.quizSay(done ? copied : 'copyRefused')));
    parts.copyResult.addEventListener('click', () => copy(this.shown.result, 'copiedResult'));
    parts.copyLink.addEventListener('click', () => copy(this.link(), 'copiedLink'));
  }
}
