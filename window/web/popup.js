// Where a popup (the tooltip, the menu) opens beside a rectangle: below it,
// or above it where only there is room; where neither has room, on the
// roomier side, scrolling. Never over the rectangle itself, and always
// inside the viewport, the page's margin away from its edges.
function placeNear(popup, rect) {
  const { margin, height } = viewport();
  resetPlace(popup);
  const size = popup.getBoundingClientRect();
  const below = height - margin - (rect.bottom + 2);
  const above = rect.top - 2 - margin;
  const downwards = size.height <= below || (size.height > above && below >= above);
  const room = Math.max(0, downwards ? below : above);
  const shown = Math.min(size.height, room);
  setPlace(popup, {
    left: clampLeft(rect.left, size.width),
    top: downwards ? rect.bottom + 2 : rect.top - 2 - shown,
    maxHeight: size.height > room ? room : null,
  });
}

// The fewest rows a popup may scroll in rather than cover a control.
const leastUsefulHeight = 96;

// Where a popup opens beside anchor without covering any rectangle of
// keepClear (the anchor itself among them): below or above the anchor,
// either edge aligned with it, else below or above frame. It takes the
// first place where it fits whole, else the roomiest where enough of it
// shows, scrolling. Only where no place is clear (a phone) does it open as
// placeNear would, over a control; it returns whether it covers one.
function placeClear(popup, anchor, frame, keepClear) {
  const { margin, height } = viewport();
  resetPlace(popup);
  const size = popup.getBoundingClientRect();
  const rightAligned = clampLeft(anchor.right - size.width, size.width);
  const leftAligned = clampLeft(anchor.left, size.width);
  const downFrom = (top) => ({ top, room: height - margin - top });
  const upFrom = (bottom) => ({ bottom, room: bottom - margin });
  const candidates = [];
  for (const vertical of [downFrom(anchor.bottom + 2), upFrom(anchor.top - 2), downFrom(frame.bottom + 2), upFrom(frame.top - 2)])
    for (const left of [rightAligned, leftAligned]) candidates.push({ ...vertical, left });

  const clear = candidates
    .map((c) => {
      const shown = Math.min(size.height, Math.max(0, c.room));
      const top = c.top !== undefined ? c.top : c.bottom - shown;
      return { left: c.left, top, shown };
    })
    .filter((c) => c.shown > 0 && !keepClear.some((r) => overlaps(r, { left: c.left, top: c.top, right: c.left + size.width, bottom: c.top + c.shown })));
  const whole = clear.find((c) => c.shown >= size.height);
  const roomiest = clear.reduce((best, c) => (!best || c.shown > best.shown ? c : best), null);
  const chosen = whole || (roomiest && roomiest.shown >= Math.min(size.height, leastUsefulHeight) ? roomiest : null);
  if (!chosen) {
    placeNear(popup, anchor);
    return true;
  }
  setPlace(popup, { left: chosen.left, top: chosen.top, maxHeight: chosen.shown < size.height ? chosen.shown : null });
  return false;
}

function overlaps(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

function viewport() {
  return {
    margin: pageMargin(),
    width: document.documentElement.clientWidth,
    height: document.documentElement.clientHeight,
  };
}

function resetPlace(popup) {
  popup.style.left = '0px';
  popup.style.top = '0px';
  popup.style.maxHeight = '';
}

function setPlace(popup, { left, top, maxHeight }) {
  if (maxHeight !== null) popup.style.maxHeight = `${maxHeight}px`;
  popup.style.left = `${left}px`;
  popup.style.top = `${top}px`;
}

// A left edge that keeps a popup of this width inside the viewport.
function clampLeft(left, width) {
  const { margin, width: viewportWidth } = viewport();
  return Math.max(margin, Math.min(left, viewportWidth - margin - width));
}

// The room the page keeps free at the viewport's edges, from its styles.
function pageMargin() {
  return parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--margin')) || 0;
}
