// A screen from the module applied through a view's table of elements, one
// a control in the order of the control's enum (null where the page has no
// such element). The focus is handed on first, so that it never falls out
// of the window when the element that held it hides.
function applyControl(element, state) {
  if (state.text !== null) {
    if ('value' in element && element.tagName === 'INPUT') {
      if (element.value !== state.text) element.value = state.text;
    } else if (element.textContent !== state.text) {
      element.textContent = state.text;
    }
  }
  if (element.hasAttribute('aria-pressed')) element.setAttribute('aria-pressed', String(state.checked));
  if (element.hasAttribute('aria-checked')) element.setAttribute('aria-checked', String(state.checked));
  if ('disabled' in element) element.disabled = !state.enabled;
  if (state.mark) element.dataset.mark = state.mark;
  else delete element.dataset.mark;
  element.hidden = !state.shown;
}

function applyScreen(table, screen) {
  const to = screen.focus === null ? null : table[screen.focus];
  if (to) {
    applyControl(to, screen.controls[screen.focus]);
    to.focus();
  }
  screen.controls.forEach((state, i) => {
    if (table[i]) applyControl(table[i], state);
  });
  // An element in a group that only shows in the loop takes it now.
  if (to && document.activeElement !== to) to.focus();
}
