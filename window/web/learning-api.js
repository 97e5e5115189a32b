// The functions of the module the walk's window starts, as the page calls
// them: the learning window, its tabs run by the module (learning_host.cpp);
// the walk's steps and the quiz's set, which the page and its tests read
// as plain values.
Module.openWalk = (text) => answer(_page_open_walk(give(text)));
Module.walkStep = (number) => answer(_page_walk_step(number));
// Centres null where a mark is not shown.
Module.timelineMarks = ({ parting, partingWidth, reading, readingWidth, arrow, left, right }) =>
  answer(_page_timeline_marks(parting ?? NaN, partingWidth, reading ?? NaN, readingWidth, arrow, left, right));
// The set a page's address names (0 for none).
Module.quizSetOf = (fragment) => answer(_page_quiz_set_of(give(fragment)));

// What the module tells the page: told(view, what, value), the view a
// tab's number or -1 for the frame; and what it asks of it: focused(view,
// table), the index of the element with the focus in the view's table
// (the walk's own 0, its step stage's 1), or -1.
let learningTellsTo = null;
let learningFocusIn = null;
const learningText = (at, length) => answerDecoder.decode(HEAPU8.subarray(at, at + length));
function learningTold(view, what, whatLength, json, jsonLength) {
  learningTellsTo(view, learningText(what, whatLength), JSON.parse(learningText(json, jsonLength)));
}
function learningFocused(view, table) {
  return learningFocusIn(view, table);
}
// The learning window, its tabs named by their number in the order their
// buttons stand: started with whom to tell what to draw and to ask where
// the focus is; a tab opened on a
// text (a quiz's set, or 0), whether it shows; a tab's button; a
// conversion, false where the window is to close; a key by its name, with
// Ctrl or not, whether it was taken; the window's next button; a view's
// button by name (with a number: the timeline's step); Enter in a view's
// box with its text; the window hidden; whether a conversion leaves TH
// empty, the window open or not.
Module.learningStart = (told, focused) => {
  learningTellsTo = told;
  learningFocusIn = focused;
  _page_learning_start();
};
Module.learningOpen = (tab, text, set = 0) => Boolean(_page_learning_open(tab, give(text), set));
Module.learningRequest = (tab) => _page_learning_request(tab);
Module.learningConverted = (text) => Boolean(_page_learning_converted(give(text)));
Module.learningKey = (key, control) => Boolean(_page_learning_key(give(key), control));
Module.learningNext = () => _page_learning_next();
Module.learningAsk = (tab, name, number = 0) => _page_learning_ask(tab, give(name), number);
Module.learningEnter = (tab, typed) => _page_learning_enter(tab, give(typed));
Module.learningHidden = () => _page_learning_hidden();
Module.learningVeils = (text, open) => Boolean(_page_learning_veils(give(text), open));
