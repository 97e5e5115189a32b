// The page's way into the words: convertAction's outcome, the copied step
// tables and what the page is built from, all as plain JavaScript values
// (objects, arrays, strings, numbers), so that the page never holds a C++
// object it would have to delete.
//
// Texts travel as UTF-16. From the page to C++ every code unit arrives as
// it was; from C++ to the page a long string passes through TextDecoder,
// which would turn a lone surrogate into U+FFFD. No string sent back holds
// one: the explanations show such characters by their code, and the text
// that was converted stays with the page.

#include "engine/convert.h"
#include "window/captions.h"
#include "window/convert_action.h"
#include "window/copy_failure.h"
#include "window/layout.h"
#include "window/step_table.h"
#include "window/step_table_copy.h"
#include "window/step_walk.h"
#include "window/walk_layout.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using emscripten::val;

val text(std::u16string_view s)
{
    return val(std::u16string(s));
}

template <typename Strings> val textArray(const Strings &strings)
{
    val array = val::array();
    for (const auto &s : strings)
        array.call<void>("push", text(s));
    return array;
}

val explanation(const Explanation &e)
{
    val table = val::array();
    for (const StepRow &row : e.table)
        table.call<void>("push", textArray(row.cells()));
    val result = val::object();
    result.set("table", table);
    result.set("lines", textArray(e.lines));
    result.set("plainText", text(e.plainText));
    return result;
}

val pageConvertAction(const std::u16string &input)
{
    const ConvertOutcome outcome = convertAction(input);
    val result = val::object();
    result.set("output", text(outcome.output));
    result.set("message", text(outcome.message));
    result.set("inputCleared", outcome.inputCleared);
    result.set("steps", explanation(outcome.steps));
    result.set("reason", explanation(outcome.reason));
    result.set("announcement", text(outcome.announcement));
    return result;
}

val pageCopyStepTable(const std::u16string &converted, bool textbook, bool crlf)
{
    const StepTableCopy copy = copyStepTable(converted, textbook ? StepMethod::Textbook : StepMethod::Program,
                                             crlf ? LineEnd::CrLf : LineEnd::Lf);
    val result = val::object();
    result.set("plainText", text(copy.plainText));
    result.set("html", htmlDocument(copy.html));
    return result;
}

// The walk through the page's last conversion, kept here between its steps
// so that a step costs the same whatever the text's length; the page holds
// only plain values.
std::optional<StepWalk> pageWalk;
WalkCursor pageCursor;

val walkMethod(const WalkMethod &method)
{
    val result = val::object();
    result.set("action", text(method.row.action));
    result.set("output", text(method.output));
    result.set("stack", textArray(method.stack.boxes));
    result.set("stackDescription", text(method.stack.description));
    return result;
}

// Starts walking the text; says how many steps it has, whether the textbook
// walks beside it and where the two part (0 where they never do).
val pageOpenWalk(const std::u16string &converted)
{
    pageWalk.emplace(converted);
    pageCursor = WalkCursor(pageWalk->stepCount());
    val result = val::object();
    result.set("steps", static_cast<double>(pageWalk->stepCount()));
    result.set("compared", pageWalk->compared());
    result.set("parting", static_cast<double>(pageWalk->partingStep().value_or(0)));
    return result;
}

val pageWalkStep(double number)
{
    if (!pageWalk)
        return val::null();
    const WalkStep step = pageWalk->step(number < 1 ? 1 : static_cast<std::size_t>(number));
    val result = val::object();
    result.set("number", static_cast<double>(step.number));
    result.set("before", text(step.text.before));
    result.set("read", text(step.text.read));
    result.set("after", text(step.text.after));
    result.set("program", walkMethod(step.program));
    result.set("textbook", step.textbook ? walkMethod(*step.textbook) : val::null());
    result.set("textbookNote", text(step.textbookNote));
    result.set("parting", step.parting);
    result.set("note", text(step.note));
    result.set("position", text(step.position));
    result.set("timelineText", text(pageWalk->timelineText(step.number)));
    result.set("announcement", text(step.announcement));
    return result;
}

// A move of the walk's: "previous", "next", "first", "last", "play",
// "pause" or "beat" (the play timer's), or a step's number (the timeline).
// Says whether the walk plays on, and the step it moved to, if it moved.
val pageWalkMove(const val &how)
{
    bool moved = false;
    if (how.isNumber()) {
        const double number = how.as<double>();
        moved = pageCursor.moveTo(number < 1 ? 1 : static_cast<std::size_t>(number));
    } else {
        const std::string name = how.as<std::string>();
        if (name == "previous")
            moved = pageCursor.move(WalkMove::Previous);
        else if (name == "next")
            moved = pageCursor.move(WalkMove::Next);
        else if (name == "first")
            moved = pageCursor.move(WalkMove::First);
        else if (name == "last")
            moved = pageCursor.move(WalkMove::Last);
        else if (name == "play")
            moved = pageCursor.play();
        else if (name == "pause")
            pageCursor.pause();
        else if (name == "beat")
            moved = pageCursor.beat();
    }
    val result = val::object();
    result.set("playing", pageCursor.playing());
    result.set("step", moved && pageWalk ? pageWalkStep(static_cast<double>(pageCursor.current())) : val::null());
    return result;
}

