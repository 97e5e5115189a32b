// What every window shows of a practice: the learner's column as the walk
// draws a stack and an output, a restart on a new text or method, and at
// the end both methods' columns and the summary.

#include "words/practice/practice_session.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(PracticeSession, ShowsTheLearnersColumnAndRestartsOnANewTextOrMethod)
{
    PracticeSession session(1);
    PracticeShown shown = session.start(u"a-b+c");
    EXPECT_EQ(shown.method, PracticeMethod::Textbook);
    EXPECT_EQ(shown.heading, u"练习：教科书算法");
    EXPECT_TRUE(shown.acting);
    EXPECT_EQ(shown.text.read, u"a");
    EXPECT_EQ(shown.learner.stack.boxes, std::vector<std::u16string>{u"#"});
    EXPECT_EQ(shown.learner.output, u"输出：（空）");
    EXPECT_EQ(shown.position, u"练习 第 1 / 6 步");
    EXPECT_TRUE(shown.announcement.starts_with(u"练习，教科书算法。第 1 步：读入 a"));

    shown = session.act(PracticeAction::Output);
    EXPECT_EQ(shown.learner.output, u"输出：a");
    EXPECT_EQ(shown.note, u"输出 a");
    shown = session.next();
    EXPECT_EQ(shown.note, u"对");
    EXPECT_EQ(shown.text.read, u"-");

    // Another method starts the same text again from its first step.
    shown = session.choose(PracticeMethod::Program);
    EXPECT_EQ(shown.heading, u"练习：本程序");
    EXPECT_EQ(shown.text.read, u"a");
    EXPECT_EQ(shown.learner.output, u"输出：（空）");
    // And a new text too, by the method chosen last.
    shown = session.start(u"x*y");
    EXPECT_EQ(shown.method, PracticeMethod::Program);
    EXPECT_EQ(session.text(), u"x*y");
    EXPECT_EQ(shown.text.read, u"x");
}

TEST(PracticeSession, EndsWithBothColumnsAndTheSummary)
{
    PracticeSession session(1);
    session.start(u"a-b+c");
    PracticeShown shown;
    for (int step = 0; step < 6; ++step)
        shown = session.next(); // nothing done: every step set right
    EXPECT_FALSE(shown.acting);
    ASSERT_TRUE(shown.ending);
    ASSERT_TRUE(shown.ending->textbook);
    EXPECT_EQ(shown.ending->textbook->row.output, u"ab-c+");
    EXPECT_EQ(shown.ending->program.row.output, u"abc+-");
    // The last step's grade, then the summary below it.
    const std::u16string grade = u"不对：读完：全部出栈；栈应为 #，输出应为 ab-c+（这一步本程序与教科书算法不同）";
    EXPECT_TRUE(
        shown.note.starts_with(grade + u"\n练习完成：对 0 / 6 步；第 1 步，读入 a：操作数，直接输出；另有 5 步不对"))
        << toUtf8(shown.note);
    // Heard the same way, and every wrong step, the one where the methods
    // part with them.
    EXPECT_TRUE(shown.announcement.starts_with(u"第 6 步" + grade + u"。练习完成：对 0 / 6 步。第 1 步，"))
        << toUtf8(shown.announcement);
    EXPECT_NE(shown.announcement.find(u"第 4 步，读入 +：“-”出栈，“+”入栈（这一步本程序与教科书算法不同）"),
              std::u16string::npos);
}

TEST(PracticeSession, ATextThatCannotBePractisedSaysWhy)
{
    PracticeSession session(1);
    const PracticeShown shown = session.start(u"a+(b");
    EXPECT_FALSE(shown.acting);
    EXPECT_TRUE(shown.note.starts_with(u"不能练习：教科书算法括号不配对")) << toUtf8(shown.note);
    EXPECT_TRUE(session.choose(PracticeMethod::Program).acting);
}

TEST(PracticeSession, KeysAskForWhatTheButtonsShow)
{
    const struct {
        char16_t key;
        bool control;
        PracticeKey asks;
    } keys[] = {
        {u's', false, PracticeKey::Output},     {u'R', false, PracticeKey::Push},
        {u'c', false, PracticeKey::Pop},        {u'q', false, PracticeKey::Discard},
        {u'\b', false, PracticeKey::Undo},      {u'z', true, PracticeKey::Undo},
        {u'h', false, PracticeKey::NewProblem}, {u'j', false, PracticeKey::Textbook},
        {u'b', false, PracticeKey::Program},    {u'z', false, PracticeKey::Walk},
        {u'L', false, PracticeKey::Practise},   {u'd', false, PracticeKey::ReadBack},
        {u'E', false, PracticeKey::Result},     {u'x', false, PracticeKey::None},
        {u's', true, PracticeKey::None},
    };
    for (const auto &k : keys)
        EXPECT_EQ(practiceKey(k.key, k.control), k.asks) << static_cast<int>(k.key);
}

// Each window hands the session the keys that are the practice's own and
// keeps the tabs and a new problem for itself.
TEST(PracticeSession, AnswersItsOwnKeysAndLeavesTheWindowsToIt)
{
    PracticeSession session(1);
    EXPECT_FALSE(session.answer(PracticeKey::Output)) << "nothing to act on before a practice starts";
    session.start(u"a");
    for (const PracticeKey key : {PracticeKey::None, PracticeKey::Walk, PracticeKey::Practise, PracticeKey::NewProblem})
        EXPECT_FALSE(session.answer(key)) << static_cast<int>(key);
    const std::u16string done = u"练习完成：对 2 / 2 步。按 D 读回刚得到的后缀式";
    const struct {
        PracticeKey key;
        std::u16string note;
    } steps[] = {
        {PracticeKey::Push, u"入栈 a"},
        {PracticeKey::Undo, u"撤销 入栈 a"},
        {PracticeKey::Output, u"输出 a"},
        {PracticeKey::Next, u"对"},
        {PracticeKey::Next, u"对\n" + done}, // the end, nothing left to pop: its grade above the summary
        // Past the end, an action and 下一步 say that the practice is done.
        {PracticeKey::Pop, done},
        {PracticeKey::Next, done},
        {PracticeKey::Program, u""},
    };
    for (const auto &step : steps) {
        const std::optional<PracticeShown> shown = session.answer(step.key);
        ASSERT_TRUE(shown) << static_cast<int>(step.key);
        EXPECT_EQ(shown->note, step.note) << static_cast<int>(step.key);
    }
    EXPECT_EQ(session.method(), PracticeMethod::Program);
    EXPECT_EQ(session.shown().text.read, u"a");
}

TEST(PracticeSession, NewProblemsGrowWithStepsDoneRight)
{
    PracticeSession session(3);
    const std::u16string first = session.newProblem();
    EXPECT_LE(first.size(), 9u);
    session.start(first);
    EXPECT_TRUE(session.shown().acting);
}

} // namespace
