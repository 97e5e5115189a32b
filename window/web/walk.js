// The walk through the last conversion's steps: a non-modal dialog below
// Form1 with the text and the character read, both methods' stacks drawn as
// boxes (at the last step, each form's expression trees), their rules and
// outputs, the note where they part or where the message's reason arises,
// a timeline with the parting step marked and the buttons. The module keeps
// the walk and gives any step as plain values; this only draws the step and
// routes keys, buttons, the timeline and the play timer to it. Every move is
// said through the page's announcer.
class Walk {
  constructor(element, engine, announcer, { onClose }) {
    this.element = element;
    this.engine = engine;
    this.announcer = announcer;
    this.onClose = onClose;
    this.setup = null; // the words and places, asked for once the walk first shows
    const part = (id) => element.querySelector(`#walk-${id}`);
    this.parts = {
      before: part('before'), read: part('read'), after: part('after'), note: part('note'), timeline: part('timeline'),
      mark: part('mark'), readingMark: part('reading-mark'), previous: part('previous'), play: part('play'),
      next: part('next'), position: part('position'), close: part('close'),
    };
    this.columns = ['program', 'textbook'].map((name) => {
      const column = part(name);
      return {
        element: column, stack: column.querySelector('.walk-stack'), action: column.querySelector('.walk-action'),
        output: column.querySelector('.walk-output'), formBefore: column.querySelector('.walk-form-before'),
        formRead: column.querySelector('.walk-form-read'), formAfter: column.querySelector('.walk-form-after'),
        trees: column.querySelector('.walk-trees'), treesDescription: column.querySelector(`#walk-${name}-trees-description`),
      };
    });
    this.walk = null;
    this.practice = null; // its other tabs, once attached (practice.js, quiz.js)
    this.quiz = null;
    this.player = 0;
    this.playInterval = Walk.playInterval;
    this.listen();
  }

  get words() {
    this.setup ??= this.engine.pageSetup();
    return this.setup.words;
  }

  get markArrow() {
    this.setup ??= this.engine.pageSetup();
    return this.setup.walk.partingMarkArrow;
  }

  get open() {
    return this.element.open;
  }

  // Shows the walk through `converted` at its first step, with the focus in it.
  show(converted) {
    this.quiz?.setMode(false);
    this.practice?.setMode(false);
    this.follow(converted);
    if (!this.open) this.element.show();
    this.placeMark();
    // Brought into view whole where it fits, else from its top: on a phone
    // the text, both stacks, the timeline and the moves together.
    const place = this.element.getBoundingClientRect();
    if (place.top < 0 || place.bottom > window.innerHeight) this.element.scrollIntoView({ block: 'start' });
    // On the timeline: a screen reader passes a slider's arrows, Home and
    // End to the page, where on a button it would read the text instead.
    this.parts.timeline.focus();
    this.announcer.announce(this.engine.walkStep(1).announcement);
  }

  // A new conversion while the walk is open: its first step, quietly, as
  // the conversion itself is announced; nothing converted closes it.
  follow(converted) {
    if (this.quiz?.active) {
      this.quiz.converted(converted);
      return;
    }
    if (this.practice?.active) {
      this.practice.start(converted);
      return;
    }
    if (!converted) {
      this.close(false);
      return;
    }
    this.lastShown = converted;
    this.walk = this.engine.openWalk(converted);
    this.followMove({ playing: false, step: null });
    this.parts.timeline.max = String(this.walk.steps);
    this.draw(this.engine.walkStep(1));
    this.placeMark();
  }

  // A move of the walk's, as the module's cursor takes it: a name, or a
  // step's number.
  move(how) {
    if (this.walk) this.followMove(this.engine.walkMove(how));
  }

  // After a move: the play timer and button as the walk stands, and the
  // step drawn and said where it changed.
  followMove({ playing, step }) {
    if (playing && !this.player) this.player = setInterval(() => this.move('beat'), this.playInterval);
    if (!playing && this.player) {
      clearInterval(this.player);
      this.player = 0;
    }
    this.parts.play.textContent = playing ? this.words.pause : this.words.play;
    if (!step) return;
    this.draw(step);
    this.announcer.announce(step.announcement);
  }

