// The explanations of TH and message in one tooltip: the step table as a
// real table, then the sentences, all as text. It shows on hover, on
// keyboard focus and on a tap; it stays while the pointer is over it, and
// Esc or a tap elsewhere hides it. Screen readers get the same explanation
// from each control's description.
class ExplanationTooltip {
  constructor(element, stepTableHeader) {
    this.element = element;
    this.stepTableHeader = stepTableHeader; // asked for once it is needed
    this.explanations = new Map();
    this.shownFor = null;
    this.shownBy = ''; // 'pointer', 'focus' or 'tap': what hides it again
    this.hideTimer = 0;
    this.enabled = () => true;

    // Hoverable: the pointer may move onto the tooltip, and it stays.
    element.addEventListener('pointerenter', () => clearTimeout(this.hideTimer));
    element.addEventListener('pointerleave', (event) => {
      if (event.pointerType !== 'touch' && this.shownBy === 'pointer') this.hideSoon();
    });
    document.addEventListener('pointerdown', (event) => {
      if (!element.hidden && !element.contains(event.target) && event.target !== this.shownFor) this.hide();
    });
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') this.hide();
    });
  }

  // control shows explanation from now on; description is its
  // accessible description.
  explain(control, description, explanation) {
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
    control.addEventListener('click', () => this.show(control, 'tap'));
    if (onFocus) {
      control.addEventListener('focus', () => {
        if (onFocus()) this.show(control, 'focus');
      });
      control.addEventListener('blur', () => {
        if (this.shownFor === control && this.shownBy !== 'pointer') this.hide();
      });
    }
  }

  show(control, how) {
    clearTimeout(this.hideTimer);
    const explanation = this.explanations.get(control);
    if (!explanation || !this.enabled()) {
      this.hide();
      return;
    }
    if (this.shownFor === control && !this.element.hidden) return;
    this.shownBy = how;
    this.element.replaceChildren(...this.nodes(explanation));
    this.element.hidden = false;
    this.shownFor = control;
    placeNear(this.element, control.getBoundingClientRect());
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
