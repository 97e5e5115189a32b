// The learning window's walk through the last conversion's steps: the text
// and the character read, both methods' stacks drawn as boxes (at the last
// step, each form's expression trees), their rules and outputs, the note
// where they part or where the message's reason arises, a timeline with
// the parting step marked and the buttons. The module keeps the walk and
// its cursor, and sends the step to draw after each move; this draws it on
// the stage, plays the timer as the module says, and hands it the buttons,
// the timeline and the timer's beats. Every move is said through the
// page's announcer.
class Walk {
  // shared: the engine, the step stage, the announcer and the frame.
  constructor(element, shared) {
    this.element = element;
    Object.assign(this, shared);
    const part = (id) => element.querySelector(`#walk-${id}`);
    this.parts = {
      timeline: part('timeline'), mark: part('mark'), readingMark: part('reading-mark'), previous: part('previous'),
      play: part('play'),
    };
    this.walk = null;
    this.active = false;
    this.player = 0;
    this.playInterval = Walk.playInterval;
    this.listen();
  }

  // The walk through a text at its first step, with the focus in it.
  enter(opened) {
    this.active = true;
    for (const shown of [this.parts.timeline, this.parts.previous, this.parts.play]) shown.hidden = false;
    this.stage.showColumns();
    this.converted(opened);
    this.placeMark();
    this.frame.bringIntoView();
    // On the timeline: a screen reader passes a slider's arrows, Home and
    // End to the page, where on a button it would read the text instead.
    this.parts.timeline.focus();
    this.announcer.announce(opened.step.announcement);
  }

  // The practice's and the quiz's parts take the timeline's place.
  leave() {
    this.active = false;
    this.followMove({ playing: false, step: null });
    for (const hidden of [this.parts.timeline, this.parts.previous, this.parts.play]) hidden.hidden = true;
    this.placeMark();
  }

  // A new conversion while the walk is open: its first step, quietly, as
  // the conversion itself is announced.
  converted({ walk, step }) {
    this.walk = walk;
    this.followMove({ playing: false, step: null });
    this.parts.timeline.max = String(walk.steps);
    this.draw(step);
    this.placeMark();
  }

  // After a move: the play timer and button as the walk stands, and the
  // step drawn and said where it changed.
  followMove({ playing, step }) {
    if (playing && !this.player) this.player = setInterval(() => this.frame.ask('walk', 'beat'), this.playInterval);
    if (!playing && this.player) {
      clearInterval(this.player);
      this.player = 0;
    }
    this.parts.play.textContent = playing ? this.stage.words.pause : this.stage.words.play;
    if (!step) return;
    this.draw(step);
    this.announcer.announce(step.announcement);
  }

  draw(step) {
    const { parts, stage } = this;
    // A tree about to be hidden hands the focus to the timeline first.
    const treesLeaving = stage.columns.some(
      (column, i) => document.activeElement === column.trees && !(i ? step.textbook : step.program)?.trees,
    );
    if (treesLeaving) parts.timeline.focus();
    this.element.classList.toggle('reading', step.reading);
    stage.showText(step);
    const methods = [step.program, step.textbook];
    stage.columns.forEach((column, i) => stage.drawColumn(column, methods[i], step.textbookNote));
    stage.parts.note.textContent = step.note;
    stage.parts.position.textContent = step.position;
    parts.timeline.value = String(step.number);
    parts.timeline.setAttribute('aria-valuetext', step.timelineText);
    // A button about to be disabled hands the focus to the timeline first:
    // disabled with the focus, it would leave the focus on the page's body,
    // out of the window's keys.
    const { next } = stage.parts;
    const off = { previous: step.number <= 1, next: step.number >= this.walk.steps };
    if ((off.previous && document.activeElement === parts.previous) || (off.next && document.activeElement === next))
      parts.timeline.focus();
    parts.previous.disabled = off.previous;
    next.disabled = off.next;
  }

  // Under the timeline's thumb as it stands at the step where the methods
  // part, and at the step where reading the forms back begins; the module
  // keeps them apart. Practising or quizzing, they give way with the
  // timeline.
  placeMark() {
    const { mark, readingMark, timeline } = this.parts;
    mark.hidden = !this.active || !this.walk?.parting;
    readingMark.hidden = !this.active || !this.walk?.readingStart;
    if ((mark.hidden && readingMark.hidden) || !this.element.open) return;
    const { steps, parting, readingStart } = this.walk;
    const thumb = 16; // about a range input's thumb in every engine
    const centre = (step) =>
      step ? timeline.offsetLeft + thumb / 2 + (steps > 1 ? (step - 1) / (steps - 1) : 0) * (timeline.offsetWidth - thumb) : null;
    const places = this.engine.timelineMarks({
      parting: centre(parting), partingWidth: mark.offsetWidth, reading: centre(readingStart),
      readingWidth: readingMark.offsetWidth, arrow: this.stage.walkSetup.partingMarkArrow, left: timeline.offsetLeft,
      right: timeline.offsetLeft + timeline.offsetWidth,
    });
    mark.style.left = `${places.parting}px`;
    readingMark.style.left = `${places.reading}px`;
  }

  listen() {
    const { parts } = this;
    parts.previous.addEventListener('click', () => this.frame.ask('walk', 'previous'));
    parts.play.addEventListener('click', () => this.frame.ask('walk', 'play'));
    parts.timeline.addEventListener('input', () => this.frame.ask('walk', 'step', Number(parts.timeline.value)));
    window.addEventListener('resize', () => this.placeMark());
  }
}
// About a step a second.
Walk.playInterval = 1000;
