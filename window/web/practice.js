// The learning window's practice: the learner converts the text by hand,
// or reads its form back. The learner's own column stands in this
// program's column's place on the step stage, the actions in the
// textbook's; the module keeps the practice, and each key and button asks
// it for what to show, which is drawn and said through the announcer. A
// new problem is converted by the page, as if typed. The result box keeps
// the keys it types with; Enter in it grades.
class Practice {
  // shared: the engine, the step stage, the announcer and the frame;
  // newProblem(text) converts a made-up problem as if typed.
  constructor(element, shared, { newProblem }) {
    this.element = element;
    Object.assign(this, shared);
    this.newProblem = newProblem;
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

  opensBy(key) {
    return this.engine.practiceKey(key, false) === 'practise';
  }

  opensOn() {
    return true;
  }

  // The practice of `converted` at its first step, with the focus in it.
  enter(converted) {
    this.element.classList.add('practising');
    this.parts.methods.hidden = false;
    this.parts.newProblem.hidden = false;
    this.parts.actions.hidden = true;
    this.stage.showColumns();
    this.frame.present();
    this.converted(converted);
    this.firstAction().focus({ preventScroll: true });
    // On a phone the marked text, the stack, the output and the actions
    // together, from the window's top.
    this.frame.bringIntoView();
  }

  leave() {
    this.element.classList.remove('practising', 'reading', 'reading-back', 'reading-step');
    const { methods, newProblem, actions, readingHeading, readingActions } = this.parts;
    for (const hidden of [methods, newProblem, actions, readingHeading, readingActions]) hidden.hidden = true;
  }

  // Where the practice starts: its first action, or the new problem's
  // button where there is none to take.
  firstAction() {
    if (!this.shown.acting) return this.parts.newProblem;
    return this.shown.reading ? this.parts.readPush : this.buttons[0][1];
  }

  hidden() {}

  converted(converted) {
    this.draw(this.engine.practiceStart(converted, this.focusedControl()));
    // A new problem's practice starts at its first action.
    if (this.shown.acting && document.activeElement === this.parts.newProblem) this.firstAction().focus();
  }

  goOn() {
    this.request('next');
  }

  // A request by name, as the module takes it; E is the box's.
  request(name) {
    if (name === 'newProblem') this.newProblem(this.engine.practice('newProblem'));
    else if (name === 'result') this.focusResult();
    else this.draw(this.engine.practice(name, this.focusedControl()));
  }

  // E: the focus in the box, where a step of reading back waits for it.
  focusResult() {
    if (!this.shown.reading || !this.shown.acting) return;
    this.parts.result.focus();
    this.parts.result.select();
  }

  // The compute button, or Enter in the box.
  enterResult() {
    this.draw(this.engine.practiceEnter(this.parts.result.value, this.focusedControl()));
  }

  // A key anywhere in the window while practising; whether it was the
  // practice's. The walk's moves do nothing here; the tabs' letters are
  // the window's.
  key(event) {
    if (event.altKey || event.metaKey) return false;
    if (event.target === this.parts.result) {
      if (event.key !== 'Enter' || event.isComposing) return false;
      this.enterResult();
      return true;
    }
    if (['ArrowLeft', 'Home', 'End'].includes(event.key)) return true;
    if (event.key === 'ArrowRight') {
      this.request('next');
      return true;
    }
    const key = event.key === 'Backspace' ? '\b' : event.key.length === 1 ? event.key : '';
    const asked = key ? this.engine.practiceKey(key, event.ctrlKey) : '';
    if (!asked || asked === 'practise' || asked === 'walk') return false;
    this.request(asked);
    return true;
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
  focusedControl() {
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
    parts.textbook.addEventListener('click', () => this.request('textbook'));
    parts.program.addEventListener('click', () => this.request('program'));
    parts.reading.addEventListener('click', () => this.request('readBack'));
    parts.readPush.addEventListener('click', () => this.request('push'));
    parts.compute.addEventListener('click', () => this.enterResult());
    // The on-screen keyboard comes up for the box, and takes the room
    // under it.
    parts.result.addEventListener('focus', () => this.keepReadingInView());
    window.visualViewport?.addEventListener('resize', () => {
      if (document.activeElement === parts.result) this.keepReadingInView();
    });
    parts.newProblem.addEventListener('click', () => this.request('newProblem'));
    for (const [name, button] of this.buttons) button.addEventListener('click', () => this.request(name));
  }
}
