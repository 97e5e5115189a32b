// Reading back in the practice: the method's form of the text read back
// step by step, its keys, the text converted meanwhile, what cannot be read
// back, and the problems made up for it.

#include "engine/convert.h"
#include "engine/textbook.h"
#include "words/practice/practice_session.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

PracticeShown answered(PracticeSession &session, PracticeKey key)
{
    const std::optional<PracticeShown> shown = session.answer(key);
    EXPECT_TRUE(shown) << static_cast<int>(key);
    return shown.value_or(PracticeShown{});
}

TEST(ReadingSession, ReadsTheFormBackStepByStepAndGoesBackToConverting)
{
    PracticeSession session(1);
    session.start(u"9-3+2");
    for (int step = 0; step < 6; ++step)
        session.next(); // the textbook's conversion practised to its end
    PracticeShown shown = answered(session, PracticeKey::ReadBack);
    EXPECT_TRUE(shown.reading);
    EXPECT_TRUE(shown.acting);
    EXPECT_EQ(shown.heading, u"读回 93-2+（教科书算法的后缀式）");
    // The form on the text's row, the learner's column under it.
    EXPECT_EQ(shown.text.read, u"9");
    EXPECT_EQ(shown.text.after, u"3-2+");
    EXPECT_EQ(shown.learner.form.read, u"");
    EXPECT_EQ(shown.position, u"读回 第 1 / 5 步");
    EXPECT_EQ(shown.learner.row.action, u"第 1 步：读入 9，入栈，还是写出值？");
    EXPECT_EQ(shown.announcement,
              u"练习，读回 93-2+（教科书算法的后缀式）。第 1 步：读入 9，运算数栈为空，入栈，还是写出值？");

    // The conversion's actions do nothing while reading back.
    for (const PracticeKey key : {PracticeKey::Output, PracticeKey::Pop, PracticeKey::Discard, PracticeKey::Undo,
                                  PracticeKey::Next, PracticeKey::Result})
        EXPECT_FALSE(session.answer(key)) << static_cast<int>(key);

    EXPECT_EQ(answered(session, PracticeKey::Push).note, u"对");
    shown = answered(session, PracticeKey::Push);
    EXPECT_EQ(shown.learner.stack.boxes, (std::vector<std::u16string>{u"9", u"3"}));
    EXPECT_EQ(shown.announcement, u"第 2 步对。第 3 步：读入 -，运算数栈 2 项，栈顶 3，其下 9。入栈，还是写出值？");

    // 3-9 for 9-3: the operands swapped, and the stack set right.
    shown = *session.enter(u"-6");
    EXPECT_EQ(shown.note, u"不对：操作数顺序反了，先弹出的 3 是右操作数。应为：读入 -：弹出 9 和 3，压入 9-3，值为 6");
    EXPECT_EQ(shown.learner.stack.boxes, std::vector<std::u16string>{u"9-3 = 6"});
    EXPECT_TRUE(shown.announcement.starts_with(u"第 3 步不对：")) << toUtf8(shown.announcement);
    EXPECT_TRUE(shown.announcement.ends_with(u"第 4 步：读入 2，运算数栈 1 项，栈顶 9-3 = 6。入栈，还是写出值？"))
        << toUtf8(shown.announcement);

    answered(session, PracticeKey::Push);
    shown = *session.enter(u"8");
    EXPECT_FALSE(shown.acting);
    // The last step's grade, then the summary, each wrong step named by its
    // mistake.
    EXPECT_EQ(shown.note, u"对\n读回完成：对 4 / 5 步；教科书算法 9-3+2，值为 8；第 3 步（操作数顺序反了）：读入 "
                          u"-：弹出 9 和 3，压入 9-3，值为 6");
    EXPECT_EQ(shown.learner.output, u"教科书算法 9-3+2，值为 8");
    // Read, the form is left to the heading: no copy of it on the text's
    // row.
    EXPECT_EQ(shown.text.before + shown.text.read + shown.text.after, u"");
    EXPECT_TRUE(shown.announcement.starts_with(u"第 5 步对。读回完成：对 4 / 5 步。")) << toUtf8(shown.announcement);
    EXPECT_FALSE(session.enter(u"8")) << "nothing left to grade";

    // J and B go back to converting, by that method.
    shown = answered(session, PracticeKey::Program);
    EXPECT_FALSE(shown.reading);
    EXPECT_EQ(shown.heading, u"练习：本程序");
    EXPECT_EQ(shown.text.read, u"9");
}

