/*
 * Runs the learning window's walk, practice and quiz as tabs of the web page. A request from a
 * view arrives at ask as a name, is turned into a move, a key or a copy's outcome, and the tab's
 * new state goes back through tellPage, mostly as JSON with the screen to draw. The walk keeps its
 * own cursor and an open flag here, and its copying does nothing unless that flag is set. Screens
 * that hand the focus on ask the page where it is while they are built, so they must be built
 * before the page is told to redraw.
 */
#include "window/web/web_tabs.h"

#include "words/captions.h"
#include "words/explain/copy_failure.h"
#include "words/quiz/quiz_sheet.h"
#include "window/web/json_writer.h"
#include "window/web/page_tell.h"
#include "window/web/screen_json.h"
#include "window/web/tab_answers.h"
#include "window/web/walk_json.h"

#include <string>
#include <utility>

namespace {

// Ties a name the view sends to the key the tab acts on. It is a template so that one lookup
// serves the practice and the quiz, whose keys are different types.
template <class Key> struct NamedKey {
    std::u16string_view name;
    Key key;
};

// The buttons' names in the views.
constexpr NamedKey<PracticeKey> practiceButtons[] = {
    {u"output", PracticeKey::Output},     {u"push", PracticeKey::Push},       {u"pop", PracticeKey::Pop},
    {u"discard", PracticeKey::Discard},   {u"undo", PracticeKey::Undo},       {u"newProblem", PracticeKey::NewProblem},
    {u"textbook", PracticeKey::Textbook}, {u"program", PracticeKey::Program}, {u"readBack", PracticeKey::ReadBack},
};
constexpr NamedKey<QuizKey> quizButtons[] = {
    {u"option1", QuizKey::Option1}, {u"option2", QuizKey::Option2}, {u"option3", QuizKey::Option3},
    {u"option4", QuizKey::Option4}, {u"next", QuizKey::Next},       {u"copySheet", QuizKey::CopySheet},
};

// Compares whole names exactly, capitals included, and gives None for a name that is not in the
// table, which callers take as nothing to do.
template <class Key, std::size_t N> Key keyNamed(const NamedKey<Key> (&keys)[N], std::u16string_view name)
{
    for (const NamedKey<Key> &named : keys)
        if (named.name == name)
            return named.key;
    return Key::None;
}

// What a view is told as it gives way: its screen alone.
template <class Control> std::string leftScreen(const Screen<Control> &screen)
{
    JsonWriter json;
    json.beginObject();
    json.key("screen");
    writeScreen(json, screen);
    json.endObject();
    // The move is needed for the string to be handed over: out is a member of a local, and
    // returning it plainly would copy it.
    return std::move(json.out);
}

// The digits are plain ASCII, so widening each character is enough: 42 becomes the two characters
// "42" that chooseSet takes, as if they had been typed.
std::u16string decimal(std::uint32_t number)
{
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

} // namespace

void WebWalk::enter(std::u16string_view text)
{
    // The tab is brought up before its content is sent, and open is set before the page is told,
    // so a request that follows finds the walk open.
    frame.showBeside();
    open = true;
    tellPage(LearningTabId::Walk, "enter", opened(text));
}

void WebWalk::leave()
{
    // The play stops first, so the walk does not go on behind another tab. The walk's steps stay
    // in memory, but with open cleared followMove sends the closed screen and the copies do
    // nothing.
    cursor.pause();
    open = false;
    JsonWriter json;
    json.beginObject();
    json.key("screen");
    writeWalkScreen(json, closedWalkScreen());
    json.endObject();
    tellPage(LearningTabId::Walk, "leave", json.out);
}

// A new text restarts the walk at step 1 but neither shows the tab nor changes open.
void WebWalk::converted(std::u16string_view text)
{
    tellPage(LearningTabId::Walk, "converted", opened(text));
}

std::string WebWalk::opened(std::u16string_view text)
{
    // The order counts: the cursor takes its range from the new walk, and screenAt below reads
    // both. A cursor left from a longer text could point past the last step of this one.
    walk.emplace(text);
    cursor = WalkCursor(walk->stepCount());
    const WalkStep first = walk->step(1);
    JsonWriter json;
    json.beginObject();
    json.key("walk");
    writeWalkOpened(json, *walk);
    json.key("step");
    writeWalkStep(json, first, walk->timelineText(1));
    json.key("screen");
    writeWalkScreen(json, screenAt(&first));
    json.endObject();
    return std::move(json.out);
}

// A null step means the walk is closed. With a step given, walk must hold a value, as it is
// dereferenced unchecked. The page is asked about the focus twice, for the walk's own controls and
// for the stage's.
WalkScreen WebWalk::screenAt(const WalkStep *step) const
{
    if (!step)
        return closedWalkScreen();
    return walkScreen(
        *walk, *step, cursor.playing(),
        {pageFocus<WalkScreenControl>(LearningTabId::Walk, 0), pageFocus<StepStageControl>(LearningTabId::Walk, 1)});
}

void WebWalk::followMove(bool moved)
{
    // The step is looked up after the cursor has moved. Whether it moved decides only if the step
    // is sent again; the screen is sent each time, as a pause changes the buttons and not the
    // step.
    const std::optional<WalkStep> step =
        walk && open ? std::optional<WalkStep>(walk->step(cursor.current())) : std::nullopt;
    JsonWriter json;
    json.beginObject();
    json.key("step");
    if (moved && step)
        writeWalkStep(json, *step, walk->timelineText(step->number));
    else
        json.null();
    json.key("screen");
    writeWalkScreen(json, screenAt(step ? &*step : nullptr));
    json.endObject();
    tellPage(LearningTabId::Walk, "followMove", json.out);
}

void WebWalk::ask(std::u16string_view name, double number)
{
    if (name == u"previous") {
        move(WalkMove::Previous);
    } else if (name == u"play") {
        if (!cursor.playing()) {
            followMove(cursor.play());
            return;
        }
        cursor.pause();
        // Pausing stays on the same step, so the view gets a null step and just the new screen.
        followMove(false);
    } else if (name == u"beat") {
        followMove(cursor.beat());
    } else if (name == u"step") {
        // The same reading of a script number as stepNumber in the walk's bindings: below 1 is the
        // first step, and 3.9 is step 3.
        moveTo(number < 1 ? 1 : static_cast<std::size_t>(number));
    } else if (name == u"copyPicture") {
        copyPicture();
    } else if (name == u"copiedPicture") {
        sayCopy(std::nullopt);
    } else if (name == u"copyRefused") {
        sayCopy(CopyFailure::BrowserRefused);
    }
}

// The picture at twice the walk's default size; the view draws it and
// starts the clipboard's write within the click or the key that asked.
void WebWalk::copyPicture()
{
    if (!walk || !open)
        return;
    const WalkStep step = walk->step(cursor.current());
    const WalkScreen screen = walkScreen(*walk, step, cursor.playing());
    JsonWriter json;
    // Drawn from a screen built without the page's focus, unlike the one from screenAt. The stage
    // is taken as present because the walk is open.
    writeStepPicture(json, stepPicture(*screen.stage, step, pictureDotsPerInch));
    tellPage(LearningTabId::Walk, "copyPicture", json.out);
}

void WebWalk::sayCopy(std::optional<CopyFailure> failure)
{
    // The clipboard's outcome comes back in a later request, by when the walk may have been left;
    // it is then dropped.
    if (!walk || !open)
        return;
    const WalkStep step = walk->step(cursor.current());
    WalkScreen screen = screenAt(&step);
    sayPictureCopy(screen, failure);
    JsonWriter json;
    json.beginObject();
    json.key("screen");
    writeWalkScreen(json, screen);
    json.endObject();
    tellPage(LearningTabId::Walk, "said", json.out);
}

void WebPractice::enter(std::u16string_view text)
{
    frame.showBeside();
    tellPage(LearningTabId::Practice, "enter", answer(practice.start(text), PracticeEvent::Opened));
}

void WebPractice::leave()
{
    tellPage(LearningTabId::Practice, "leave", leftScreen(practiceLeftScreen()));
}

void WebPractice::converted(std::u16string_view text)
{
    tellPage(LearningTabId::Practice, "converted", answer(practice.start(text), PracticeEvent::Started));
}

std::string_view WebPractice::answer(const PracticeShown &shown, PracticeEvent event) const
{
    // The view returned owns no text, so callers pass it straight on to tellPage and do not keep
    // it.
    return practiceAnswer(shown,
                          practiceScreen(shown, pageFocus<PracticeScreenControl>(LearningTabId::Practice), event));
}

void WebPractice::ask(std::u16string_view name, double)
{
    // The number is ignored, and a name outside the table does nothing.
    if (const PracticeKey key = keyNamed(practiceButtons, name); key != PracticeKey::None)
        route(key);
}

void WebPractice::show(const PracticeShown &shown)
{
    tellPage(LearningTabId::Practice, "draw", answer(shown, PracticeEvent::Answered));
}

void WebPractice::focusResult()
{
    tellPage(LearningTabId::Practice, "focusResult");
}

void WebQuiz::enter(std::u16string_view text)
{
    // Reading the linked set also clears it, so a link works once: after linkSet(7) the next
    // opening chooses set 7, and the one after that goes the usual way through QuizTab::enter.
    // That path is skipped for a link, so present has to be called here.
    if (const std::uint32_t set = std::exchange(linked, 0)) {
        present();
        display(quiz.chooseSet(decimal(set)), QuizEvent::SetChosen);
    } else {
        QuizTab::enter(text);
    }
    // On a phone the question and the options together, from the window's
    // top.
    tellPage(std::nullopt, "bringIntoView");
}

void WebQuiz::leave()
{
    tellPage(LearningTabId::Quiz, "leave", leftScreen(quizLeftScreen()));
    // Lifts the veil, so the output is not left covered once the quiz has given way.
    frame.veilOutput(false);
}

void WebQuiz::keptOpen()
{
    QuizTab::keptOpen();
    tellPage(std::nullopt, "bringIntoView");
}

void WebQuiz::ask(std::u16string_view name, double)
{
    // Outcomes of a copy are told apart from buttons by name: "copySheet" asks for the copy,
    // "copiedSheet" reports it done.
    if (name == u"copiedResult") {
        display(quiz.saying(captions::copiedResult));
    } else if (name == u"copiedSheet") {
        display(quiz.saying(captions::copiedSheet));
    } else if (name == u"copiedLink") {
        display(quiz.saying(captions::copiedLink));
    } else if (name == u"copyRefused") {
        const CopyFailureNotice notice = copyFailureNotice(CopyFailure::BrowserRefused);
        // The note shows the message and the reason on two lines, while the announcement is passed
        // separately in its own wording.
        display(quiz.saying(notice.message + u"\n" + notice.reason.plainText, notice.announcement));
    } else if (const QuizKey key = keyNamed(quizButtons, name); key != QuizKey::None) {
        route(key);
    }
}

void WebQuiz::present()
{
    frame.showBeside();
    tellPage(LearningTabId::Quiz, "present");
}

void WebQuiz::paint(const QuizScreen &screen)
{
    tellPage(LearningTabId::Quiz, "draw", quizAnswer(quiz.shown(), screen));
}

void WebQuiz::say(std::u16string_view announcement)
{
    JsonWriter json;
    // The payload is a bare JSON string here, not an object with a screen, so nothing is redrawn
    // from it.
    json.value(announcement);
    tellPage(LearningTabId::Quiz, "say", json.out);
}

void WebQuiz::copySheet()
{
    // The sheet goes in two forms, plain text with LF line ends and HTML. The HTML is already
    // narrow text and so is written with utf8.
    const QuizSheet sheet = quizSheet(quiz, LineEnd::Lf);
    JsonWriter json;
    json.beginObject();
    json.key("plainText").value(sheet.plainText);
    json.key("html").utf8(sheet.html);
    json.endObject();
    tellPage(LearningTabId::Quiz, "copySheet", json.out);
}

std::optional<QuizScreenControl> WebQuiz::focusedControl() const
{
    return pageFocus<QuizScreenControl>(LearningTabId::Quiz);
}
