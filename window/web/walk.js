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
      play: part('play'), copyPicture: part('copy-picture'),
    };
    // The parts in the order of the module's screen of the walk's own.
    this.table = [this.parts.timeline, this.parts.previous, this.parts.play, this.parts.mark, this.parts.readingMark,
      this.parts.copyPicture];
    this.walk = null;
    this.player = 0;
    this.listen();
  }

  // The walk through a text at its first step, with the focus in it.
  enter(opened) {
    this.converted(opened);
    this.placeMark();
    this.frame.bringIntoView();
    // On the timeline: a screen reader passes a slider's arrows, Home and
    // End to the page, where on a button it would read the text instead.
    this.parts.timeline.focus();
    this.announcer.announce(opened.step.announcement);
  }

  // The practice's and the quiz's parts take the timeline's place. Before
  // the walk first opens, its own parts are as the page starts, hidden.
  leave({ screen }) {
    this.show(screen, null);
  }

  // A new conversion while the walk is open: its first step, quietly, as
  // the conversion itself is announced.
  converted({ walk, step, screen }) {
    this.walk = walk;
    this.parts.timeline.max = String(walk.steps);
    this.show(screen, step);
    this.placeMark();
  }

  // After a move: the screen as the walk stands, and the step said where
  // it changed.
  followMove({ step, screen }) {
    this.show(screen, step);
    if (step) this.announcer.announce(step.announcement);
  }

  // The module's screen: the play timer started or stopped as it says,
  // every control through the tables, the focus handed on as it says;
  // then what the step draws, where it moved.
  show(screen, step) {
    const { running, interval } = screen.player;
    if (running && !this.player) this.player = setInterval(() => this.frame.ask('walk', 'beat'), interval);
    if (!running && this.player) {
      clearInterval(this.player);
      this.player = 0;
    }
    applyScreen(this.table, screen.own);
    if (screen.stage) this.stage.apply(screen.stage);
    if (step) this.draw(step);
  }

  // The step's picture, as the module sends it for its button or Ctrl+C, put
  // on the clipboard as a PNG. The write starts here, within the click or
  // the key, with the picture still to come, as Safari needs; the module
  // is told how it went, and says it.
  copyPicture(picture) {
    const canvas = drawStepPicture(picture, getComputedStyle(this.element).fontFamily);
    const refused = () => this.frame.ask('walk', 'copyRefused');
    const clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.write !== 'function' || typeof ClipboardItem !== 'function') {
      queueMicrotask(refused);
      return;
    }
    const png = new Promise((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no picture'))), 'image/png'),
    );
    let written;
    try {
      written = clipboard.write([new ClipboardItem({ 'image/png': png })]);
    } catch {
      written = Promise.reject();
    }
    written.then(() => this.frame.ask('walk', 'copiedPicture'), refused);
  }

  // The copy said under the step's note, and to a screen reader.
  said({ screen }) {
    this.show(screen, null);
    this.announcer.announce(screen.own.announcement);
  }

  // The index of the element with the focus in the walk's own table (0)
  // or the step stage's (1), for the module to hand it on; -1 for none.
  focused(table) {
    const held = document.activeElement;
    return held ? [this.table, this.stage.table][table].indexOf(held) : -1;
  }

  // What is drawn rather than a control: the stacks or the trees, and the
  // timeline's thumb at the step.
  draw(step) {
    const { parts, stage } = this;
    this.element.classList.toggle('reading', step.reading);
    const methods = [step.program, step.textbook];
    stage.columns.forEach((column, i) => stage.drawPicture(column, methods[i]));
    parts.timeline.value = String(step.number);
    parts.timeline.setAttribute('aria-valuetext', step.timelineText);
  }

  // Under the timeline's thumb as it stands at the step where the methods
  // part, and at the step where reading the forms back begins; the module
  // keeps them apart. Practising or quizzing, they give way with the
  // timeline.
  placeMark() {
    const { mark, readingMark, timeline } = this.parts;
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
    parts.copyPicture.addEventListener('click', () => this.frame.ask('walk', 'copyPicture'));
    parts.timeline.addEventListener('input', () => this.frame.ask('walk', 'step', Number(parts.timeline.value)));
    window.addEventListener('resize', () => this.placeMark());
  }
}