TEST(ReadingSession, ARefusedEntryIsKeptAndIsNoStep)
{
    PracticeSession session(1);
    session.start(u"a*b");
    session.readBack();
    answered(session, PracticeKey::Push);
    answered(session, PracticeKey::Push);
    PracticeShown shown = *session.enter(u"a*");
    EXPECT_TRUE(shown.entryKept);
    EXPECT_EQ(shown.note, u"这一步要写出一个表达式");
    EXPECT_EQ(shown.announcement, shown.note);
    EXPECT_EQ(shown.position, u"读回 第 3 / 3 步");
    shown = *session.enter(u"a × b");
    EXPECT_FALSE(shown.entryKept);
    EXPECT_TRUE(shown.note.starts_with(u"对\n读回完成：对 3 / 3 步")) << toUtf8(shown.note);
}

// Text typed at an operand is no step: the box is emptied and the focus
// goes to 入栈, so that R then takes the step.
TEST(ReadingSession, AnEntryAtAnOperandAsksForPush)
{
    PracticeSession session(1);
    session.start(u"a*b");
    session.readBack();
    const PracticeShown shown = *session.enter(u"a");
    EXPECT_FALSE(shown.entryKept);
    EXPECT_TRUE(shown.acting);
    EXPECT_EQ(shown.note, u"这一步要按入栈（R）");
    EXPECT_EQ(shown.announcement, shown.note);
    EXPECT_EQ(shown.position, u"读回 第 1 / 3 步");
    EXPECT_EQ(practiceFocusAfter(shown, PracticeControl::ReadingEntry), PracticeControl::ReadPush);
    EXPECT_EQ(answered(session, PracticeKey::Push).note, u"对");
}