  draw(step) {
    const { parts } = this;
    // A tree about to be hidden hands the focus to the timeline first.
    const treesLeaving = this.columns.some(
      (column, i) => document.activeElement === column.trees && !(i ? step.textbook : step.program)?.trees,
    );
    if (treesLeaving) parts.timeline.focus();
    this.element.classList.toggle('reading', step.reading);
    parts.before.textContent = step.before;
    parts.read.textContent = step.read;
    parts.after.textContent = step.after;
    const methods = [step.program, step.textbook];
    this.columns.forEach((column, i) => this.drawColumn(column, methods[i], step.textbookNote));
    parts.note.textContent = step.note;
    parts.position.textContent = step.position;
    parts.timeline.value = String(step.number);
    parts.timeline.setAttribute('aria-valuetext', step.timelineText);
    // A button about to be disabled hands the focus to the timeline first:
    // disabled with the focus, it would leave the focus on the page's body,
    // out of the walk's keys.
    const off = { previous: step.number <= 1, next: step.number >= this.walk.steps };
    if ((off.previous && document.activeElement === parts.previous) || (off.next && document.activeElement === parts.next))
      parts.timeline.focus();
    parts.previous.disabled = off.previous;
    parts.next.disabled = off.next;
  }

  // One method's column: its rule, stack (or trees) and output; with no
  // method, why (absent).
  drawColumn(column, method, absent) {
    column.stack.hidden = !method || Boolean(method.trees);
    column.trees.hidden = !method?.trees;
    column.output.hidden = !method;
    if (method?.trees) this.drawTrees(column, method.trees);
    column.action.textContent = method ? method.action : absent;
    // A column with nothing to show keeps no form from an earlier step.
    column.formBefore.textContent = method ? method.form.before : '';
    column.formRead.textContent = method ? method.form.read : '';
    column.formAfter.textContent = method ? method.form.after : '';
    if (!method) {
      column.stack.replaceChildren();
      return;
    }
    column.output.textContent = method.output;
    column.stack.setAttribute('aria-label', method.stackDescription);
    column.stack.replaceChildren(
      ...method.stack.map((entry, at) => {
        const box = document.createElement('div');
        const text = document.createElement('span');
        text.textContent = entry;
        box.append(text);
        if (at === method.stack.length - 1) {
          box.className = 'top';
          box.dataset.top = this.words.stackTop;
        }
        return box;
      }),
    );
  }

  // A form's trees where the words placed them, in the view box's twips: a
  // picture named by its reading and described by where it differs.
  drawTrees(column, trees) {
    const svg = column.trees.firstElementChild;
    const make = (name, attributes, text) => {
      const made = document.createElementNS('http://www.w3.org/2000/svg', name);
      for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
      if (text !== undefined) made.textContent = text;
      return made;
    };
    const { triangleHeight, outlineMargin, outlineRadius } = this.treeSetup;
    const drawn = trees.lines.map(([x1, y1, x2, y2]) => make('line', { x1, y1, x2, y2, class: 'tree-line' }));
    if (trees.outline) {
      const [x, y, width, height] = trees.outline;
      drawn.push(make('rect', { x, y, width, height, rx: outlineRadius, class: 'tree-outline' }));
    }
    for (const { kind, box: [x, y, width, height], label, marked } of trees.shapes) {
      const cx = x + width / 2;
      const group = make('g', { class: `tree-${kind}${marked ? ' marked' : ''}` });
      let labelY = y + height / 2;
      if (kind === 'node') {
        group.append(make('ellipse', { cx, cy: y + height / 2, rx: width / 2 - 15, ry: height / 2 - 15 }));
      } else if (kind === 'cut') {
        const base = y + triangleHeight;
        group.append(make('polygon', { points: `${cx},${y} ${x + width - 15},${base} ${x + 15},${base}` }));
        labelY = base + (height - triangleHeight) / 2;
      }
      group.append(make('text', { x: cx, y: labelY, 'text-anchor': 'middle', 'dominant-baseline': 'central' }, label));
      drawn.push(group);
    }
    svg.replaceChildren(...drawn);
    column.trees.setAttribute('aria-label', trees.name);
    column.treesDescription.textContent = trees.description;
    // What the shapes take of the place, with the outline's margin round it.
    const boxes = trees.shapes.map((shape) => shape.box).concat(trees.outline ? [trees.outline] : []);
    column.treesBounds = boxes.length && {
      left: Math.min(...boxes.map(([x]) => x)) - outlineMargin,
      top: Math.min(...boxes.map(([, y]) => y)) - outlineMargin,
      right: Math.max(...boxes.map(([x, , w]) => x + w)) + outlineMargin,
      bottom: Math.max(...boxes.map(([, y, , h]) => y + h)) + outlineMargin,
    };
    this.fitTrees(column);
  }

