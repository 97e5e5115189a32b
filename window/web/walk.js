// The walk through the last conversion's steps: a non-modal dialog below
// Form1 with the text and the character read, both methods' stacks drawn as
// boxes, their rules and outputs, the note where they part or where the
// message's reason arises, a timeline with the parting step marked and the
// buttons. The module keeps the walk and gives any step as plain values;
// this only draws the step and routes keys, buttons, the timeline and the
// play timer to it. Every move is said through the page's announcer.
class Walk {
  constructor(element, engine, announcer, { onClose }) {
    this.element = element;
    this.engine = engine;
    this.announcer = announcer;
    this.onClose = onClose;
    this.words = engine.pageSetup().words;
    const part = (id) => element.querySelector(`#walk-${id}`);
    this.parts = {
      before: part('before'), read: part('read'), after: part('after'), note: part('note'), timeline: part('timeline'),
      mark: part('mark'), previous: part('previous'), play: part('play'), next: part('next'), position: part('position'),
      close: part('close'),
    };
    this.columns = ['program', 'textbook'].map((name) => {
      const column = part(name);
      return {
        element: column, stack: column.querySelector('.walk-stack'), action: column.querySelector('.walk-action'),
        output: column.querySelector('.walk-output'),
      };
    });
    this.walk = null;
    this.number = 0;
    this.player = 0;
    this.playInterval = Walk.playInterval;
    this.listen();
  }

  get open() {
    return this.element.open;
  }

  // Shows the walk through `converted` at its first step, with the focus in it.
  show(converted) {
    this.follow(converted);
    if (!this.open) this.element.show();
    this.placeMark();
    // On the timeline: a screen reader passes a slider's arrows, Home and
    // End to the page, where on a button it would read the text instead.
    this.parts.timeline.focus();
    this.announcer.announce(this.engine.walkStep(1).announcement);
  }

  // A new conversion while the walk is open: its first step, quietly, as
  // the conversion itself is announced; nothing converted closes it.
  follow(converted) {
    if (!converted) {
      this.close(false);
      return;
    }
    this.stop();
    this.walk = this.engine.openWalk(converted);
    this.parts.timeline.max = String(this.walk.steps);
    this.number = 0;
    this.moveTo(1, false);
    this.placeMark();
  }

  moveTo(number, announce = true) {
    const step = this.engine.walkStep(Math.min(Math.max(number, 1), this.walk.steps));
    if (!step || step.number === this.number) return;
    this.number = step.number;
    this.draw(step);
    if (announce) this.announcer.announce(step.announcement);
  }

  draw(step) {
    const { parts } = this;
    parts.before.textContent = step.before;
    parts.read.textContent = step.read;
    parts.after.textContent = step.after;
    const methods = [step.program, step.textbook];
    this.columns.forEach((column, i) => {
      const method = methods[i];
      column.element.hidden = i === 1 && !this.walk.compared;
      column.stack.hidden = !method;
      column.output.hidden = !method;
      column.action.textContent = method ? method.action : step.textbookNote;
      if (!method) {
        column.stack.replaceChildren();
        return;
      }
      column.output.textContent = method.output;
      column.stack.setAttribute('aria-label', method.stackDescription);
      column.stack.replaceChildren(
        ...method.stack.map((symbol, at) => {
          const box = document.createElement('div');
          box.textContent = symbol;
          if (at === method.stack.length - 1) {
            box.className = 'top';
            box.dataset.top = this.words.stackTop;
          }
          return box;
        }),
      );
    });
    parts.note.textContent = step.note;
    parts.position.textContent = step.position;
    parts.timeline.value = String(step.number);
    parts.timeline.setAttribute('aria-valuetext', step.timelineText);
    parts.previous.disabled = step.number <= 1;
    parts.next.disabled = step.number >= this.walk.steps;
  }

  // Under the timeline's thumb as it stands at the parting step.
  placeMark() {
    const { mark, timeline } = this.parts;
    mark.hidden = !this.walk || !this.walk.parting;
    if (mark.hidden || !this.open) return;
    const { steps, parting } = this.walk;
    const thumb = 16; // about a range input's thumb in every engine
    const fraction = steps > 1 ? (parting - 1) / (steps - 1) : 0;
    const middle = timeline.offsetLeft + thumb / 2 + fraction * (timeline.offsetWidth - thumb);
    const left = Math.min(Math.max(middle - 8, timeline.offsetLeft), timeline.offsetLeft + timeline.offsetWidth - mark.offsetWidth);
    mark.style.left = `${left}px`;
  }

  togglePlay() {
    if (this.player) {
      this.stop();
      return;
    }
    if (this.number >= this.walk.steps) this.moveTo(1);
    this.parts.play.textContent = this.words.pause;
    this.player = setInterval(() => {
      this.moveTo(this.number + 1);
      if (this.number >= this.walk.steps) this.stop();
    }, this.playInterval);
  }

  stop() {
    clearInterval(this.player);
    this.player = 0;
    this.parts.play.textContent = this.words.play;
  }

  close(returnFocus = true) {
    if (!this.open) return;
    this.stop();
    this.element.close();
    if (returnFocus) this.onClose();
  }

  listen() {
    const { parts } = this;
    const moving = (to) => () => {
      this.stop();
      this.moveTo(to());
    };
    parts.previous.addEventListener('click', moving(() => this.number - 1));
    parts.next.addEventListener('click', moving(() => this.number + 1));
    parts.play.addEventListener('click', () => this.togglePlay());
    parts.close.addEventListener('click', () => this.close());
    parts.timeline.addEventListener('input', moving(() => Number(parts.timeline.value)));
    // Wherever the focus is in the walk, before the control's own keys.
    this.element.addEventListener('keydown', (event) => {
      const moves = {
        ArrowLeft: () => this.number - 1, ArrowRight: () => this.number + 1, Home: () => 1, End: () => this.walk.steps,
      };
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
      } else if (moves[event.key] && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        moving(moves[event.key])();
      }
    });
    window.addEventListener('resize', () => this.placeMark());
  }
}
// About a step a second.
Walk.playInterval = 1000;