// The last step's grade, whichever it is, is shown above the summary and
// heard before it.
TEST(ReadingSession, TheLastStepsGradeStandsAboveTheSummary)
{
    const struct {
        const char *name;
        std::u16string text, last, grade, wrongLine;
    } cases[] = {
        {"a pair of parentheses left out", u"a-b+c", u"a-b+c",
         u"不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)",
         u"第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)"},
        {"more parentheses than needed", u"a-b+c", u"(a-(b+c))", u"对（括号可以更少：a-(b+c)）", u""},
        {"operands swapped", u"9-3+2", u"-4",
         u"不对：操作数顺序反了，先弹出的 3+2 是右操作数。应为：读入 -：弹出 9 "
         u"和 3+2，压入 9-(3+2)，值为 4",
         u"第 5 步（操作数顺序反了）：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PracticeSession session(1);
        session.start(c.text);
        session.readBack(); // this program's form, none practised to its end
        for (int i = 0; i < 3; ++i)
            answered(session, PracticeKey::Push);
        session.enter(c.text == u"a-b+c" ? u"b+c" : u"5");
        const PracticeShown shown = *session.enter(c.last);
        const std::u16string count = c.wrongLine.empty() ? u"读回完成：对 5 / 5 步" : u"读回完成：对 4 / 5 步";
        EXPECT_TRUE(shown.note.starts_with(c.grade + u"\n" + count)) << toUtf8(shown.note);
        EXPECT_TRUE(shown.note.ends_with(c.wrongLine)) << toUtf8(shown.note);
        EXPECT_TRUE(shown.announcement.starts_with(u"第 5 步" + c.grade + u"。" + count + u"。"))
            << toUtf8(shown.announcement);
        EXPECT_TRUE(shown.announcement.ends_with(c.wrongLine)) << toUtf8(shown.announcement);
    }
}

// D reads the form of the conversion last practised to its end on the
// text, else the one TH shows; the heading says which.
TEST(ReadingSession, ReadsTheFormLastPractisedToItsEnd)
{
    static constexpr auto finish = [](PracticeSession &session) {
        while (session.shown().acting)
            session.next();
    };
    const struct {
        const char *name;
        void (*before)(PracticeSession &);
        std::u16string heading;
    } cases[] = {
        {"nothing practised", [](PracticeSession &) {}, u"读回 932+-（本程序的后缀式）"},
        {"the textbook's begun, not finished", [](PracticeSession &s) { s.next(); }, u"读回 932+-（本程序的后缀式）"},
        {"the textbook's finished", [](PracticeSession &s) { finish(s); }, u"读回 93-2+（教科书算法的后缀式）"},
        {"the textbook's finished, then this program's begun",
         [](PracticeSession &s) {
             finish(s);
             s.choose(PracticeMethod::Program);
             s.next();
         },
         u"读回 93-2+（教科书算法的后缀式）"},
        {"this program's finished after the textbook's",
         [](PracticeSession &s) {
             finish(s);
             s.choose(PracticeMethod::Program);
             finish(s);
         },
         u"读回 932+-（本程序的后缀式）"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PracticeSession session(1);
        session.start(u"9-3+2");
        c.before(session);
        EXPECT_EQ(answered(session, PracticeKey::ReadBack).heading, c.heading);
    }
    // Another text forgets what was finished on the one before.
    PracticeSession session(1);
    session.start(u"9-3+2");
    finish(session);
    session.start(u"1-2+3");
    EXPECT_EQ(answered(session, PracticeKey::ReadBack).heading, u"读回 123+-（本程序的后缀式）");
}

TEST(ReadingSession, ATextConvertedMeanwhileIsReadBackByItsOwnForm)
{
    PracticeSession session(1);
    session.start(u"x");
    session.choose(PracticeMethod::Program);
    session.readBack();
    PracticeShown shown = session.start(u"a-b+c");
    EXPECT_TRUE(shown.reading);
    EXPECT_EQ(shown.heading, u"读回 abc+-（本程序的后缀式）");

    // A form that leaves two entries cannot be practised; the reading waits
    // for a text that can.
    shown = session.start(u"a+(b)");
    EXPECT_TRUE(shown.reading);
    EXPECT_FALSE(shown.acting);
    EXPECT_TRUE(shown.note.starts_with(u"不能读回练习：本程序")) << toUtf8(shown.note);
    EXPECT_EQ(shown.announcement, u"练习，" + shown.heading + u"。" + shown.note);
    // So does a text that cannot be converted, in the conversion's words.
    shown = session.start(u"a+");
    EXPECT_TRUE(shown.note.starts_with(u"不能读回练习：")) << toUtf8(shown.note);
    EXPECT_EQ(session.start(u"a%b").text.read, u"a");
}

// A made-up problem's form whole, in the heading and on the text's row at
// any step; a longer form, from the learner's own text, cut as the walk
// cuts it.
TEST(ReadingSession, AFormIsShownWholeUpToAMadeUpProblemsLength)
{
    const struct {
        const char *name;
        std::u16string text;
        std::size_t step; // the step the text's row is looked at, from 1
        std::u16string heading, before, read, after;
    } cases[] = {
        {"a longest problem's form, at its first step", u"a+b-c*d/e+f-g*h/i+j-k*l+m", 1,
         u"读回 ab+cd*e/-f+gh*i/-j+kl*-m+（教科书算法的后缀式）", u"", u"a", u"b+cd*e/-f+gh*i/-j+kl*-m+"},
        {"a longest problem's form, at its last step", u"a+b-c*d/e+f-g*h/i+j-k*l+m", 25,
         u"读回 ab+cd*e/-f+gh*i/-j+kl*-m+（教科书算法的后缀式）", u"ab+cd*e/-f+gh*i/-j+kl*-m", u"+", u""},
        {"a made-up problem's form with parentheses", u"1-2+3-4+5*6/(7-8)%9-1+2*3", 12,
         u"读回 12-3+4-56*78-/9%+1-23*+（教科书算法的后缀式）", u"12-3+4-56*7", u"8", u"-/9%+1-23*+"},
        {"a longer form, cut", u"a+b-c*d/e+f-g*h/i+j-k*l+m-n", 14, u"读回 …/-j+kl*-m+n-（教科书算法的后缀式）",
         u"…*e/-f+gh", u"*", u"i/-j+kl*…"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PracticeSession session(1);
        session.start(c.text);
        // The textbook's conversion practised to its end: D reads its form.
        while (session.shown().acting)
            session.next();
        PracticeShown shown = answered(session, PracticeKey::ReadBack);
        EXPECT_EQ(shown.heading, c.heading);
        // Each operand pushed, each operator's entry wrong: graded, and the
        // next step shown.
        const std::u16string form = textbookInfix(c.text).output;
        for (std::size_t step = 1; step < c.step; ++step)
            shown = std::u16string_view(u"+-*/%").find(form[step - 1]) == std::u16string_view::npos
                        ? answered(session, PracticeKey::Push)
                        : session.enter(u"0").value_or(PracticeShown{});
        EXPECT_EQ(shown.text.before, c.before);
        EXPECT_EQ(shown.text.read, c.read);
        EXPECT_EQ(shown.text.after, c.after);
    }
}

TEST(ReadingSession, AFormThatCannotBeReadBackChangesNothing)
{
    const struct {
        std::u16string text;
        PracticeMethod method;
    } cases[] = {
        {u"a+(b)", PracticeMethod::Program},    // ab: two entries left
        {u"8/(3-3)", PracticeMethod::Textbook}, // a division by zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        PracticeSession session(1);
        session.start(c.text);
        session.choose(c.method);
        answered(session, PracticeKey::Output);
        const PracticeShown shown = answered(session, PracticeKey::ReadBack);
        EXPECT_FALSE(session.readingBack());
        EXPECT_FALSE(shown.reading);
        EXPECT_TRUE(shown.acting);
        EXPECT_TRUE(shown.note.starts_with(readingPracticeRefusal)) << toUtf8(shown.note);
        EXPECT_EQ(shown.learner.output, u"输出：" + c.text.substr(0, 1));
        EXPECT_FALSE(session.practice()->finished());
    }
    // With no text there is nothing to keep: the reading waits for one.
    PracticeSession empty(1);
    empty.start(u"");
    EXPECT_TRUE(answered(empty, PracticeKey::ReadBack).reading);
}

TEST(ReadingSession, AConversionsEndSaysThatDReadsItsFormBack)
{
    PracticeSession session(1);
    session.start(u"a");
    session.next();
    EXPECT_TRUE(session.next().note.ends_with(u"。按 D 读回刚得到的后缀式"));
    EXPECT_TRUE(session.shown().announcement.ends_with(u"。按 D 读回刚得到的后缀式"));
    // Not where the form cannot be read back.
    session.choose(PracticeMethod::Program);
    session.start(u"a+(b)");
    for (int step = 0; step < 6; ++step)
        session.next();
    EXPECT_TRUE(session.practice()->finished());
    EXPECT_EQ(session.shown().note.find(u"按 D"), std::u16string::npos);
}

TEST(ReadingSession, ProblemsToReadBackKeepTheirPromises)
{
    ProblemSource problems(20261231);
    constexpr int count = 1000;
    int digits = 0, parting = 0;
    for (int i = 0; i < count; ++i) {
        const std::u16string text = problems.nextToReadBack();
        SCOPED_TRACE(toUtf8(text));
        EXPECT_GE(text.size(), shortestProblem);
        EXPECT_LE(text.size(), longestProblem);
        const std::u16string ours = convertInfix(text).output;
        const std::u16string theirs = textbookInfix(text).output;
        EXPECT_FALSE(ReadingPractice::refusal(u"本程序", ours));
        EXPECT_FALSE(ReadingPractice::refusal(u"教科书算法", theirs));
        digits += text.find_first_of(u"123456789") != std::u16string::npos;
        parting += ours != theirs;
        problems.recordRightSteps(i % 2 == 0 ? text.size() : 0);
    }
    EXPECT_GE(digits * 2, count);
    EXPECT_GE(parting * 5, count * 4);
    // A session reading back asks for these.
    PracticeSession session(5);
    session.start(u"");
    session.readBack();
    const std::u16string problem = session.newProblem();
    EXPECT_TRUE(session.start(problem).acting) << toUtf8(problem);
}

// Where the focus goes once a step is drawn, from each kind of control.
TEST(ReadingSession, TheFocusLeavesAControlAboutToHideAndAGradeReturnsItToPush)
{
    PracticeShown converting, reading, kept, ended;
    converting.acting = true;
    reading.acting = reading.reading = true;
    kept = reading;
    kept.entryKept = true;
    ended.reading = true;
    using C = PracticeControl;
    const struct {
        const char *name;
        const PracticeShown &shown;
        C on, to;
    } cases[] = {
        {"a conversion's action stays", converting, C::ConversionAction, C::Other},
        {"D from a conversion's action", reading, C::ConversionAction, C::ReadPush},
        {"J from the box", converting, C::ReadingEntry, C::ConversionAction},
        {"a grade from the box", reading, C::ReadingEntry, C::ReadPush},
        {"a grade by R stays", reading, C::ReadPush, C::Other},
        {"a refused entry stays in the box", kept, C::ReadingEntry, C::Other},
        {"the end, from the box", ended, C::ReadingEntry, C::NewProblem},
        {"a control that never hides", ended, C::Other, C::Other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(practiceFocusAfter(c.shown, c.on), c.to) << c.name;
}

} // namespace
