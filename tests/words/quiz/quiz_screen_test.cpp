// What every window shows of the quiz after each event of a run: which
// controls show, their texts, the options' marks and where the focus goes,
// for a set answered right and wrong, skipped, left and resumed, its box
// asked for and typed in, a refused number, a chosen set and its end.

#include "words/quiz/quiz_screen.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using C = QuizScreenControl;
using M = ControlMark;

// One option's mark by the question's right option: the right answer, the
// learner's choice of it, or the learner's wrong choice.
enum class Marked { None, Right, RightChosen, RightAndWrongChosen };

struct Step {
    const char *event;
    std::function<QuizShown(QuizSession &)> act;
    QuizEvent kind;
    std::optional<C> focused; // where the focus was
    Marked marks;
    std::optional<C> focus;     // where it goes
    std::set<C> hidden{};       // every other control shows
    std::set<C> keepsText{};    // no text given: the control keeps what it holds
    std::u16string setBox = {}; // where given
};

std::u16string text(const QuizScreen &screen, C c)
{
    return screen[c].text.value_or(u"(kept)");
}

std::size_t wrongOf(const QuizSession &s)
{
    return s.question()->right == 0 ? 1 : 0;
}

// Every question answered, up to the 下一题 that ends the set.
QuizShown answerAll(QuizSession &s)
{
    QuizShown last = s.shown();
    while (!last.finished) {
        s.choose(s.question()->right);
        last = s.next();
    }
    return last;
}

