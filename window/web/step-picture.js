// A step's picture, as the module sends it (its size in pixels and its
// items in drawing order: boxes, ellipses, triangles, lines and texts),
// drawn on a canvas of its size, on white, in the page's font, as the other
// windows draw the same list.
function drawStepPicture({ width, height, items }, fontFamily) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const pen = canvas.getContext('2d');
  pen.fillStyle = '#fff';
  pen.fillRect(0, 0, width, height);
  const rgb = ([red, green, blue]) => `rgb(${red}, ${green}, ${blue})`;
  for (const item of items) {
    const [left, top, across, down] = item.box;
    pen.save();
    if (item.kind === 'text') {
      pen.beginPath();
      pen.rect(left, top, across, down);
      pen.clip();
      pen.font = `${item.bold ? 'bold ' : ''}${item.fontPixels}px ${fontFamily}`;
      pen.fillStyle = rgb(item.colour);
      pen.textAlign = { left: 'left', centre: 'center', right: 'right' }[item.align];
      const x = { left, centre: left + across / 2, right: left + across }[item.align];
      const lines = item.wrapped ? wrappedLines(pen, item.text, across) : [item.text];
      const lineHeight = item.fontPixels * 1.25;
      pen.textBaseline = 'middle';
      const first = item.wrapped ? top + lineHeight / 2 : top + down / 2 - ((lines.length - 1) * lineHeight) / 2;
      lines.forEach((line, i) => pen.fillText(line, x, first + i * lineHeight));
      pen.restore();
      continue;
    }
    // An outline inside its box, as the words place it.
    const half = item.stroke / 2;
    const [x, y, w, h] = [left + half, top + half, across - item.stroke, down - item.stroke];
    pen.beginPath();
    if (item.kind === 'box' && item.radius > 0) pen.roundRect(x, y, w, h, item.radius);
    else if (item.kind === 'box') pen.rect(x, y, w, h);
    else if (item.kind === 'ellipse') pen.ellipse(x + w / 2, y + h / 2, Math.max(w / 2, 0), Math.max(h / 2, 0), 0, 0, 2 * Math.PI);
    else if (item.kind === 'triangle') {
      pen.moveTo(x + w / 2, y);
      pen.lineTo(x + w, y + h);
      pen.lineTo(x, y + h);
      pen.closePath();
    } else {
      pen.moveTo(left, top);
      pen.lineTo(left + across, top + down);
    }
    if (item.fill && item.kind !== 'line') {
      pen.fillStyle = rgb(item.fill);
      pen.fill();
    }
    if (item.stroke > 0) {
      pen.strokeStyle = rgb(item.colour);
      pen.lineWidth = item.stroke;
      pen.setLineDash(item.dashed ? [3 * item.stroke, 2 * item.stroke] : []);
      pen.stroke();
    }
    pen.restore();
  }
  return canvas;
}

// The text broken into lines no wider than `width`, at its own line breaks
// and, within a line, between words where it has spaces, else between
// characters (as Chinese breaks).
function wrappedLines(pen, text, width) {
  const lines = [];
  for (const paragraph of text.split('\n')) {
    let line = '';
    for (const piece of paragraph.match(/\S+\s*|\s+/g) ?? ['']) {
      for (const part of pen.measureText(piece).width > width ? Array.from(piece) : [piece]) {
        if (line && pen.measureText(line + part).width > width) {
          lines.push(line.trimEnd());
          line = part.trimStart();
        } else {
          line += part;
        }
      }
    }
    lines.push(line);
  }
  return lines;
}
