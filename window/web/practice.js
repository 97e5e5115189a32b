// The learning window's practice: the learner converts the text by hand.
// The learner's own column stands in this program's column's place on the
// step stage, the actions in the textbook's; the module keeps the
// practice, and each key and button asks it for what to show, which is
// drawn and said through the announcer. A new problem is converted by the
// page, as if typed.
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
      actions: part('practice-actions'), newProblem: part('practice-new-problem'),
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
    (this.shown.acting ? this.buttons[0][1] : this.parts.newProblem).focus({ preventScroll: true });
    // On a phone the marked text, the stack, the output and the actions
    // together, from the window's top.
    this.frame.bringIntoView();
  }

  leave() {
    this.element.classList.remove('practising');
    for (const hidden of [this.parts.methods, this.parts.newProblem, this.parts.actions]) hidden.hidden = true;
  }

  hidden() {}

  converted(converted) {
    this.draw(this.engine.practiceStart(converted));
    // A new problem's practice starts at its first action.
    if (this.shown.acting && document.activeElement === this.parts.newProblem) this.buttons[0][1].focus();
  }

  goOn() {
    this.request('next');
  }

  // A request by name, as the module takes it.
  request(name) {
    if (name === 'newProblem') this.newProblem(this.engine.practice('newProblem'));
    else this.draw(this.engine.practice(name));
  }

  // A key anywhere in the window while practising; whether it was the
  // practice's. The walk's moves do nothing here; the tabs' letters are
  // the window's.
  key(event) {
    if (event.altKey || event.metaKey) return false;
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

  draw(shown) {
    this.shown = shown;
    const { parts, stage } = this;
    const { next, heading, textbookColumn } = stage.parts;
    // A control about to hide hands the focus on first: to the new
    // problem's button.
    const leaving = [next, ...this.buttons.map(([, button]) => button)];
    if (!shown.acting && leaving.includes(document.activeElement)) parts.newProblem.focus();
    stage.showText(shown);
    const [program, textbook] = stage.columns;
    if (shown.ending) {
      stage.showColumns();
      stage.drawColumn(program, shown.ending.program, '');
      stage.drawColumn(textbook, shown.ending.textbook, shown.ending.textbookNote);
    } else {
      heading.textContent = shown.heading;
      textbookColumn.hidden = true;
      stage.drawColumn(program, shown.acting ? shown.learner : null, '');
    }
    stage.parts.note.textContent = shown.note;
    stage.parts.position.textContent = shown.position;
    parts.actions.hidden = !shown.acting;
    next.disabled = !shown.acting;
    parts.textbook.setAttribute('aria-checked', String(shown.textbook));
    parts.program.setAttribute('aria-checked', String(!shown.textbook));
    this.announcer.announce(shown.announcement);
  }

  listen() {
    const { parts } = this;
    parts.textbook.addEventListener('click', () => this.request('textbook'));
    parts.program.addEventListener('click', () => this.request('program'));
    parts.newProblem.addEventListener('click', () => this.request('newProblem'));
    for (const [name, button] of this.buttons) button.addEventListener('click', () => this.request(name));
  }
}
