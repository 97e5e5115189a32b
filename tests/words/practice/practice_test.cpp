// The practice: each step the learner does is graded against the method's
// own trace, a wrong one is set right and explained in the step table's
// words, refused actions change nothing, and the made-up problems keep
// their promises.

#include "engine/convert.h"
#include "engine/textbook.h"
#include "tests/engine/test_support.h"
#include "tests/words/practice/step_keys.h"
#include "words/practice/practice.h"
#include "words/practice/practice_problems.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// One text practised from its first step to the end. There is a string of keys for each character
// and one more for the end, so a+b has four.
struct GradingCase {
    const char *behaviour;
    std::u16string text;
    PracticeMethod method;
    std::vector<std::string_view> steps; // each step's keys, the end included
    std::string verdicts;                // '+' right, '-' wrong, a step each
    std::u16string output;               // the learner's output at the end
};

void PrintTo(const GradingCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

constexpr PracticeMethod textbook = PracticeMethod::Textbook;
constexpr PracticeMethod program = PracticeMethod::Program;

// S outputs the character read, R pushes it, C pops the top to the output and Q drops an open
// parenthesis; an empty string does nothing. For a-b+c the textbook's "CR" at + pops - and pushes
// +, giving ab-c+, while the program's "R" leaves #-+ and its "CC" at the end pops + and then -,
// giving abc+-. A wrong step is set right before the next one, so the keys after it are those of
// the right course, and the output expected at the end is the method's own.
const std::vector<GradingCase> gradings = {
    {"operands out, an operator in, the end pops it", u"a+b", textbook, {"S", "R", "S", "C"}, "++++", u"ab+"},
    {"the textbook pops an equal priority first",
     u"a-b+c",
     textbook,
     {"S", "R", "S", "CR", "S", "C"},
     "++++++",
     u"ab-c+"},
    {"this program pushes an equal priority without popping",
     u"a-b+c",
     program,
     {"S", "R", "S", "R", "S", "CC"},
     "++++++",
     u"abc+-"},
    {"the textbook's move is wrong for this program",
     u"a-b+c",
     program,
     {"S", "R", "S", "CR", "S", "CC"},
     "+++-++",
     u"abc+-"},
    {"this program's move is wrong for the textbook",
     u"a-b+c",
     textbook,
     {"S", "R", "S", "R", "S", "C"},
     "+++-++",
     u"ab-c+"},
    {"a lower priority pops down to the barrier and drops the open parenthesis",
     u"a-(b*c+d)",
     program,
     {"S", "R", "R", "S", "R", "S", "CQR", "S", "CC", ""},
     "++++++++++",
     u"abc*d+-"},
    {"the textbook keeps the open parenthesis for its close",
     u"a-(b*c+d)",
     textbook,
     {"S", "R", "R", "S", "R", "S", "CR", "S", "CQ", "C"},
     "++++++++++",
     u"abc*d+-"},
    {"forgetting to drop the open parenthesis is wrong",
     u"a-(b*c+d)",
     program,
     {"S", "R", "R", "S", "R", "S", "CR", "S", "CC", ""},
     "++++++-+++",
     u"abc*d+-"},
    {"a close parenthesis meeting a barrier is pushed",
     u"(a)+b",
     program,
     {"R", "S", "R", "R", "S", "C"},
     "++++++",
     u"ab+"},
    {"the end pops down to the first barrier and no further",
     u"a+(b",
     program,
     {"S", "R", "R", "S", ""},
     "+++++",
     u"ab"},
    {"popping past the barrier at the end is wrong", u"a+(b", program, {"S", "R", "R", "S", "CC"}, "++++-", u"ab"},
    {"doing nothing where something is due is wrong, and set right",
     u"a*b",
     textbook,
     {"", "", "", ""},
     "----",
     u"ab*"},
    {"an extra output is wrong", u"a+b", textbook, {"SS", "R", "S", "C"}, "-+++", u"ab+"},
};

class PracticeGrading : public ::testing::TestWithParam<GradingCase> {};

TEST_P(PracticeGrading, GradesEachStepAgainstTheMethod)
{
    const GradingCase &c = GetParam();
    Practice practice(c.text, c.method);
    ASSERT_TRUE(practice.refusal().empty()) << toUtf8ForDisplay(practice.refusal());
    // A wrong number of key strings would grade steps against the wrong characters, so the test
    // stops here instead of reporting misleading verdicts.
    ASSERT_EQ(practice.stepCount(), c.steps.size());
    std::string verdicts;
    for (std::string_view keys : c.steps) {
        doStep(practice, keys);
        const PracticeFeedback graded = practice.next();
        // A note that begins in neither way becomes '?', which stands in no expected string and so
        // fails the comparison.
        verdicts += graded.note == u"对" ? '+' : graded.note.starts_with(u"不对") ? '-' : '?';
    }
    EXPECT_EQ(verdicts, c.verdicts);
    EXPECT_TRUE(practice.finished());
    EXPECT_EQ(practice.output(), c.output);
    // Only the bottom is looked at, because this program's stack may keep its barriers: a+(b ends
    // with #+( and (a)+b with #(), where the end pops no further than the first parenthesis.
    EXPECT_EQ(practice.stack().front(), u'#');
    const auto rightCount = static_cast<std::size_t>(std::count(verdicts.begin(), verdicts.end(), '+'));
    EXPECT_EQ(practice.rightSteps(), rightCount);
    EXPECT_EQ(practice.mistakes().size(), verdicts.size() - rightCount);
    EXPECT_EQ(practice.summary().front(), u"练习完成：对 " + decimal(static_cast<std::int64_t>(rightCount)) + u" / " +
                                              decimal(static_cast<std::int64_t>(c.steps.size())) + u" 步");
}

INSTANTIATE_TEST_SUITE_P(Table, PracticeGrading, ::testing::ValuesIn(gradings),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(Practice, AWrongStepSaysTheRuleAndWhatShouldBeAndIsSetRight)
{
    Practice practice(u"a-b+c", PracticeMethod::Textbook);
    // These keys do the first three steps, a, - and b, correctly, so the wrong move below falls on
    // the + of step 4.
    for (std::string_view keys : {"S", "R", "S"}) {
        doStep(practice, keys);
        practice.next();
    }
    doStep(practice, "R"); // this program's move
    EXPECT_EQ(practice.stack(), u"#-+");
    const PracticeFeedback graded = practice.next();
    EXPECT_EQ(graded.note, u"不对（同级不弹出）：“-”出栈，“+”入栈；栈应为 #+，输出应为 ab-（这一步本程序与"
                           u"教科书算法不同）");
    EXPECT_EQ(practice.stack(), u"#+");
    EXPECT_EQ(practice.output(), u"ab-");
    // Eight UTF-16 units reach just past the opening parenthesis: the step's number is heard
    // before the verdict, while the note shown begins with the verdict.
    EXPECT_EQ(graded.announcement.substr(0, 8), u"第 4 步不对（");
    ASSERT_EQ(practice.mistakes().size(), 1u);
    EXPECT_EQ(practice.mistakes()[0].step, 4u);
    EXPECT_EQ(practice.mistakes()[0].read, u"+");
    EXPECT_TRUE(practice.mistakes()[0].methodsDiffer);
    // A mistake where both methods do the same says nothing of them.
    doStep(practice, "");
    EXPECT_FALSE(practice.next().note.ends_with(u"不同）"));
    EXPECT_FALSE(practice.mistakes()[1].methodsDiffer);
}

TEST(Practice, EachActionIsHeardWithTheStateAfterIt)
{
    Practice practice(u"a-b", PracticeMethod::Program);
    EXPECT_EQ(practice.act(PracticeAction::Output).announcement, u"输出 a，栈 #，输出 a");
    practice.next();
    EXPECT_EQ(practice.act(PracticeAction::Push).announcement, u"入栈 -，栈 #-，输出 a");
    practice.next();
    practice.act(PracticeAction::Output);
    practice.next();
    EXPECT_EQ(practice.act(PracticeAction::Pop).announcement, u"出栈 -，栈 #，输出 ab-");
    EXPECT_EQ(practice.undo().announcement, u"撤销 出栈 -，栈 #-，输出 ab");
}

struct RefusalCase {
    const char *behaviour;
    std::u16string text;
    std::string_view before; // the first step's keys before the refused one
    PracticeAction refused;
    std::u16string says;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

// The third row needs a character other than "(" on top, so it reads + first and pushes it. In the
// first two nothing has been pushed and the stack is #.
const std::vector<RefusalCase> refusals = {
    {"pop with nothing above the bottom", u"a+b", "", PracticeAction::Pop, u"出栈 不能做：栈中只有栈底 #"},
    {"drop with nothing above the bottom", u"a+b", "", PracticeAction::Discard, u"弃去 不能做：栈中只有栈底 #"},
    {"drop anything but an open parenthesis", u"+a", "R", PracticeAction::Discard,
     u"弃去 不能做：栈顶是 +，只有“(”可以弃去"},
};

class PracticeRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PracticeRefusal, ChangesNothingAndSaysWhy)
{
    const RefusalCase &c = GetParam();
    Practice practice(c.text, PracticeMethod::Program);
    doStep(practice, c.before);
    // Copies taken before the refused action, so that the checks below compare with the earlier
    // state even if stack() and output() only give views.
    const std::u16string stack(practice.stack()), output(practice.output());
    const PracticeFeedback feedback = practice.act(c.refused);
    EXPECT_FALSE(feedback.changed);
    EXPECT_EQ(feedback.note, c.says);
    EXPECT_EQ(practice.stack(), stack);
    EXPECT_EQ(practice.output(), output);
    // The refused action is not undone: the one before it is.
    if (!c.before.empty()) {
        EXPECT_TRUE(practice.undo().changed);
    }
    // With no keys before, this shows that the refusal left nothing to undo; with one, that
    // undoing it emptied the step's actions.
    EXPECT_FALSE(practice.undo().changed);
    EXPECT_EQ(practice.stack(), u"#");
}

INSTANTIATE_TEST_SUITE_P(Table, PracticeRefusal, ::testing::ValuesIn(refusals),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(Practice, TheEndReadsNothingToOutputOrPush)
{
    // A single operand gives two steps. The first outputs a, leaving only # on the stack, so the
    // end has nothing to pop and is right with nothing done.
    Practice practice(u"a", PracticeMethod::Textbook);
    doStep(practice, "S");
    practice.next();
    EXPECT_FALSE(practice.act(PracticeAction::Output).changed);
    EXPECT_FALSE(practice.act(PracticeAction::Push).changed);
    EXPECT_EQ(practice.next().note, u"对");
    EXPECT_TRUE(practice.finished());
    EXPECT_FALSE(practice.act(PracticeAction::Pop).changed);
    EXPECT_EQ(practice.prompt(), u"练习完成：对 2 / 2 步");
}

TEST(Practice, UndoTakesBackTheStepsActionsInTurn)
{
    Practice practice(u"(a)", PracticeMethod::Textbook);
    // Popping an open parenthesis to the output is wrong for the method but is not refused:
    // actions are checked for whether they can be done, and only next() judges them.
    doStep(practice, "RC"); // pushed, then popped to the output
    EXPECT_EQ(practice.output(), u"(");
    EXPECT_TRUE(practice.undo().changed);
    EXPECT_EQ(practice.stack(), u"#(");
    EXPECT_EQ(practice.output(), u"");
    EXPECT_TRUE(practice.act(PracticeAction::Discard).changed);
    EXPECT_EQ(practice.undo().note, u"撤销 弃去 (");
    EXPECT_TRUE(practice.undo().changed);
    EXPECT_EQ(practice.stack(), u"#");
    EXPECT_FALSE(practice.undo().changed);
    // With the earlier attempts undone, one push is graded as if it were the first.
    doStep(practice, "R");
    EXPECT_EQ(practice.next().note, u"对");
    EXPECT_FALSE(practice.undo().changed) << "a graded step is not undone";
}

struct NotPractisedCase {
    const char *behaviour;
    std::u16string text;
    PracticeMethod method;
    std::u16string says;
};

void PrintTo(const NotPractisedCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

// The texts in the last column are beginnings, matched with starts_with. Refusal depends on the
// method: a+(b is refused here for the textbook, though the grading table practises it by this
// program, and 21 open parentheses fill this program's stack. 32768 characters is one more than
// the longest texts practised below.
const std::vector<NotPractisedCase> notPractised = {
    {"an empty text", u"", PracticeMethod::Textbook, u"不能练习：没有式子"},
    {"an invalid character, this program", u"a+?", PracticeMethod::Program,
     u"不能练习：第 3 个字符“?”不是字母、数字或运算符"},
    {"an invalid character, the textbook", u"a+?", PracticeMethod::Textbook,
     u"不能练习：教科书算法第 3 个字符“?”不是字母、数字或运算符"},
    {"an unmatched parenthesis in the textbook", u"a+(b", PracticeMethod::Textbook,
     u"不能练习：教科书算法括号不配对（第 3 个字符“(”）"},
    {"a full stack in this program", std::u16string(21, u'(') + u"a", PracticeMethod::Program,
     u"不能练习：运算符栈已满"},
    {"a text too long", std::u16string(32768, u'a'), PracticeMethod::Program, u"不能练习：输入"},
};

class PracticeNotStarted : public ::testing::TestWithParam<NotPractisedCase> {};

TEST_P(PracticeNotStarted, SaysWhyAndTakesNoAction)
{
    const NotPractisedCase &c = GetParam();
    Practice practice(c.text, c.method);
    EXPECT_TRUE(practice.refusal().starts_with(c.says)) << toUtf8ForDisplay(practice.refusal());
    EXPECT_EQ(practice.prompt(), practice.refusal());
    EXPECT_FALSE(practice.act(PracticeAction::Output).changed);
    EXPECT_FALSE(practice.next().changed);
}

INSTANTIATE_TEST_SUITE_P(Table, PracticeNotStarted, ::testing::ValuesIn(notPractised),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

// The longest texts, every step left undone: each is set right, and the
// learner's output ends as the method's, its deepest stack included.
TEST(Practice, TheLongestTextsAreSetRightStepByStep)
{
    // Starts with 1 character and adds 4 at a time up to 32765; the closing "*b" then brings it to
    // the 32767 asserted below.
    std::u16string chain = u"a";
    while (chain.size() + 4 <= 32767)
        chain += u"*b+c";
    chain += u"*b";
    // 16383 parentheses on each side of one operand again make 32767. Only the textbook is given
    // this text, since this program refuses it with its stack full.
    const std::u16string nested = std::u16string(16383, u'(') + u"a" + std::u16string(16383, u')');
    ASSERT_EQ(chain.size(), 32767u);
    ASSERT_EQ(nested.size(), 32767u);
    const struct {
        std::u16string_view text;
        PracticeMethod method;
        std::u16string output;
    } cases[] = {
        {chain, PracticeMethod::Program, convertInfix(chain).output},
        {chain, PracticeMethod::Textbook, textbookInfix(chain).output},
        {nested, PracticeMethod::Textbook, u"a"},
    };
    for (const auto &c : cases) {
        Practice practice(c.text, c.method);
        ASSERT_TRUE(practice.refusal().empty());
        while (!practice.finished())
            practice.next();
        EXPECT_EQ(practice.output(), c.output);
        EXPECT_EQ(practice.stack(), u"#");
        // The steps are the characters and the end. Some may be right with nothing done, such as
        // the end of nested, where the close parentheses have already dropped the open ones, so
        // the mistakes are counted as the remainder.
        EXPECT_EQ(practice.mistakes().size(), c.text.size() + 1 - practice.rightSteps());
    }
}

TEST(ProblemSource, KeepsItsPromisesOverThousandsOfProblems)
{
    ProblemSource problems(20261214);
    std::u16string previous;
    int parting = 0, parenthesised = 0;
    constexpr int count = 3000;
    std::set<std::u16string> seen;
    for (int i = 0; i < count; ++i) {
        const std::u16string text = problems.next();
        SCOPED_TRACE(toUtf8ForDisplay(text));
        EXPECT_GE(text.size(), shortestProblem);
        // longestNow() is asked before recordRightSteps() below, which may raise the limit and
        // make this check too lenient.
        EXPECT_LE(text.size(), problems.longestNow());
        EXPECT_NE(text, previous);
        EXPECT_NE(text.find_first_of(u"+-"), std::u16string::npos);
        EXPECT_NE(text.find_first_of(u"*/%"), std::u16string::npos);
        const ConversionResult ours = convertInfix(text);
        const TextbookResult theirs = textbookInfix(text);
        ASSERT_FALSE(ours.invalidSeen);
        ASSERT_EQ(ours.failure, ConversionFailure::None);
        ASSERT_EQ(theirs.problem, TextbookProblem::None);
        for (PracticeMethod method : {PracticeMethod::Textbook, PracticeMethod::Program})
            EXPECT_TRUE(Practice(text, method).refusal().empty());
        parting += ours.output != theirs.output;
        parenthesised += text.find(u'(') != std::u16string::npos;
        seen.insert(text);
        previous = text;
        // A third of the problems are reported as done wholly right, size() + 1 steps with the
        // end, and the rest with none right, so the checks above also run on problems made after
        // progress.
        problems.recordRightSteps(i % 3 == 0 ? text.size() + 1 : 0);
    }
    // In whole numbers: at least 2400 of the 3000 must convert differently by the two methods,
    // 1000 hold a parenthesis, and 2700 be distinct.
    EXPECT_GE(parting * 5, count * 4);
    EXPECT_GE(parenthesised * 3, count);
    EXPECT_GE(seen.size(), static_cast<std::size_t>(count * 9 / 10));
}

TEST(ProblemSource, StartsShortAndGrowsWithStepsDoneRight)
{
    ProblemSource problems(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_LE(problems.next().size(), 9u);
    problems.recordRightSteps(200);
    std::size_t longest = 0;
    // One problem may be short even after 200 right steps, so the longest of fifty is held against
    // the bounds.
    for (int i = 0; i < 50; ++i)
        longest = std::max(longest, problems.next().size());
    EXPECT_GE(longest, 20u);
    EXPECT_LE(longest, longestProblem);
}

} // namespace
