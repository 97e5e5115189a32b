// The learning window's practice: the learner converts the text by hand,
// or reads its form back. The learner's own column stands in this
// program's column's place on the step stage, the actions in the
// textbook's; the module keeps the practice, takes each button and key,
// and sends what to show, which is drawn here and said through the
// announcer. The result box keeps the keys it types with; Enter in it
// grades.
class Practice {
  // shared: the engine, the step stage, the announcer and the frame.
  constructor(element, shared) {
    this.element = element;
    Object.assign(this, shared);
    const part = (id) => element.querySelector(`#${id}`);
    this.parts = {
      methods: part('practice-methods'), textbook: part('practise-textbook'), program: part('practise-program'),
      reading: part('practise-reading'), actions: part('practice-actions'), newProblem: part('practice-new-problem'),
      readingHeading: part('practice-reading-heading'), readingActions: part('practice-reading'),
      readPush: part('practice-read-push'), result: part('practice-result'), compute: part('practice-compute'),
    };
    this.buttons = ['output', 'push', 'pop', 'discard', 'undo'].map((name) => [name, part(`practice-${name}`)]);
    this.shown = null;
    this.listen();
  }

  // The practice of a text at its first step, with the focus in it as
  // its screen says.
  enter(shown) {
    this.element.classList.add('practising');
    this.stage.showColumns();
    this.draw(shown);
    // On a phone the marked text, the stack, the output and the actions
    // together, from the window's top.
    this.frame.bringIntoView();
  }

  leave({ screen }) {
    this.element.classList.remove('practising', 'reading', 'reading-back', 'reading-step');
    applyScreen(this.table, screen);
  }

  // A new problem's practice starts at its first action, as its screen
  // says.
  converted(shown) {
    this.draw(shown);
  }

  // E, where a step of reading back waits for the box.
  focusResult() {
    this.parts.result.focus();
    this.parts.result.select();
  }

  // The controls by name in the order of the module's screen (its
  // PracticeScreenControl), null where the page has none. The step stage's
  // heading and next button are the walk's too, and the page's styles hide
  // them while reading back: only their text and state are the practice's.
  get controls() {
    const { parts, stage } = this;
    const button = (name) => this.buttons.find(([named]) => named === name)[1];
    this.named ??= [
      ['choices', parts.methods], ['textbookChoice', parts.textbook], ['programChoice', parts.program],
      ['readingChoice', parts.reading], ['conversionActions', parts.actions], ['output', button('output')],
      ['push', button('push')], ['pop', button('pop')], ['discard', button('discard')], ['undo', button('undo')],
      ['newProblem', parts.newProblem], ['readingHeading', parts.readingHeading],
      ['readingActions', parts.readingActions], ['readPush', parts.readPush],
      ['resultCaption', this.element.querySelector('#practice-result-caption')], ['result', parts.result],
      ['compute', parts.compute], ['next', null], ['programHeading', null],
      ['textbookColumn', stage.parts.textbookColumn], ['note', stage.parts.note], ['position', stage.parts.position],
    ];
    return this.named;
  }

  get table() {
    this.elements ??= this.controls.map(([, element]) => element);
    return this.elements;
  }

  // The index of the control the focus is on, for the module to hand it
  // on; -1 for none of the practice's.
  focused() {
    return document.activeElement ? this.table.indexOf(document.activeElement) : -1;
  }

  draw(shown) {
    this.shown = shown;
    const { stage } = this;
    const { screen } = shown;
    this.element.classList.toggle('reading', shown.reading);
    this.element.classList.toggle('reading-back', shown.reading);
    this.element.classList.toggle('reading-step', shown.reading && shown.acting);
    stage.showText(shown);
    const [program, textbook] = stage.columns;
    if (shown.ending) {
      stage.drawColumn(program, shown.ending.program, '');
      stage.drawColumn(textbook, shown.ending.textbook, shown.ending.textbookNote);
    } else {
      stage.drawColumn(program, shown.learnerShown ? shown.learner : null, '');
    }
    applyScreen(this.table, screen);
    const state = (name) => screen.controls[this.controls.findIndex(([named]) => named === name)];
    stage.parts.heading.textContent = state('programHeading').text;
    stage.parts.next.disabled = !state('next').enabled;
    this.announcer.announce(screen.announcement);
    this.keepReadingInView();
  }

  // A step of reading back: the form, the grade, the box and its buttons
  // on the screen together, from the heading where there is room.
  keepReadingInView() {
    if (!this.shown?.reading || !this.shown.acting) return;
    const { parts, stage } = this;
    this.frame.keepInView([parts.readingHeading, stage.parts.read.parentElement, stage.parts.note, parts.readingActions]);
  }

  listen() {
    const { parts } = this;
    const ask = (name) => this.frame.ask('practice', name);
    parts.textbook.addEventListener('click', () => ask('textbook'));
    parts.program.addEventListener('click', () => ask('program'));
    parts.reading.addEventListener('click', () => ask('readBack'));
    parts.readPush.addEventListener('click', () => ask('push'));
    // The compute button, or Enter in the box.
    parts.compute.addEventListener('click', () => this.frame.enter('practice', parts.result.value));
    parts.result.addEventListener('keydown', (event) => {
      if (!LearningWindow.entered(event)) return;
      event.preventDefault();
      this.frame.enter('practice', parts.result.value);
    });
    // The on-screen keyboard comes up for the box, and takes the room
    // under it.
    parts.result.addEventListener('focus', () => this.keepReadingInView());
    window.visualViewport?.addEventListener('resize', () => {
      if (document.activeElement === parts.result) this.keepReadingInView();
    });
    parts.newProblem.addEventListener('click', () => ask('newProblem'));
    for (const [name, button] of this.buttons) button.addEventListener('click', () => ask(name));
  }
}