  // In the walk's own layout the trees are drawn at the window's font in
  // the stack's place; laid out in the flow of a phone's narrow column,
  // the view box closes in on the trees, so that they fill its width.
  fitTrees(column) {
    const { width, height } = this.treeSetup;
    const svg = column.trees.firstElementChild;
    const bounds = column.treesBounds;
    if (!bounds || getComputedStyle(column.trees).position !== 'static') {
      svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
      return;
    }
    // No wider than a column's third for a lone node, so it stays a node.
    const least = width / 3;
    const centre = (bounds.left + bounds.right) / 2;
    const across = Math.max(bounds.right - bounds.left, least);
    svg.setAttribute('viewBox', `${centre - across / 2} ${bounds.top} ${across} ${bounds.bottom - bounds.top}`);
  }

  get treeSetup() {
    this.setup ??= this.engine.pageSetup();
    return this.setup.walk.tree;
  }

  // Under the timeline's thumb as it stands at the step where the methods
  // part, and at the step where reading the forms back begins; the module
  // keeps them apart. Practising or quizzing, they give way with the
  // timeline.
  placeMark() {
    const { mark, readingMark, timeline } = this.parts;
    const practising = (this.practice?.active || this.quiz?.active) ?? false;
    mark.hidden = practising || !this.walk?.parting;
    readingMark.hidden = practising || !this.walk?.readingStart;
    if ((mark.hidden && readingMark.hidden) || !this.open) return;
    const { steps, parting, readingStart } = this.walk;
    const thumb = 16; // about a range input's thumb in every engine
    const centre = (step) =>
      step ? timeline.offsetLeft + thumb / 2 + (steps > 1 ? (step - 1) / (steps - 1) : 0) * (timeline.offsetWidth - thumb) : null;
    const places = this.engine.timelineMarks({
      parting: centre(parting), partingWidth: mark.offsetWidth, reading: centre(readingStart),
      readingWidth: readingMark.offsetWidth, arrow: this.markArrow, left: timeline.offsetLeft,
      right: timeline.offsetLeft + timeline.offsetWidth,
    });
    mark.style.left = `${places.parting}px`;
    readingMark.style.left = `${places.reading}px`;
  }

  close(returnFocus = true) {
    if (!this.open) return;
    this.move('pause');
    this.element.close();
    if (returnFocus) this.onClose();
  }

  listen() {
    const { parts } = this;
    parts.previous.addEventListener('click', () => this.move('previous'));
    parts.next.addEventListener('click', () => (this.practice?.active ? this.practice.request('next') : this.move('next')));
    parts.play.addEventListener('click', () => this.move(this.player ? 'pause' : 'play'));
    parts.close.addEventListener('click', () => this.close());
    parts.timeline.addEventListener('input', () => this.move(Number(parts.timeline.value)));
    // Wherever the focus is in the walk, before the control's own keys.
    const moves = { ArrowLeft: 'previous', ArrowRight: 'next', Home: 'first', End: 'last' };
    this.element.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
      } else if (this.quiz?.key(event) || this.practice?.key(event)) {
        event.preventDefault();
      } else if (moves[event.key] && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        this.move(moves[event.key]);
      }
    });
    window.addEventListener('resize', () => {
      this.placeMark();
      for (const column of this.columns) if (!column.trees.hidden) this.fitTrees(column);
    });
  }
}
// About a step a second.
Walk.playInterval = 1000;
