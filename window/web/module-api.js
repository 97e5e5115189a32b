// The module's functions as the page calls them, added to Module after its
// own script: each writes its text into the module's input buffer, calls
// the export, and parses the JSON answer into plain values.
(function () {
  const decoder = new TextDecoder();

  // Writes text for the next call and gives its length. The heap's views
  // are read after the buffer is made: making it may grow the memory.
  function give(text) {
    const at = _page_input(text.length) >> 1;
    const units = HEAPU16;
    for (let i = 0; i < text.length; ++i) units[at + i] = text.charCodeAt(i);
    return text.length;
  }
  function answer(at) {
    return JSON.parse(decoder.decode(HEAPU8.subarray(at, at + _page_answer_length())));
  }

  Module.pageSetup = () => answer(_page_setup());
  Module.convertAction = (text) => answer(_page_convert_action(give(text)));
  Module.convertShown = (text) => answer(_page_convert_shown(give(text)));
  // touch: TH's menu is named by the long press first.
  Module.explainConversion = (text, touch) => answer(_page_explain_conversion(give(text), !!touch));
  Module.copyStepTable = (text, textbook, crlf) => answer(_page_copy_step_table(give(text), textbook, crlf));
  Module.copyFailureNotice = () => answer(_page_copy_failure_notice());
  Module.openWalk = (text) => answer(_page_open_walk(give(text)));
  Module.walkStep = (number) => answer(_page_walk_step(number));
  // Centres null where a mark is not shown.
  Module.timelineMarks = ({ parting, partingWidth, reading, readingWidth, arrow, left, right }) =>
    answer(_page_timeline_marks(parting ?? NaN, partingWidth, reading ?? NaN, readingWidth, arrow, left, right));
  // The practice: started on a text; a key's request by name ("" for
  // none); a request ("output", "push", "pop", "discard", "undo", "next",
  // "textbook", "program") answered with what to show, or "newProblem"
  // with the text to convert.
  Module.practiceStart = (text) => answer(_page_practice_start(give(text)));
  Module.practiceKey = (key, control) => answer(_page_practice_key(give(key), control));
  Module.practice = (asked) => answer(_page_practice(give(asked)));
  // The quiz: a new set on a text (of a number, or a drawn one for 0); a
  // text converted while it is open; a key's request by name ("" for none);
  // a request ("option1" to "option4", "next") answered with what to show;
  // the set a page's address names (0 for none).
  Module.quizStart = (text, set) => answer(_page_quiz_start(give(text), set ?? 0));
  Module.quizConverted = (text) => answer(_page_quiz_converted(give(text)));
  Module.quizKey = (key) => answer(_page_quiz_key(give(key)));
  Module.quiz = (asked) => answer(_page_quiz(give(asked)));
  Module.quizSetOf = (fragment) => answer(_page_quiz_set_of(give(fragment)));
  // how: a move's name, or a step's number.
  Module.walkMove = (how) =>
    answer(typeof how === 'number' ? _page_walk_move(give(''), how) : _page_walk_move(give(String(how)), 0));
})();
