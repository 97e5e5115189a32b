// Where a popup (the tooltip, the menu) opens beside a rectangle: below it,
// or above it where only there is room; where neither has room, on the
// roomier side, scrolling. Never over the rectangle itself, and always
// inside the viewport, the page's margin away from its edges.
function placeNear(popup, rect) {
  const margin = pageMargin();
  const width = document.documentElement.clientWidth;
  const height = document.documentElement.clientHeight;
  popup.style.left = '0px';
  popup.style.top = '0px';
  popup.style.maxHeight = '';
  const size = popup.getBoundingClientRect();
  const below = height - margin - (rect.bottom + 2);
  const above = rect.top - 2 - margin;
  const downwards = size.height <= below || (size.height > above && below >= above);
  const room = Math.max(0, downwards ? below : above);
  if (size.height > room) popup.style.maxHeight = `${room}px`;
  const shown = Math.min(size.height, room);
  const left = Math.max(margin, Math.min(rect.left, width - margin - size.width));
  popup.style.left = `${left}px`;
  popup.style.top = `${downwards ? rect.bottom + 2 : rect.top - 2 - shown}px`;
}

// The room the page keeps free at the viewport's edges, from its styles.
function pageMargin() {
  return parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--margin')) || 0;
}
