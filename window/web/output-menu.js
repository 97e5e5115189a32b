// TH's menu, the page's own: copy (while TH has a selection), select all
// (while it has text), then the two step tables to copy and the walk
// through the steps, the practice and the quiz. A right click, Shift+F10,
// the menu key or a long press opens it; arrows, Home and End move, Enter
// or an access key chooses, Esc closes, and the focus returns to TH.
class OutputMenu {
  // canCopySteps() says whether there is a step table to copy (and a
  // conversion to walk through), copySteps(textbook) copies one,
  // copyText(text) copies the selection, walkSteps() opens the walk,
  // practise() the practice and quiz() the quiz.
  constructor(element, box, { beforeOpening, canCopySteps, copySteps, copyText, walkSteps, practise, quiz }) {
    this.element = element;
    this.box = box;
    this.beforeOpening = beforeOpening;
    this.canCopySteps = canCopySteps;
    this.copySteps = copySteps;
    this.copyText = copyText;
    this.walkSteps = walkSteps;
    this.practise = practise;
    this.quiz = quiz;
    this.items = Array.from(element.querySelectorAll('[role="menuitem"]'));
    this.selection = { start: 0, end: 0 };
    this.returningFocus = false;
    this.listen();
  }

  get open() {
    return !this.element.hidden;
  }

  openAt(x, y) {
    this.beforeOpening();
    const box = this.box;
    this.selection = { start: box.selectionStart || 0, end: box.selectionEnd || 0 };
    const [copy, selectAll, copyProgram, copyTextbook, walk, practice, quiz] = this.items;
    const steps = this.canCopySteps();
    enable(copy, this.selection.start !== this.selection.end);
    enable(selectAll, box.value !== '');
    enable(copyProgram, steps);
    enable(copyTextbook, steps);
    enable(walk, steps);
    // With nothing converted too: a new problem starts each.
    enable(practice, true);
    enable(quiz, true);
    this.element.hidden = false;
    placeNear(this.element, { left: x, top: y, right: x, bottom: y });
    const first = this.items.find((item) => item.getAttribute('aria-disabled') !== 'true');
    (first || this.element).focus();
  }

  openUnderBox() {
    const place = this.box.getBoundingClientRect();
    this.openAt(place.left, place.bottom);
  }

  close(focusBox) {
    if (!this.open) return;
    this.element.hidden = true;
    if (focusBox) {
      this.returningFocus = true;
      this.box.focus();
      this.box.setSelectionRange(this.selection.start, this.selection.end);
      this.returningFocus = false;
    }
  }

  choose(item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    switch (this.items.indexOf(item)) {
      case 0:
        this.copyText(this.box.value.slice(this.selection.start, this.selection.end));
        break;
      case 1:
        this.selection = { start: 0, end: this.box.value.length };
        break;
      case 2:
        this.copySteps(false);
        break;
      case 3:
        this.copySteps(true);
        break;
      case 4:
      case 5:
      case 6:
        // The focus goes into the walk, not back to the box.
        this.close(false);
        [this.walkSteps, this.practise, this.quiz][this.items.indexOf(item) - 4]();
        return;
    }
    // The selection is given back to the box, all of it after select all.
    this.close(true);
  }

  listen() {
    const { element, box, items } = this;
    box.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      if (!this.open) this.openAt(event.clientX, event.clientY);
    });
    box.addEventListener('keydown', (event) => {
      if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
        // Handled here; the browser's own contextmenu event that may follow
        // finds the menu open and is ignored.
        event.preventDefault();
        this.openUnderBox();
      }
    });
    document.addEventListener(
      'contextmenu',
      (event) => {
        if (this.open) {
          event.preventDefault();
          event.stopPropagation();
        }
      },
      true,
    );

    // A long press on a touch screen opens the same menu: iOS fires no
    // contextmenu event.
    let pressTimer = 0;
    let pressStart = null;
    box.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') return;
      pressStart = { x: event.clientX, y: event.clientY };
      clearTimeout(pressTimer);
      pressTimer = setTimeout(() => {
        if (!this.open) this.openAt(pressStart.x, pressStart.y);
      }, 550);
    });
    box.addEventListener('pointermove', (event) => {
      if (pressStart && Math.hypot(event.clientX - pressStart.x, event.clientY - pressStart.y) > 10) {
        clearTimeout(pressTimer);
      }
    });
    for (const end of ['pointerup', 'pointercancel']) box.addEventListener(end, () => clearTimeout(pressTimer));

    element.addEventListener('click', (event) => {
      const item = event.target.closest('[role="menuitem"]');
      if (item) this.choose(item);
    });
    element.addEventListener('keydown', (event) => {
      const at = items.indexOf(document.activeElement);
      const move = (to) => items[(to + items.length) % items.length].focus();
      switch (event.key) {
        case 'ArrowDown': move(at + 1); break;
        case 'ArrowUp': move(at < 0 ? -1 : at - 1); break;
        case 'Home': move(0); break;
        case 'End': move(-1); break;
        case 'Enter':
        case ' ':
          if (at >= 0) this.choose(items[at]);
          break;
        case 'Escape':
        case 'Tab':
          this.close(true);
          break;
        default: {
          const item = items.find((candidate) => candidate.dataset.key.toLowerCase() === event.key.toLowerCase());
          if (!item) return;
          this.choose(item);
        }
      }
      event.preventDefault();
    });
    document.addEventListener('pointerdown', (event) => {
      if (this.open && !element.contains(event.target)) this.close(false);
    });
  }
}

function enable(item, enabled) {
  item.setAttribute('aria-disabled', String(!enabled));
}

// Through the copy event, which every browser fires for execCommand inside
// a user's action; the asynchronous clipboard where it does not. Resolves to
// whether either took the text: a browser may refuse both (a frame without
// the clipboard permission, a policy, an old engine).
function copyToClipboard(plainText, html) {
  let copied = false;
  const onCopy = (event) => {
    event.clipboardData.setData('text/plain', plainText);
    if (html) event.clipboardData.setData('text/html', html);
    event.preventDefault();
    copied = true;
  };
  document.addEventListener('copy', onCopy);
  try {
    document.execCommand('copy');
  } catch {
    // Refused outright: the asynchronous clipboard may still take it.
  } finally {
    document.removeEventListener('copy', onCopy);
  }
  if (copied) return Promise.resolve(true);
  const clipboard = navigator.clipboard;
  if (clipboard && typeof clipboard.write === 'function' && typeof ClipboardItem === 'function') {
    const parts = { 'text/plain': new Blob([plainText], { type: 'text/plain' }) };
    if (html) parts['text/html'] = new Blob([html], { type: 'text/html' });
    return clipboard.write([new ClipboardItem(parts)]).then(() => true, () => false);
  }
  if (clipboard && typeof clipboard.writeText === 'function') {
    return clipboard.writeText(plainText).then(() => true, () => false);
  }
  return Promise.resolve(false);
}
