// Text the page writes into a box (TZ emptied after an invalid character,
// a new problem typed in) as typing would write it, so that Ctrl+Z takes
// it back, without moving the page.

// Typing into a box the focus only passes through: the page stays where
// the learner is (on a phone, at the question or the step just graded).
// Firefox scrolls the edited box into view a few frames later: for a
// moment, the page goes back to where this event left it.
function typeInPassing(box, edit) {
  const focused = document.activeElement;
  const [x, y] = [window.scrollX, window.scrollY];
  box.focus({ preventScroll: true });
  box.select();
  edit();
  if (focused && focused !== box) focused.focus({ preventScroll: true });
  window.scrollTo(x, y);
  queueMicrotask(() => {
    const left = [window.scrollX, window.scrollY];
    const back = () => {
      if (window.scrollX !== left[0] || window.scrollY !== left[1]) window.scrollTo(...left);
    };
    window.addEventListener('scroll', back);
    setTimeout(() => window.removeEventListener('scroll', back), 300);
  });
}

// The box's text replaced as typing replaces it, which Ctrl+Z takes back.
function replaceUndoably(box, text) {
  typeInPassing(box, () => {
    if (!document.execCommand('insertText', false, text) || box.value !== text) box.value = text;
  });
}

// Setting value would clear the box's undo history; deleting the selected
// text as typing does keeps it, so Ctrl+Z brings the text back.
function emptyUndoably(box) {
  typeInPassing(box, () => {
    if (!document.execCommand('delete') || box.value !== '') box.value = '';
  });
}
