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

  // The practice of a text at its first step, with the focus in it.
  enter(shown) {
    this.element.classList.add('practising');
    this.parts.methods.hidden = false;
    this.parts.newProblem.hidden = false;
    this.parts.actions.hidden = true;
    this.stage.showColumns();
    this.converted(shown);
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

  converted(shown) {
    this.draw(shown);
    // A new problem's practice starts at its first action.
    if (this.shown.acting && document.activeElement === this.parts.newProblem) this.firstAction().focus();
  }

  // E, where a step of reading back waits for the box.
  focusResult() {
    this.parts.result.focus();
    this.parts.result.select();
  }

  draw(shown) {
    this.shown = shown;
    const { parts, stage } = this;
    const { next, heading, textbookColumn } = stage.parts;
    // The focus handed on before its control hides, as practiceFocusAfter
    // says for the other windows: to the new problem's button once the
    // actions are done, else to the first action of what is practised now;
    // a grade read back hands it from the box and the compute button to the
    // push button.
    const focused = document.activeElement;
    const converting = [next, ...this.buttons.map(([, button]) => button)].includes(focused);
    const reading = [parts.readPush, parts.result, parts.compute].includes(focused);
    let handTo = null;
    if (converting || reading) {
      if (!shown.acting) handTo = parts.newProblem;
      else if (shown.reading && (converting || (!shown.entryKept && focused !== parts.readPush)))
        handTo = parts.readPush;
      else if (!shown.reading && reading) handTo = this.buttons[0][1];
    }
    if (!shown.entryKept) parts.result.value = '';
    parts.actions.hidden = !shown.acting || shown.reading;
    parts.readingActions.hidden = !shown.acting || !shown.reading;
    handTo?.focus();

    this.element.classList.toggle('reading', shown.reading);
    this.element.classList.toggle('reading-back', shown.reading);
    this.element.classList.toggle('reading-step', shown.reading && shown.acting);
    stage.showText(shown);
    const [program, textbook] = stage.columns;
    if (shown.ending) {
      stage.showColumns();
      stage.drawColumn(program, shown.ending.program, '');
      stage.drawColumn(textbook, shown.ending.textbook, shown.ending.textbookNote);
    } else {
      heading.textContent = shown.heading;
      textbookColumn.hidden = true;
      stage.drawColumn(program, shown.learnerShown ? shown.learner : null, '');
    }
    // The reading's heading names its form, over both columns.
    parts.readingHeading.hidden = !shown.reading;
    parts.readingHeading.textContent = shown.reading ? shown.heading : '';
    stage.parts.note.textContent = shown.note;
    stage.parts.position.textContent = shown.position;
    next.disabled = !shown.acting;
    parts.textbook.setAttribute('aria-checked', String(!shown.reading && shown.textbook));
    parts.program.setAttribute('aria-checked', String(!shown.reading && !shown.textbook));
    parts.reading.setAttribute('aria-checked', String(shown.reading));
    this.announcer.announce(shown.announcement);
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
    // 计算, or Enter in the box.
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
