// What every window shows of the practice's controls after each event of a
// conversion practised and of a form read back: which show, checked or
// disabled, their texts, and where the focus goes.

#include "words/practice/practice_screen.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace {

using C = PracticeScreenControl;

// The controls shown, in their order: * checked, ! disabled.
std::string shownControls(const PracticeScreen &screen)
{
    // The names are looked up by position, names[i] for controls[i], so their order has to follow
    // that of the controls array. The assertion below compares the number of names only; a control
    // added or moved needs its name put in the same place here.
    static constexpr const char *names[] = {
        "choices", "textbook", "program", "reading",        "actions",        "output",   "push",          "pop",
        "discard", "undo",     "new",     "heading",        "readingActions", "readPush", "resultCaption", "result",
        "compute", "next",     "column",  "textbookColumn", "note",           "position"};
    static_assert(std::size(names) == PracticeScreen::size);
    std::string shown;
    for (std::size_t i = 0; i < PracticeScreen::size; ++i) {
        const ControlState &c = screen.controls[i];
        if (!c.shown)
            continue;
        // A space goes before a name only once something is written, so the expected strings have
        // none at either end. A control checked and enabled reads "textbook*", one unchecked and
        // disabled "next!".
        shown += (shown.empty() ? "" : " ") + std::string(names[i]) + (c.checked ? "*" : "") + (c.enabled ? "" : "!");
    }
    return shown;
}

std::string textOf(const PracticeScreen &screen, C control)
{
    // A control without a text and one with an empty text are different answers: the first reads
    // "(kept)", the second "". The row with "a+" relies on it to show that what was typed is not
    // cleared.
    const std::optional<std::u16string> &text = screen[control].text;
    return text ? toUtf8(*text) : "(kept)";
}

constexpr const char *converting = "choices textbook* program reading actions output push pop discard undo new next "
                                   "column note position";
constexpr const char *converted = "choices textbook* program reading new next! column textbookColumn note position";
constexpr const char *readingStep = "choices textbook program reading* new heading readingActions readPush "
                                    "resultCaption result compute note position";
constexpr const char *readDone = "choices textbook program reading* new heading note position";

// One row of the walk through a single session. The answer changes that session, so a row's
// expectations hold only after the rows above it have run.
struct Event {
    const char *name;
    std::function<PracticeShown(PracticeSession &)> answer;
    std::optional<C> focused; // before the event
    PracticeEvent event;
    const char *shown;
    std::optional<C> focus;
    const char *note;   // nullptr: not looked at
    const char *result; // the box's text
};

// The first step is taken before acting is looked at, so at least one next() is made. The state
// returned is the one in which acting first turns false, the end of the practice.
PracticeShown nextUntilDone(PracticeSession &session)
{
    PracticeShown shown = session.next();
    while (shown.acting)
        shown = session.next();
    return shown;
}

