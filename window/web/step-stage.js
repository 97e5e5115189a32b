// What the walk and the practice both show a step on, in the learning
// window: the text with the character read, this program's column and the
// textbook's (a stack drawn as boxes, at the reading's last step each
// form's expression trees, a rule and an output), the note under them, the
// next button and the position. The quiz shows none of it but the
// position. The page's words and places come with it, asked for once the
// window first shows.
class StepStage {
  constructor(element, engine) {
    this.element = element;
    this.engine = engine;
    this.setup = null;
    const part = (id) => element.querySelector(`#walk-${id}`);
    this.parts = {
      before: part('before'), read: part('read'), after: part('after'), note: part('note'), next: part('next'),
      position: part('position'), heading: part('program-heading'), textbookColumn: part('textbook'),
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
    // The parts in the order of the module's stage screen; the character
    // read and the columns' forms take their text alone, since the styles
    // show them (where there is a character, and in the reading alone).
    const [program, textbook] = this.columns;
    const columnParts = ({ element: column, action, stack, trees, output, formBefore, formRead, formAfter }) => [
      column.querySelector('.walk-heading'), action, stack, trees, output, formBefore, formRead, formAfter,
    ];
    const { before, read, after, note, next, position } = this.parts;
    this.table = [
      before, read, after, note, next, position, ...columnParts(program), this.parts.textbookColumn,
      ...columnParts(textbook),
    ];
    this.styled = new Set([
      read, program.formBefore, program.formRead, program.formAfter, textbook.formBefore, textbook.formRead,
      textbook.formAfter,
    ]);
    window.addEventListener('resize', () => {
      for (const column of this.columns) if (!column.trees.hidden) this.fitTrees(column);
    });
  }

  get words() {
    this.setup ??= this.engine.pageSetup();
    return this.setup.words;
  }

  get walkSetup() {
    this.setup ??= this.engine.pageSetup();
    return this.setup.walk;
  }

  // Both columns, under their own headings, as the walk shows them.
  showColumns() {
    this.parts.textbookColumn.hidden = false;
    this.parts.heading.textContent = this.words.programColumn;
  }

  showText({ before, read, after }) {
    this.parts.before.textContent = before;
    this.parts.read.textContent = read;
    this.parts.after.textContent = after;
  }

  // The module's screen of the stage, through the table.
  apply(screen) {
    const { styled } = this;
    applyScreen(this.table.map((element) => (styled.has(element) ? null : element)), screen);
    this.table.forEach((element, i) => {
      if (styled.has(element)) element.textContent = screen.controls[i].text;
    });
  }

  // One method's column: its rule, stack (or trees) and output; with no
  // method, why (absent).
  drawColumn(column, method, absent) {
    column.stack.hidden = !method || Boolean(method.trees);
    column.trees.hidden = !method?.trees;
    column.output.hidden = !method;
    column.action.textContent = method ? method.action : absent;
    // A column with nothing to show keeps no form from an earlier step.
    column.formBefore.textContent = method ? method.form.before : '';
    column.formRead.textContent = method ? method.form.read : '';
    column.formAfter.textContent = method ? method.form.after : '';
    if (method) column.output.textContent = method.output;
    this.drawPicture(column, method);
  }

  // What a method's step draws in its column: its stack's boxes, or its
  // trees; which of them shows is the screen's.
  drawPicture(column, method) {
    if (method?.trees) this.drawTrees(column, method.trees);
    if (!method) {
      column.stack.replaceChildren();
      return;
    }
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
    const { triangleHeight, outlineMargin, outlineRadius, thinStroke } = this.walkSetup.tree;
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
        // Each shape inside its box, its stroke too.
        group.append(
          make('ellipse', { cx, cy: y + height / 2, rx: width / 2 - thinStroke, ry: height / 2 - thinStroke }),
        );
      } else if (kind === 'cut') {
        const base = y + triangleHeight;
        const points = `${cx},${y} ${x + width - thinStroke},${base} ${x + thinStroke},${base}`;
        group.append(make('polygon', { points }));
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
    const { width, height } = this.walkSetup.tree;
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
}
