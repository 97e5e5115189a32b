// The walk's other tab: the practice. The learner's own column stands in
// this program's column's place, the actions in the textbook's; the module
// keeps the practice, and each key and button asks it for what to show,
// which is drawn with the walk's own column and said through its
// announcer. A new problem is converted by the page, as if typed.
class Practice {
  constructor(walk, { newProblem }) {
    this.walk = walk;
    walk.practice = this;
    this.newProblem = newProblem;
    const part = (id) => walk.element.querySelector(`#${id}`);
    this.parts = {
      walkTab: part('walk-tab'), practiceTab: part('practice-tab'), methods: part('practice-methods'),
      textbook: part('practise-textbook'), program: part('practise-program'), actions: part('practice-actions'),
      newProblem: part('practice-new-problem'), heading: part('walk-program-heading'),
      textbookColumn: part('walk-textbook'),
    };
    this.buttons = ['output', 'push', 'pop', 'discard', 'undo'].map((name) => [name, part(`practice-${name}`)]);
    this.active = false;
    this.shown = null;
    this.listen();
  }

  // Shows the practice of `converted` at its first step, with the focus in it.
  show(converted) {
    this.setMode(true);
    if (!this.walk.open) this.walk.element.show();
    this.start(converted);
    (this.shown.acting ? this.buttons[0][1] : this.parts.newProblem).focus({ preventScroll: true });
    // On a phone the marked text, the stack, the output and the actions
    // together, from the walk's top.
    const place = this.walk.element.getBoundingClientRect();
    if (place.top < 0 || place.bottom > window.innerHeight) this.walk.element.scrollIntoView({ block: 'start' });
  }

  start(converted) {
    this.text = converted;
    this.draw(this.walk.engine.practiceStart(converted));
    // A new problem's practice starts at its first action.
    if (this.shown.acting && document.activeElement === this.parts.newProblem) this.buttons[0][1].focus();
  }

  // The walk's own parts give way to the practice's, and back.
  setMode(active) {
    const { parts } = this;
    const walkParts = this.walk.parts;
    if (active) this.walk.quiz?.setMode(false);
    this.active = active;
    this.walk.element.classList.toggle('practising', active);
    parts.walkTab.setAttribute('aria-selected', String(!active));
    parts.practiceTab.setAttribute('aria-selected', String(active));
    parts.methods.hidden = !active;
    parts.newProblem.hidden = !active;
    parts.actions.hidden = true;
    for (const hidden of [walkParts.timeline, walkParts.previous, walkParts.play]) hidden.hidden = active;
    this.walk.placeMark();
    parts.textbookColumn.hidden = false;
    parts.heading.textContent = this.walk.words.programColumn;
    if (active) this.walk.move('pause');
  }

  // A request by name, as the module takes it.
  request(name) {
    if (name === 'newProblem') {
      this.newProblem(this.walk.engine.practice('newProblem'));
    } else if (name === 'walk') {
      if (this.walk.quiz?.active) this.walk.quiz.request('walk');
      else if (this.active && this.text) this.walk.show(this.text);
    } else if (name === 'practise') {
      if (this.walk.quiz?.active) this.show(this.walk.quiz.text);
      else if (!this.active) this.show(this.walk.lastShown ?? '');
    } else if (this.active) {
      this.draw(this.walk.engine.practice(name));
    }
  }

  // A key anywhere in the walk; whether it was the practice's.
  key(event) {
    if (event.altKey || event.metaKey) return false;
    if (this.active && ['ArrowLeft', 'Home', 'End'].includes(event.key)) return true;
    if (this.active && event.key === 'ArrowRight') {
      this.request('next');
      return true;
    }
    const key = event.key === 'Backspace' ? '\b' : event.key.length === 1 ? event.key : '';
    const asked = key ? this.walk.engine.practiceKey(key, event.ctrlKey) : '';
    // Walking, only the tabs' keys.
    if (!asked || (!this.active && asked !== 'practise' && asked !== 'walk')) return false;
    this.request(asked);
    return true;
  }

  draw(shown) {
    this.shown = shown;
    const { parts, walk } = this;
    const walkParts = walk.parts;
    // A control about to hide hands the focus on first: to the new
    // problem's button.
    const leaving = [walkParts.next, ...this.buttons.map(([, button]) => button)];
    if (!shown.acting && leaving.includes(document.activeElement)) parts.newProblem.focus();
    walkParts.before.textContent = shown.before;
    walkParts.read.textContent = shown.read;
    walkParts.after.textContent = shown.after;
    const [program, textbook] = walk.columns;
    if (shown.ending) {
      parts.heading.textContent = walk.words.programColumn;
      parts.textbookColumn.hidden = false;
      walk.drawColumn(program, shown.ending.program, '');
      walk.drawColumn(textbook, shown.ending.textbook, shown.ending.textbookNote);
    } else {
      parts.heading.textContent = shown.heading;
      parts.textbookColumn.hidden = true;
      walk.drawColumn(program, shown.acting ? shown.learner : null, '');
    }
    walkParts.note.textContent = shown.note;
    walkParts.position.textContent = shown.position;
    parts.actions.hidden = !shown.acting;
    walkParts.next.disabled = !shown.acting;
    parts.textbook.setAttribute('aria-checked', String(shown.textbook));
    parts.program.setAttribute('aria-checked', String(!shown.textbook));
    walk.announcer.announce(shown.announcement);
  }

  listen() {
    const { parts } = this;
    parts.walkTab.addEventListener('click', () => this.request('walk'));
    parts.practiceTab.addEventListener('click', () => this.request('practise'));
    parts.textbook.addEventListener('click', () => this.request('textbook'));
    parts.program.addEventListener('click', () => this.request('program'));
    parts.newProblem.addEventListener('click', () => this.request('newProblem'));
    for (const [name, button] of this.buttons) button.addEventListener('click', () => this.request(name));
  }
}
