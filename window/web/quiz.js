// The learning window's quiz: the question over both columns, the four
// options under it, the grade under them; the module keeps the quiz, takes
// each button and key, and sends what to show, which is drawn here and
// said through the announcer. While a question waits for its answer TH
// shows nothing of the text asked about. A class shares a set by the
// page's address: "#quiz=N" opens the quiz on set N.
class Quiz {
  // shared: the engine, the step stage, the announcer and the frame;
  // copy(text, then) copies a text, then tells then(copied) whether it was.
  constructor(element, shared, { copy }) {
    this.element = element;
    Object.assign(this, shared, { copy });
    const part = (id) => element.querySelector(`#${id}`);
    this.parts = {
      set: part('quiz-set'), question: part('quiz-question'), note: part('quiz-note'), next: part('quiz-next'),
      copyResult: part('quiz-copy-result'), copyLink: part('quiz-copy-link'),
    };
    this.options = [1, 2, 3, 4].map((n) => part(`quiz-option${n}`));
    this.shown = null;
    this.listen();
  }

  // Its parts shown, the focus on the first option.
  present() {
    this.element.classList.add('quizzing');
    this.options[0].focus({ preventScroll: true });
  }

  leave() {
    this.element.classList.remove('quizzing');
  }

  // G: the focus in the box, its number selected.
  focusSetBox() {
    this.parts.set.focus();
    this.parts.set.select();
  }

  // A set chosen in the box, the focus then on its first question's
  // options; a text that is no set's number is refused, and the box shows
  // the set's number again.
  chosen(shown) {
    this.parts.set.value = shown.setNumber;
    if (shown.setRefused) this.parts.set.select();
    else this.options[0].focus();
  }

  draw(shown) {
    this.shown = shown;
    const { parts } = this;
    // The options hide at the set's end: the focus goes to the next
    // question's button first.
    if (shown.finished && this.options.includes(document.activeElement)) parts.next.focus();
    this.element.classList.toggle('finished', shown.finished);
    // What the learner is typing stays until Enter.
    if (document.activeElement !== parts.set) parts.set.value = shown.setNumber;
    parts.question.textContent = shown.question;
    this.options.forEach((option, i) => {
      option.textContent = shown.options[i];
      if (shown.marks[i]) option.dataset.mark = shown.marks[i];
      else delete option.dataset.mark;
      option.style.fontWeight = shown.looks[i].bold ? 'bold' : '';
      option.style.textDecoration = shown.looks[i].struckThrough ? 'line-through' : '';
    });
    parts.note.textContent = shown.note;
    this.stage.parts.position.textContent = shown.position;
    this.announcer.announce(shown.announcement);
    // On a phone the question, its options and the grade stay together.
    if (!shown.finished) this.frame.keepInView([parts.question, parts.note]);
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
    const copy = (text, copied) => this.copy(text, (done) => ask(done ? copied : 'copyRefused'));
    parts.copyResult.addEventListener('click', () => copy(this.shown.result, 'copiedResult'));
    parts.copyLink.addEventListener('click', () => copy(this.link(), 'copiedLink'));
  }
}
