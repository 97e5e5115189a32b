// Form1 in the browser. Pressing Crun (or Enter in TZ) empties TH and
// message, hands TZ's text to convertAction, and applies what it returns:
// the output in TH, the message, if any, in message, and TZ emptied
// (undoably) after an invalid character. TH's tooltip then shows the steps
// beside the textbook method, and message's says what went wrong and where;
// screen readers read the same as descriptions. TH's menu copies the
// selection, selects all, and copies the whole step table of the last
// conversion by either method, as text and as HTML.
// Every word, place and rule comes from the module; this script only puts
// them on the page, and the user's text only ever as text.
'use strict';

(function () {
  const byId = (id) => document.getElementById(id);
  const frame = byId('frame');
  const Form1 = byId('Form1');
  const TZ = byId('TZ');
  const TH = byId('TH');
  const Crun = byId('Crun');
  const message = byId('message');
  const tooltip = byId('tooltip');
  const menu = byId('menu');
  const descriptions = { TH: byId('TH-description'), message: byId('message-description') };
  const menuItems = Array.from(menu.querySelectorAll('[role="menuitem"]'));

  // On a screen narrower than Form1, the whole form scales down to fit the
  // width; nothing scrolls sideways.
  function fitToWidth() {
    const margin = parseFloat(getComputedStyle(frame.parentElement).paddingLeft) || 0;
    const room = document.documentElement.clientWidth - 2 * margin;
    const scale = Math.min(1, room / Form1.offsetWidth);
    Form1.style.transform = scale < 1 ? `scale(${scale})` : '';
    frame.style.width = `${Form1.offsetWidth * scale}px`;
    frame.style.height = `${Form1.offsetHeight * scale}px`;
    // Centred on a fraction of a pixel, the picture would be resampled and
    // blurred: Form1 starts on a whole device pixel.
    frame.style.left = frame.style.top = '0px';
    const place = frame.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const snap = (at) => Math.round(at * ratio) / ratio - at;
    frame.style.left = `${snap(place.left + window.scrollX)}px`;
    frame.style.top = `${snap(place.top + window.scrollY)}px`;
  }
  fitToWidth();
  window.addEventListener('resize', fitToWidth);

  // The module's script has run before this one: where WebAssembly could not
  // start, it has no functions, and the page says so.
  const engine = typeof Module === 'object' && Module && typeof Module.convertAction === 'function' ? Module : null;
  if (!engine) {
    byId('no-webassembly').hidden = false;
    Crun.disabled = true;
    return;
  }
  TZ.focus();

  // ---- The convert action -------------------------------------------------

  const explanations = { TH: null, message: null };
  let lastConverted = ''; // the text the step tables describe, kept here as typed

  function convert() {
    hideTooltip();
    TH.value = '';
    message.textContent = '';
    const input = TZ.value;
    const outcome = engine.convertAction(input);
    if (outcome.inputCleared) emptyUndoably(TZ);
    TH.value = outcome.output;
    message.textContent = outcome.message;
    explain(TH, outcome.steps);
    explain(message, outcome.reason);
    lastConverted = input;
  }

  // Setting value would clear the box's undo history; deleting the selected
  // text as typing does keeps it, so Ctrl+Z brings the text back.
  function emptyUndoably(box) {
    const focused = document.activeElement;
    box.focus();
    box.select();
    if (!document.execCommand('delete') || box.value !== '') box.value = '';
    if (focused && focused !== box) focused.focus();
  }

  function explain(control, explanation) {
    descriptions[control.id].textContent = explanation.plainText;
    explanations[control.id] = explanation.plainText ? explanation : null;
  }

  Crun.addEventListener('click', convert);
  TZ.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      convert();
    }
  });

  // ---- Tooltips -----------------------------------------------------------

  let tooltipFor = null;
  let shownBy = ''; // 'pointer', 'focus' or 'tap': what hides it again
  let hideTimer = 0;
  let stepTableHeader = null;

  function cellRow(tag, cells) {
    const row = document.createElement('tr');
    for (const cell of cells) {
      const element = document.createElement(tag);
      element.textContent = cell;
      row.append(element);
    }
    return row;
  }

  function explanationNodes(explanation) {
    const nodes = [];
    if (explanation.table.length > 0) {
      stepTableHeader = stepTableHeader || engine.pageSetup().words.stepTableHeader;
      const table = document.createElement('table');
      const head = document.createElement('thead');
      head.append(cellRow('th', stepTableHeader));
      const body = document.createElement('tbody');
      for (const cells of explanation.table) body.append(cellRow('td', cells));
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

  function showTooltip(control, how) {
    clearTimeout(hideTimer);
    const explanation = explanations[control.id];
    if (!explanation || !menu.hidden) {
      hideTooltip();
      return;
    }
    if (tooltipFor === control && !tooltip.hidden) return;
    shownBy = how;
    tooltip.replaceChildren(...explanationNodes(explanation));
    tooltip.hidden = false;
    tooltipFor = control;
    placeNear(tooltip, control.getBoundingClientRect());
  }

  function hideTooltip() {
    clearTimeout(hideTimer);
    tooltip.hidden = true;
    tooltipFor = null;
  }

  // A moment's grace, so that the pointer can move from the control onto
  // the tooltip, which then stays.
  function hideTooltipSoon() {
    clearTimeout(hideTimer);
    hideTimer = setTimeout(hideTooltip, 300);
  }

  // Below the rectangle, or above it where only there is room; where
  // neither has room, on the roomier side, scrolling. Never over the
  // rectangle itself, and always inside the viewport.
  function placeNear(popup, rect) {
    const margin = parseFloat(getComputedStyle(frame.parentElement).paddingLeft) || 0;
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

  for (const control of [TH, message]) {
    control.addEventListener('pointerenter', (event) => {
      if (event.pointerType !== 'touch') showTooltip(control, 'pointer');
    });
    control.addEventListener('pointerleave', (event) => {
      if (event.pointerType !== 'touch' && tooltipFor === control && shownBy === 'pointer') hideTooltipSoon();
    });
    // A tap shows it too; a tap elsewhere hides it.
    control.addEventListener('click', () => showTooltip(control, 'tap'));
  }
  // Hoverable: the pointer may move onto the tooltip, and it stays.
  tooltip.addEventListener('pointerenter', () => clearTimeout(hideTimer));
  tooltip.addEventListener('pointerleave', (event) => {
    if (event.pointerType !== 'touch' && shownBy === 'pointer') hideTooltipSoon();
  });
  TH.addEventListener('focus', () => {
    if (!returningFromMenu) showTooltip(TH, 'focus');
  });
  TH.addEventListener('blur', () => {
    if (tooltipFor === TH && shownBy !== 'pointer') hideTooltip();
  });
  document.addEventListener('pointerdown', (event) => {
    if (!tooltip.hidden && !tooltip.contains(event.target) && event.target !== tooltipFor) hideTooltip();
  });

  // ---- TH's menu ----------------------------------------------------------

  let returningFromMenu = false;
  let selection = { start: 0, end: 0 };

  function setEnabled(item, enabled) {
    item.setAttribute('aria-disabled', String(!enabled));
  }

  function openMenu(x, y) {
    hideTooltip();
    selection = { start: TH.selectionStart || 0, end: TH.selectionEnd || 0 };
    const [copy, selectAll, copyProgram, copyTextbook] = menuItems;
    setEnabled(copy, selection.start !== selection.end);
    setEnabled(selectAll, TH.value !== '');
    // Nothing to copy before a conversion, nor after one of an empty text.
    setEnabled(copyProgram, lastConverted !== '');
    setEnabled(copyTextbook, lastConverted !== '');
    menu.hidden = false;
    placeNear(menu, { left: x, top: y, right: x, bottom: y });
    const first = menuItems.find((item) => item.getAttribute('aria-disabled') !== 'true');
    (first || menu).focus();
  }

  function openMenuUnderTH() {
    const box = TH.getBoundingClientRect();
    openMenu(box.left, box.bottom);
  }

  function closeMenu(focusTH) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (focusTH) {
      returningFromMenu = true;
      TH.focus();
      TH.setSelectionRange(selection.start, selection.end);
      returningFromMenu = false;
    }
  }

  function onWindows() {
    const platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '';
    return /^win/i.test(platform);
  }

  // Through the copy event, which every browser fires for execCommand
  // inside a user's action; the asynchronous clipboard where it does not.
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
    } finally {
      document.removeEventListener('copy', onCopy);
    }
    if (!copied && navigator.clipboard && typeof ClipboardItem === 'function') {
      const parts = { 'text/plain': new Blob([plainText], { type: 'text/plain' }) };
      if (html) parts['text/html'] = new Blob([html], { type: 'text/html' });
      navigator.clipboard.write([new ClipboardItem(parts)]).catch(() => {});
    }
  }

  function copySteps(textbook) {
    const table = engine.copyStepTable(lastConverted, textbook, onWindows());
    copyToClipboard(table.plainText, table.html);
  }

  const actions = [
    () => copyToClipboard(TH.value.slice(selection.start, selection.end), null),
    () => {
      selection = { start: 0, end: TH.value.length };
    },
    () => copySteps(false),
    () => copySteps(true),
  ];

  function activate(item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    const action = actions[menuItems.indexOf(item)];
    // The selection is restored before copying the selection or after
    // selecting all, as the box's own menu does.
    action();
    closeMenu(true);
  }

  TH.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (menu.hidden) openMenu(event.clientX, event.clientY);
  });
  TH.addEventListener('keydown', (event) => {
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
      // Handled here; the browser's own contextmenu event that may follow
      // finds the menu open and is ignored.
      event.preventDefault();
      openMenuUnderTH();
    }
  });
  document.addEventListener(
    'contextmenu',
    (event) => {
      if (!menu.hidden) {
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
  TH.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    pressStart = { x: event.clientX, y: event.clientY };
    clearTimeout(pressTimer);
    pressTimer = setTimeout(() => {
      if (menu.hidden) openMenu(pressStart.x, pressStart.y);
    }, 550);
  });
  TH.addEventListener('pointermove', (event) => {
    if (pressStart && Math.hypot(event.clientX - pressStart.x, event.clientY - pressStart.y) > 10) clearTimeout(pressTimer);
  });
  for (const end of ['pointerup', 'pointercancel']) TH.addEventListener(end, () => clearTimeout(pressTimer));

  menu.addEventListener('click', (event) => {
    const item = event.target.closest('[role="menuitem"]');
    if (item) activate(item);
  });
  menu.addEventListener('keydown', (event) => {
    const at = menuItems.indexOf(document.activeElement);
    const move = (to) => menuItems[(to + menuItems.length) % menuItems.length].focus();
    switch (event.key) {
      case 'ArrowDown': move(at + 1); break;
      case 'ArrowUp': move(at < 0 ? -1 : at - 1); break;
      case 'Home': move(0); break;
      case 'End': move(-1); break;
      case 'Enter':
      case ' ':
        if (at >= 0) activate(menuItems[at]);
        break;
      case 'Escape':
      case 'Tab':
        closeMenu(true);
        break;
      default: {
        const item = menuItems.find((candidate) => candidate.dataset.key.toLowerCase() === event.key.toLowerCase());
        if (!item) return;
        activate(item);
      }
    }
    event.preventDefault();
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.hidden && !menu.contains(event.target)) closeMenu(false);
  });

  // Esc hides a tooltip; it converts nothing and empties nothing.
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') hideTooltip();
  });
})();
