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

// The room a popup leaves around what it stays clear of.
const popupGap = 2;

// Where a popup opens beside anchor by the rule the windows share: clear of
// every rectangle of keepClear (the anchor among them) wherever the
// viewport has room, scrolling if it must, else over as little of them as
// it can and none of neverCover (the control under the pointer, the one
// with the focus). Wanted below the anchor, right-aligned with it; where the
// module cannot start, it opens as placeNear would. It returns whether it
// covers a control.
function placeClear(popup, anchor, keepClear, neverCover) {
  const { margin, width, height } = viewport();
  resetPlace(popup);
  const size = popup.getBoundingClientRect();
  const whole = (r) => {
    const left = Math.floor(r.left) - popupGap;
    const top = Math.floor(r.top) - popupGap;
    return { left, top, width: Math.ceil(r.right) + popupGap - left, height: Math.ceil(r.bottom) + popupGap - top };
  };
  const place = Module.tooltipPlace?.({
    screen: { left: margin, top: margin, width: Math.floor(width - 2 * margin), height: Math.floor(height - 2 * margin) },
    width: Math.ceil(size.width),
    height: Math.ceil(size.height),
    wanted: { x: Math.round(clampLeft(anchor.right - size.width, size.width)), y: Math.ceil(anchor.bottom) + popupGap },
    shortestHeight: leastUsefulHeight,
    keepClear: keepClear.map(whole),
    neverCover: neverCover.map(whole),
  });
  if (!place) {
    placeNear(popup, anchor);
    return true;
  }
  setPlace(popup, { left: place.left, top: place.top, maxHeight: place.height < size.height ? place.height : null });
  return place.covers;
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
