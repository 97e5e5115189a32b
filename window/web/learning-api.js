// The functions of the module the walk's window starts, as the page calls
// them: the walk with its readings and trees, the practice and the quiz.
Module.openWalk = (text) => answer(_page_open_walk(give(text)));
Module.walkStep = (number) => answer(_page_walk_step(number));
// how: a move's name, or a step's number.
Module.walkMove = (how) =>
  answer(typeof how === 'number' ? _page_walk_move(give(''), how) : _page_walk_move(give(String(how)), 0));
// Centres null where a mark is not shown.
Module.timelineMarks = ({ parting, partingWidth, reading, readingWidth, arrow, left, right }) =>
  answer(_page_timeline_marks(parting ?? NaN, partingWidth, reading ?? NaN, readingWidth, arrow, left, right));
// The practice: started on a text; a key's request by name ("" for none);
// a request ("output", "push", "pop", "discard", "undo", "next",
// "textbook", "program", "readBack") answered with what to show, or
// "newProblem" with the text to convert; the box's text graded while
// reading back. focused: the index of the practice's control the focus is
// on before, in its screen's order (-1 for none).
Module.practiceStart = (text, focused = -1) => answer(_page_practice_start(give(text), focused));
Module.practiceKey = (key, control) => answer(_page_practice_key(give(key), control));
Module.practice = (asked, focused = -1) => answer(_page_practice(give(asked), focused));
Module.practiceEnter = (typed, focused = -1) => answer(_page_practice_enter(give(typed), focused));
// The quiz: opened on a text (the set under way resumed, else a new one);
// a text converted while it is open; whether a conversion leaves TH empty,
// the window open or not; whether a question waits; the question saying
// in its note, by name, why no other tab opens ("waiting"), a copy made
// ("copiedResult", "copiedLink") or refused ("copyRefused"); a key's request by
// name ("" for none); a request ("option1" to "option4", "next") answered
// with what to show; the set a page's address names (0 for none).
Module.quizResume = (text) => answer(_page_quiz_resume(give(text)));
Module.quizConverted = (text) => answer(_page_quiz_converted(give(text)));
Module.quizVeils = (text, open) => Boolean(_page_quiz_veils(give(text), open));
Module.quizWaits = () => Boolean(_page_quiz_waits());
Module.quizSay = (words) => answer(_page_quiz_say(give(words)));
Module.quizChooseSet = (typed) => answer(_page_quiz_choose_set(give(typed)));
Module.quizKey = (key) => answer(_page_quiz_key(give(key)));
Module.quiz = (asked) => answer(_page_quiz(give(asked)));
Module.quizSetOf = (fragment) => answer(_page_quiz_set_of(give(fragment)));