TEST(PracticeScreen, FollowsAConversionAndAReadingBackEventByEvent)
{
    // The whole table follows a*b: its four steps are the three characters and the end. The
    // conversion gives ab*, which is then read back in three steps, 入栈 at a, 入栈 at b and the
    // expression at *. "a" typed at the first and "a+" at the third are refused and leave the step
    // where it was, so the later rows can still finish the form.
    const Event events[] = {
        {"a new problem's practice starts at its first action", [](auto &s) { return s.start(u"a*b"); }, C::NewProblem,
         PracticeEvent::Started, converting, C::Output, "", ""},
        {"an action keeps the focus", [](auto &s) { return s.act(PracticeAction::Output); }, C::Output,
         PracticeEvent::Answered, converting, std::nullopt, "输出 a", ""},
        {"the tab opened again: its first action", [](auto &s) { return s.shown(); }, std::nullopt,
         PracticeEvent::Opened, converting, C::Output, "输出 a", ""},
        {"the end by →: 换一题, both columns", nextUntilDone, C::Next, PracticeEvent::Answered, converted,
         C::NewProblem, nullptr, ""},
        {"D from 换一题: the box shows, empty, the focus stays", [](auto &s) { return s.readBack(); }, C::NewProblem,
         PracticeEvent::Answered, readingStep, std::nullopt, nullptr, ""},
        {"an operand typed in the box: emptied, the focus to 入栈", [](auto &s) { return *s.enter(u"a"); }, C::Result,
         PracticeEvent::Answered, readingStep, C::ReadPush, "这一步要按入栈（R）", ""},
        {"入栈 at a, then at b, keeps the focus",
         [](auto &s) {
             // The first push is made for its effect on the session alone; the row looks at what
             // the second one returns.
             s.answer(PracticeKey::Push);
             return *s.answer(PracticeKey::Push);
         },
         C::ReadPush, PracticeEvent::Answered, readingStep, std::nullopt, "对", ""},
        {"a text it cannot take stays in the box with the focus", [](auto &s) { return *s.enter(u"a+"); }, C::Result,
         PracticeEvent::Answered, readingStep, std::nullopt, nullptr, "(kept)"},
        {"the form read back whole: 换一题", [](auto &s) { return *s.enter(u"a*b"); }, C::Compute,
         PracticeEvent::Answered, readDone, C::NewProblem, nullptr, ""},
        {"J: converting again, the focus where it was", [](auto &s) { return *s.answer(PracticeKey::Textbook); },
         C::TextbookChoice, PracticeEvent::Answered, converting, std::nullopt, "", ""},
    };
    PracticeSession session(1);
    for (const Event &e : events) {
        SCOPED_TRACE(e.name);
        const PracticeShown shown = e.answer(session);
        const PracticeScreen screen = practiceScreen(shown, e.focused, e.event);
        EXPECT_EQ(shownControls(screen), e.shown);
        EXPECT_EQ(screen.focus, e.focus);
        // A null note must not reach the comparison, since comparing a std::string with a null
        // const char pointer is undefined.
        if (e.note) {
            EXPECT_EQ(textOf(screen, C::Note), e.note);
        }
        EXPECT_EQ(textOf(screen, C::Result), e.result);
        EXPECT_EQ(screen[C::Position].text, shown.position);
        EXPECT_EQ(screen.announcement, shown.announcement);
    }
}

// The heading over the learner's column names the method; at the end the
// column is this program's again beside the textbook's; reading back, the
// heading over both columns names the form instead.
TEST(PracticeScreen, HeadingsNameWhatIsPractised)
{
    PracticeSession session(1);
    PracticeScreen screen = practiceScreen(session.start(u"a*b"), std::nullopt);
    EXPECT_EQ(textOf(screen, C::ProgramHeading), "练习：教科书算法");
    EXPECT_EQ(textOf(screen, C::ReadingHeading), "");
    screen = practiceScreen(nextUntilDone(session), std::nullopt);
    EXPECT_EQ(textOf(screen, C::ProgramHeading), "本程序");
    screen = practiceScreen(session.readBack(), std::nullopt);
    EXPECT_EQ(textOf(screen, C::ReadingHeading), toUtf8(session.shown().heading));
    EXPECT_TRUE(textOf(screen, C::ReadingHeading).starts_with("读回 ab*")) << textOf(screen, C::ReadingHeading);
}

TEST(PracticeScreen, ATextThatCannotBePractisedOffersOnlyANewProblem)
{
    PracticeSession session(1);
    // The textbook method, which a new session starts with, needs matched parentheses, and "("
    // here has no close. The practice never starts, so next is shown but disabled.
    const PracticeShown shown = session.start(u"a+(b");
    const PracticeScreen screen = practiceScreen(shown, C::NewProblem, PracticeEvent::Opened);
    EXPECT_EQ(shownControls(screen), "choices textbook* program reading new next! column note position");
    EXPECT_EQ(screen.focus, C::NewProblem);
    EXPECT_TRUE(textOf(screen, C::Note).starts_with("不能练习")) << textOf(screen, C::Note);
}

TEST(PracticeScreen, AnotherTabOpenedShowsNoneOfThePractices)
{
    // No session is needed for this screen. The five controls carry no "!", so they are left
    // enabled, and no focus is asked for.
    const PracticeScreen screen = practiceLeftScreen();
    EXPECT_EQ(shownControls(screen), "next column textbookColumn note position");
    EXPECT_EQ(screen.focus, std::nullopt);
}

} // namespace