// What the page says when the browser let it write to the clipboard neither
// way.
val pageCopyFailureNotice()
{
    const CopyFailureNotice notice = copyFailureNotice(CopyFailure::BrowserRefused);
    val result = val::object();
    result.set("message", text(notice.message));
    result.set("reason", explanation(notice.reason));
    result.set("announcement", text(notice.announcement));
    return result;
}

// A place from the layout in CSS pixels, which are pixels at 96 dots per
// inch.
val cssPlace(const layout::Rect &r)
{
    constexpr int dpi = 96;
    val place = val::object();
    place.set("left", layout::toPixels(r.left, dpi));
    place.set("top", layout::toPixels(r.top, dpi));
    place.set("width", layout::toPixels(r.width, dpi));
    place.set("height", layout::toPixels(r.height, dpi));
    return place;
}

// Everything the page is built from: the layout, the font, the colour and
// the words.
val pageSetup()
{
    constexpr int dpi = 96;
    val setup = val::object();
    setup.set("Form1", cssPlace({0, 0, layout::clientWidth, layout::clientHeight}));
    setup.set("TZ", cssPlace(layout::TZ));
    setup.set("TH", cssPlace(layout::TH));
    setup.set("Crun", cssPlace(layout::Crun));
    setup.set("message", cssPlace(layout::message));
    setup.set("inputCaption", cssPlace(layout::inputCaption));
    setup.set("outputCaption", cssPlace(layout::outputCaption));
    val walk = val::object();
    walk.set("width", layout::toPixels(layout::walk::width, dpi));
    walk.set("height", layout::toPixels(layout::walk::height, dpi));
    walk.set("text", cssPlace(layout::walk::text));
    walk.set("programColumn", layout::toPixels(layout::walk::programColumn, dpi));
    walk.set("textbookColumn", layout::toPixels(layout::walk::textbookColumn, dpi));
    walk.set("columnWidth", layout::toPixels(layout::walk::columnWidth, dpi));
    walk.set("heading", cssPlace(layout::walk::heading));
    walk.set("stack", cssPlace(layout::walk::stack));
    walk.set("boxWidth", layout::toPixels(layout::walk::boxWidth, dpi));
    walk.set("boxHeight", layout::toPixels(layout::walk::boxHeight, dpi));
    walk.set("action", cssPlace(layout::walk::action));
    walk.set("output", cssPlace(layout::walk::output));
    walk.set("note", cssPlace(layout::walk::note));
    walk.set("timeline", cssPlace(layout::walk::timeline));
    walk.set("partingMark", cssPlace(layout::walk::partingMark));
    walk.set("partingMarkArrow", layout::toPixels(layout::walk::partingMarkArrow, dpi));
    walk.set("previous", cssPlace(layout::walk::previous));
    walk.set("play", cssPlace(layout::walk::play));
    walk.set("next", cssPlace(layout::walk::next));
    walk.set("position", cssPlace(layout::walk::position));
    walk.set("close", cssPlace(layout::walk::close));
    walk.set("detailPixels", layout::walk::detailPoints * dpi / 72);
    setup.set("walk", walk);
    setup.set("backgroundWidth", layout::backgroundWidth);
    setup.set("backgroundHeight", layout::backgroundHeight);
    setup.set("fontPixels", layout::fontPoints * dpi / 72);
    setup.set("fontFaces", textArray(layout::fontFaces));
    val red = val::array();
    for (int component : {layout::messageRed, layout::messageGreen, layout::messageBlue})
        red.call<void>("push", component);
    setup.set("messageColour", red);

    val words = val::object();
    words.set("convertButton", text(captions::convertButton));
    words.set("inputBox", text(captions::inputBox));
    words.set("outputBox", text(captions::outputBox));
    words.set("inputCaption", text(captions::inputCaption));
    words.set("outputCaption", text(captions::outputCaption));
    words.set("copy", text(captions::copy));
    words.set("selectAll", text(captions::selectAll));
    words.set("copyProgramSteps", text(captions::copyProgramSteps));
    words.set("copyTextbookSteps", text(captions::copyTextbookSteps));
    words.set("stepTableHeader", textArray(stepTableHeader));
    words.set("noWebAssembly", text(captions::noWebAssembly));
    words.set("walkSteps", text(captions::walkSteps));
    words.set("walk", text(captions::walk));
    words.set("previousStep", text(captions::previousStep));
    words.set("nextStep", text(captions::nextStep));
    words.set("play", text(captions::play));
    words.set("pause", text(captions::pause));
    words.set("closeWalk", text(captions::closeWalk));
    words.set("programColumn", text(captions::programColumn));
    words.set("textbookColumn", text(captions::textbookColumn));
    words.set("stackTop", text(captions::stackTop));
    words.set("partingMark", text(captions::partingMark));
    setup.set("words", words);
    setup.set("maxInputLength", static_cast<int>(maxInputLength));
    return setup;
}

} // namespace

EMSCRIPTEN_BINDINGS(infix2postfix)
{
    emscripten::function("convertAction", &pageConvertAction);
    emscripten::function("copyStepTable", &pageCopyStepTable);
    emscripten::function("copyFailureNotice", &pageCopyFailureNotice);
    emscripten::function("openWalk", &pageOpenWalk);
    emscripten::function("walkStep", &pageWalkStep);
    emscripten::function("walkMove", &pageWalkMove);
    emscripten::function("pageSetup", &pageSetup);
}