TEST(QuizScreen, FollowsARunThroughEachEvent)
{
    using E = QuizEvent;
    const auto four = std::set<C>{C::Option1, C::Option2, C::Option3, C::Option4};
    const Step steps[] = {
        {"presented on a new set",
         [](QuizSession &s) { return s.start(u"a-b+c", 42); },
         E::Presented,
         std::nullopt,
         Marked::None,
         C::Option1,
         {},
         {},
         u"42"},
        {"the right option chosen",
         [](QuizSession &s) { return s.choose(s.question()->right); },
         E::Shown,
         C::Option1,
         Marked::RightChosen,
         std::nullopt,
         {},
         {},
         u"42"},
        {"the next question", [](QuizSession &s) { return s.next(); }, E::Next, C::Option1, Marked::None, std::nullopt},
        {"a wrong option chosen", [](QuizSession &s) { return s.choose(wrongOf(s)); }, E::Shown, C::Option2,
         Marked::RightAndWrongChosen, std::nullopt},
        {"the next question", [](QuizSession &s) { return s.next(); }, E::Next, C::Next, Marked::None, std::nullopt},
        {"skipped: its answer shown", [](QuizSession &s) { return s.next(); }, E::Next, C::Next, Marked::Right,
         std::nullopt},
        {"resumed after another tab, as it was left",
         [](QuizSession &s) { return s.resume(u"x*y"); },
         E::Presented,
         std::nullopt,
         Marked::Right,
         C::Option1,
         {},
         {},
         u"42"},
        {"G: the box, its number kept to be selected",
         [](QuizSession &s) { return s.shown(); },
         E::SetBoxAsked,
         C::Option1,
         Marked::Right,
         C::SetBox,
         {},
         {C::SetBox}},
        {"the question's text converted while the learner types in the box",
         [](QuizSession &s) { return s.converted(s.question()->text); },
         E::Shown,
         C::SetBox,
         Marked::Right,
         std::nullopt,
         {},
         {C::SetBox}},
        {"a refused number: the box again, with the set's",
         [](QuizSession &s) { return s.chooseSet(u"12a"); },
         E::SetChosen,
         C::SetBox,
         Marked::Right,
         C::SetBox,
         {},
         {},
         u"42"},
        {"a set chosen by its number",
         [](QuizSession &s) { return s.chooseSet(u"7"); },
         E::SetChosen,
         C::SetBox,
         Marked::None,
         C::Option1,
         {},
         {},
         u"7"},
        {"the set's end, the focus on an option",
         answerAll,
         E::Next,
         C::Option3,
         Marked::None,
         C::Next,
         four,
         {},
         u"7"},
        {"a copy said at the set's end, the focus on 复制成绩", [](QuizSession &s) { return s.saying(u"成绩已复制"); },
         E::Shown, C::CopyResult, Marked::None, std::nullopt, four},
    };
    QuizSession session(1);
    for (const Step &step : steps) {
        SCOPED_TRACE(step.event);
        const QuizShown shown = step.act(session);
        const QuizScreen screen = quizScreen(shown, step.kind, step.focused);
        for (std::size_t i = 0; i < QuizScreen::size; ++i) {
            const auto c = static_cast<C>(i);
            EXPECT_EQ(screen[c].shown, !step.hidden.contains(c)) << i;
            EXPECT_TRUE(screen[c].enabled) << i;
            EXPECT_EQ(screen[c].text.has_value(), !step.keepsText.contains(c)) << i;
        }
        EXPECT_EQ(screen.focus, step.focus);
        if (!step.setBox.empty()) {
            EXPECT_EQ(text(screen, C::SetBox), step.setBox);
        }
        EXPECT_EQ(text(screen, C::SetCaption), u"题组");
        EXPECT_EQ(text(screen, C::Question), shown.finished ? u"" : shown.question);
        EXPECT_EQ(text(screen, C::Note), shown.note);
        EXPECT_EQ(text(screen, C::Position), shown.position);
        EXPECT_EQ(text(screen, C::Next), u"下一题");
        EXPECT_EQ(text(screen, C::CopyResult), u"复制成绩");
        EXPECT_EQ(text(screen, C::CopySheet), u"复制试卷");
        EXPECT_EQ(screen.announcement, step.kind == E::SetBoxAsked ? u"" : shown.announcement);
        if (shown.finished)
            continue;
        const std::size_t right = session.question()->right;
        for (std::size_t i = 0; i < quizOptionCount; ++i) {
            SCOPED_TRACE(i);
            const C option = quizOptionControl(i);
            M mark = M::None;
            if (i == right && step.marks != Marked::None)
                mark = step.marks == Marked::RightChosen ? M::Chosen : M::Right;
            if (i != right && step.marks == Marked::RightAndWrongChosen && i == wrongOf(session))
                mark = M::ChosenWrong;
            EXPECT_EQ(screen[option].mark, mark);
            // The mark said in words too, after the option's letter.
            const std::u16string said = text(screen, option);
            EXPECT_TRUE(said.starts_with(std::u16string(1, optionLetter(i)) + u". ")) << toUtf8(said);
            EXPECT_EQ(said.ends_with(u"（正确答案）"), mark == M::Right || mark == M::Chosen) << toUtf8(said);
            EXPECT_EQ(said.ends_with(u"（你选的）"), mark == M::ChosenWrong) << toUtf8(said);
        }
    }
}

// Where the module cannot say where the focus is, the event that ends the
// set hands it on; a window that can say keeps it where it is unless an
// option held it.
TEST(QuizScreen, TheSetsEndHandsTheFocusOnFromTheOptionsOnly)
{
    struct Case {
        const char *focus;
        std::optional<C> focused;
        std::optional<C> goesTo;
    };
    for (const Case &c : {Case{"unknown", std::nullopt, C::Next}, Case{"on an option", C::Option4, C::Next},
                          Case{"on 下一题", C::Next, C::Next}, Case{"on 复制成绩", C::CopyResult, std::nullopt}}) {
        SCOPED_TRACE(c.focus);
        QuizSession session(5);
        session.start(u"", 11);
        const QuizScreen end = quizScreen(answerAll(session), QuizEvent::Next, c.focused);
        EXPECT_FALSE(end[C::Option1].shown);
        EXPECT_EQ(end.focus, c.focused == C::Next ? std::nullopt : c.goesTo);
    }
}

TEST(QuizScreen, LeftItHidesAllButThePosition)
{
    const QuizScreen left = quizLeftScreen();
    for (std::size_t i = 0; i < QuizScreen::size; ++i)
        EXPECT_EQ(left.controls[i].shown, static_cast<C>(i) == C::Position) << i;
    EXPECT_FALSE(left[C::Position].text) << "the position keeps what the next tab writes";
    EXPECT_FALSE(left.focus);
}

} // namespace
