// The functions of the module Form1 starts with, as the page calls them:
// the conversion, what explains it, the copied step tables, and what the
// page is built from.
Module.pageSetup = () => answer(_page_setup());
Module.convertAction = (text) => answer(_page_convert_action(give(text)));
// veiled: TH empty while the quiz's waiting question asks about the text.
Module.convertShown = (text, veiled = false) => answer(_page_convert_shown(give(text), veiled));
// touch: TH's menu is named by the long press first.
Module.explainConversion = (text, touch) => answer(_page_explain_conversion(give(text), !!touch));
Module.copyStepTable = (text, textbook, crlf) => answer(_page_copy_step_table(give(text), textbook, crlf));
Module.copyFailureNotice = () => answer(_page_copy_failure_notice());
// Where a tooltip opens: rectangles as { left, top, width, height } in whole
// pixels.
Module.tooltipPlace = ({ screen, width, height, wanted, shortestHeight, keepClear, neverCover }) => {
  const rect = (r) => [r.left, r.top, r.width, r.height];
  const numbers = [...rect(screen), width, height, wanted.x, wanted.y, shortestHeight];
  for (const rects of [keepClear, neverCover]) numbers.push(rects.length, ...rects.flatMap(rect));
  return answer(_page_tooltip_place(give(numbers.join(' '))));
};
