// The explanations of TH and message in one tooltip: the step table as a
// real table, then the sentences, all as text. How it was opened decides
// what hides it, as on the desktop: opened by the mouse (hovering, or a
// click that focused the control), it goes once the pointer has left both
// the control and the tooltip; opened by the keyboard or a touch, it stays
// until Esc, the focus leaving, or a press elsewhere. It opens where it
// covers none of the controls kept clear, nor the one under the pointer or
// the one with the focus; where no such place exists (a phone), a press on
// it goes through to the control under it, and hides it. Screen readers get
// the same explanation from each control's description.
class ExplanationTooltip {
  // controls are those kept clear: the form's, the row, the learning
  // window.
  constructor(element, stepTableHeader, { controls }) {
    this.element = element;
    this.stepTableHeader = stepTableHeader; // asked for once it is needed
    this.controls = controls;
    this.pointerOver = null;
    this.explanations = new Map();
    this.shownFor = null;
    this.shownBy = ''; // 'pointer', 'keyboard' or 'touch': what hides it again
    this.covering = false;
    this.hideTimer = 0;
    this.lastPointerType = '';
    this.enabled = () => true;
    this.beforeShowing = () => {}; // makes explanations still pending

    // Hoverable: the pointer may move onto the tooltip, and it stays.
    element.addEventListener('pointerenter', () => clearTimeout(this.hideTimer));
    element.addEventListener('pointerleave', (event) => {
      if (event.pointerType !== 'touch' && this.shownBy === 'pointer') this.hideSoon();
    });
    document.addEventListener('pointerover', (event) => (this.pointerOver = event.target), true);
    document.addEventListener('pointerdown', (event) => {
      this.lastPointerType = event.pointerType;
      if (!element.hidden && !element.contains(event.target) && event.target !== this.shownFor) this.hide();
    }, true);
    document.addEventListener('keydown', (event) => {
      this.lastPointerType = '';
      if (event.key === 'Escape') this.hide();
    }, true);
  }

  // control shows explanation from now on, or nothing for null; description
  // is its accessible description.
  explain(control, description, explanation) {
    if (!explanation) explanation = { plainText: '' };
    description.textContent = explanation.plainText;
    this.explanations.set(control, explanation.plainText ? explanation : null);
  }

  attach(control, { onFocus }) {
    control.addEventListener('pointerenter', (event) => {
      if (event.pointerType !== 'touch') this.show(control, 'pointer');
    });
    control.addEventListener('pointerleave', (event) => {
      if (event.pointerType !== 'touch' && this.shownFor === control && this.shownBy === 'pointer') this.hideSoon();
    });
    control.addEventListener('click', () => this.show(control, this.lastPointerType === 'touch' ? 'touch' : 'pointer'));
    if (onFocus) {
      control.addEventListener('focus', () => {
        if (!onFocus()) return;
        // Focus that followed a key keeps it; a click that focused the
        // control opens it as a hover does, and a tap as a tap. (Engines
        // differ on :focus-visible for a read-only box, so the last input
        // decides.)
        if (this.lastPointerType === '') this.show(control, 'keyboard');
        else if (this.lastPointerType === 'touch') this.show(control, 'touch');
        else if (control.matches(':hover')) this.show(control, 'pointer');
      });
      control.addEventListener('blur', () => {
        if (this.shownFor === control && this.shownBy !== 'pointer') this.hide();
      });
    }
  }

  show(control, how) {
    clearTimeout(this.hideTimer);
    this.beforeShowing();
    const explanation = this.explanations.get(control);
    if (!explanation || !this.enabled()) {
      this.hide();
      return;
    }
    // The keyboard or a touch makes a tooltip the mouse opened stay.
    if (this.shownFor === control && !this.element.hidden) {
      if (how !== 'pointer') this.shownBy = how;
      return;
    }
    this.shownBy = how;
    this.element.replaceChildren(...this.nodes(explanation));
    this.element.hidden = false;
    this.shownFor = control;
    const place = (element) => element.getBoundingClientRect();
    const used = [this.controlAt(this.pointerOver), this.controlAt(document.activeElement)].filter(Boolean);
    this.covering = placeClear(this.element, place(control), this.controls.map(place), used.map(place));
    // Over a control, it lets every press through to it.
    this.element.classList.toggle('covering', this.covering);
  }

  // The control an element is part of, if any: one that takes the focus,
  // or one that explains itself here.
  controlAt(element) {
    if (!element || this.element.contains(element)) return null;
    return element.closest('input, button, select, textarea, [tabindex]') || (this.explanations.has(element) ? element : null);
  }

  hide() {
    clearTimeout(this.hideTimer);
    this.element.hidden = true;
    this.shownFor = null;
  }

  // A moment's grace, so that the pointer can move from the control onto
  // the tooltip.
  hideSoon() {
    clearTimeout(this.hideTimer);
    this.hideTimer = setTimeout(() => this.hide(), 300);
  }

  nodes(explanation) {
    const nodes = [];
    if (explanation.table.length > 0) {
      if (typeof this.stepTableHeader === 'function') this.stepTableHeader = this.stepTableHeader();
      const table = document.createElement('table');
      const head = document.createElement('thead');
      head.append(tableRow('th', this.stepTableHeader));
      const body = document.createElement('tbody');
      for (const cells of explanation.table) body.append(tableRow('td', cells));
      table.append(head, body);
      nodes.push(table);
    }
    for (const line of explanation.lines) {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      nodes.push(paragraph);
    }
    return nodes;
  }
}

function tableRow(tag, cells) {
  const row = document.createElement('tr');
  for (const cell of cells) {
    const element = document.createElement(tag);
    element.textContent = cell;
    row.append(element);
  }
  return row;
}
