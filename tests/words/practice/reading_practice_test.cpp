// Reading a postfix form back by hand: each step graded at once against the
// form's own reading, the mistakes named, the text the box cannot take
// refused, and the forms that cannot be read back not started.

#include "tests/engine/test_support.h"
#include "words/practice/reading_practice.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string shown(std::u16string_view s)
{
    return toUtf8(s);
}

// A step as the learner takes it: 入栈 (no text), or 计算 with the box's text.
struct Step {
    bool pushes;
    std::u16string typed;
};
const Step push{true, {}};
Step enter(std::u16string typed)
{
    return {false, std::move(typed)};
}

// One step judged after others that must be right. A refused step has right false as well, but its
// note asks for what is missing and the form stays at the same character.
struct GradeCase {
    const char *behaviour;
    std::u16string method;
    std::u16string form;
    std::vector<Step> before; // taken first, each right
    Step step;
    bool refused;
    bool right;
    std::u16string note;
};

class ReadingPracticeGrades : public ::testing::TestWithParam<GradeCase> {};

TEST_P(ReadingPracticeGrades, SayWhatTheStepWasAndWhatItShouldHaveBeen)
{
    const GradeCase &c = GetParam();
    ASSERT_FALSE(ReadingPractice::refusal(c.method, c.form));
    ReadingPractice practice(c.method, c.form);
    // These steps must be right, so that a mistake in the row's own preparation is not taken for
    // the one under test.
    for (const Step &s : c.before)
        ASSERT_TRUE((s.pushes ? practice.push() : practice.enter(s.typed)).right) << practice.step();
    const std::size_t at = practice.step();
    const ReadingStepGrade grade = c.step.pushes ? practice.push() : practice.enter(c.step.typed);
    EXPECT_EQ(grade.refused, c.refused);
    EXPECT_EQ(grade.right, c.right);
    EXPECT_EQ(shown(grade.note), shown(c.note));
    // A refusal is no step; a graded step, right or wrong, is taken.
    EXPECT_EQ(practice.step(), c.refused ? at : at + 1);
}

// Two pushes bring 93-2+ to its -, three bring 932+- and abc+- to their +.
const std::vector<Step> readTwo{push, push};
const std::vector<Step> readThree{push, push, push};

// A form of digits asks for values, one of letters for expressions. Values are compared as
// integers: in 932+- the last step is 9-5, so 4 is right and －4 is the swap, while 3+2 has the
// same value either way. -7/2 gives -3 and -7%2 gives -1. Expressions are compared by structure:
// c+b is a swap of b+c, a-b+c for a-(b+c) lacks a pair, extra pairs are accepted with a remark,
// and a*(b/c) is wrong for a*b/c without a named mistake. Text that is no integer or no expression
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadingPracticeGrades,
    ::testing::Values(
        GradeCase{"an operand pushed", u"教科书算法", u"93-2+", {}, push, false, true, u"对"},
        GradeCase{"a value right", u"教科书算法", u"93-2+", readTwo, enter(u"6"), false, true, u"对"},
        GradeCase{"a value with its operands swapped", u"教科书算法", u"93-2+", readTwo, enter(u"-6"), false, false,
                  u"不对：操作数顺序反了，先弹出的 3 是右操作数。应为：读入 -：弹出 9 和 3，压入 9-3，值为 6"},
        GradeCase{"a value of a sum swapped is the same value", u"本程序", u"932+-", readThree, enter(u"5"), false,
                  true, u"对"},
        GradeCase{"a wrong value names no mistake", u"本程序", u"932+-", readThree, enter(u"6"), false, false,
                  u"不对：应为：读入 +：弹出 3 和 2，压入 3+2，值为 5"},
        GradeCase{"a whole expression's value swapped",
                  u"本程序",
                  u"932+-",
                  {push, push, push, enter(u"5")},
                  enter(u"－4"),
                  false,
                  false,
                  u"不对：操作数顺序反了，先弹出的 3+2 是右操作数。应为：读入 -：弹出 9 和 3+2，压入 9-(3+2)，值为 4"},
        GradeCase{"/ truncates toward zero",
                  u"本程序",
                  u"07-2/",
                  {push, push, enter(u"-7"), push},
                  enter(u"-3"),
                  false,
                  true,
                  u"对"},
        GradeCase{"% takes the left operand's sign",
                  u"本程序",
                  u"07-2%",
                  {push, push, enter(u"-7"), push},
                  enter(u" - 1 "),
                  false,
                  true,
                  u"对"},
        GradeCase{"a division swapped",
                  u"本程序",
                  u"73/",
                  {push, push},
                  enter(u"0"),
                  false,
                  false,
                  u"不对：操作数顺序反了，先弹出的 3 是右操作数。应为：读入 /：弹出 7 和 3，压入 7/3，值为 2"},
        GradeCase{"an expression right", u"本程序", u"abc+-", readThree, enter(u"b+c"), false, true, u"对"},
        GradeCase{"an expression's operands swapped, though + does not mind", u"本程序", u"abc+-", readThree,
                  enter(u"c+b"), false, false,
                  u"不对：操作数顺序反了，先弹出的 c 是右操作数。应为：读入 +：弹出 b 和 c，压入 b+c"},
        GradeCase{"a pair of parentheses left out",
                  u"本程序",
                  u"abc+-",
                  {push, push, push, enter(u"b+c")},
                  enter(u"a-b+c"),
                  false,
                  false,
                  u"不对：少了括号，b+c 要加括号。应为：读入 -：弹出 a 和 b+c，压入 a-(b+c)"},
        GradeCase{"more parentheses than needed are right",
                  u"本程序",
                  u"abc+-",
                  {push, push, push, enter(u"b+c")},
                  enter(u"(a-((b+c)))"),
                  false,
                  true,
                  u"对（括号可以更少：a-(b+c)）"},
        GradeCase{"spaces and a Chinese input method's characters",
                  u"本程序",
                  u"abc+-",
                  {push, push, push, enter(u"b＋c")},
                  enter(u"a －（ b + c ）"),
                  false,
                  true,
                  u"对"},
        GradeCase{
            "× and ÷", u"教科书算法", u"ab*c/", {push, push, enter(u"a×b"), push}, enter(u"a×b÷c"), false, true, u"对"},
        GradeCase{"the same operands another way is only wrong",
                  u"教科书算法",
                  u"ab*c/",
                  {push, push, enter(u"a*b"), push},
                  enter(u"a*(b/c)"),
                  false,
                  false,
                  u"不对：应为：读入 /：弹出 a*b 和 c，压入 a*b/c"},
        GradeCase{"入栈 at an operator", u"本程序", u"abc+-", readThree, push, false, false,
                  u"不对：应为：读入 +：弹出 b 和 c，压入 b+c"},
        GradeCase{"计算 at an operand is no step",
                  u"本程序",
                  u"abc+-",
                  {push},
                  enter(u"b"),
                  true,
                  false,
                  u"这一步要按入栈（R）"},
        GradeCase{"计算 at an operand with nothing typed",
                  u"教科书算法",
                  u"93-2+",
                  {},
                  enter(u""),
                  true,
                  false,
                  u"这一步要按入栈（R）"},
        GradeCase{"a value asked, a word typed", u"教科书算法", u"93-2+", readTwo, enter(u"abc"), true, false,
                  u"这一步要写出值（整数）"},
        GradeCase{"a value asked, nothing typed", u"教科书算法", u"93-2+", readTwo, enter(u""), true, false,
                  u"这一步要写出值（整数）"},
        GradeCase{"a value asked, a fraction typed", u"教科书算法", u"93-2+", readTwo, enter(u"3.5"), true, false,
                  u"这一步要写出值（整数）"},
        GradeCase{"an expression asked, nothing typed", u"本程序", u"abc+-", readThree, enter(u"  "), true, false,
                  u"这一步要写出一个表达式"},
        GradeCase{"an expression asked, an operand missing", u"本程序", u"abc+-", readThree, enter(u"b+"), true, false,
                  u"这一步要写出一个表达式"},
        GradeCase{"an expression asked, a parenthesis open", u"本程序", u"abc+-", readThree, enter(u"(b+c"), true,
                  false, u"这一步要写出一个表达式"},
        GradeCase{"an expression asked, another character", u"本程序", u"abc+-", readThree, enter(u"b+c$"), true, false,
                  u"这一步要写出一个表达式"}),
    [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(ReadingPractice, ASetRightStepLeavesTheReadingsOwnStack)
{
    ReadingPractice practice(u"本程序", u"932+-");
    for (int i = 0; i < 3; ++i)
        practice.push();
    // 6 is wrong for 3+2. The practice puts the right result on the stack, so the top box reads 5
    // and the next step, 9-(3+2), goes on from the right value.
    practice.enter(u"6");
    EXPECT_EQ(shown(practice.stack().boxes.back()), shown(u"3+2 = 5"));
}

// A form read from its first character to its last, with as many steps as characters. The
// summary's first line is the score, the second the form as an expression with its value if it has
// one, and a line follows for each wrong step.
struct SummaryCase {
    const char *behaviour;
    std::u16string method;
    std::u16string form;
    std::vector<Step> steps;
    std::vector<std::u16string> summary;
};

class ReadingPracticeSummaries : public ::testing::TestWithParam<SummaryCase> {};

// Each wrong step keeps its number; a known mistake is named after it.
TEST_P(ReadingPracticeSummaries, GiveTheScoreWhatTheFormMeansAndTheWrongSteps)
{
    const SummaryCase &c = GetParam();
    ReadingPractice practice(c.method, c.form);
    // Wrong steps are allowed here but refused ones are not: a refusal takes no step, and the form
    // would then be unfinished at the check below.
    for (const Step &s : c.steps)
        ASSERT_FALSE((s.pushes ? practice.push() : practice.enter(s.typed)).refused) << practice.step();
    ASSERT_TRUE(practice.finished());
    std::vector<std::string> got, wanted;
    for (const std::u16string &line : practice.summary())
        got.push_back(shown(line));
    for (const std::u16string &line : c.summary)
        wanted.push_back(shown(line));
    EXPECT_EQ(got, wanted);
}

// In the last row -6 at step 3 is the swap of 9-3 and 入栈 at step 5 falls on an operator, so 3 of 5
// are right. Step 3 is listed with its mistake in parentheses, step 5 without one. Step 5 still
// gives the value 8, because step 3 was set right to 6 and 6+2 is 8.
INSTANTIATE_TEST_SUITE_P(Table, ReadingPracticeSummaries,
                         ::testing::Values(SummaryCase{"a wrong value named by no mistake",
                                                       u"本程序",
                                                       u"932+-",
                                                       {push, push, push, enter(u"6"), enter(u"4")},
                                                       {u"读回完成：对 4 / 5 步", u"本程序 9-(3+2)，值为 4",
                                                        u"第 4 步，读入 +：弹出 3 和 2，压入 3+2，值为 5"}},
                                           SummaryCase{"a pair of parentheses left out, at the last step",
                                                       u"本程序",
                                                       u"abc+-",
                                                       {push, push, push, enter(u"b+c"), enter(u"a-b+c")},
                                                       {u"读回完成：对 4 / 5 步", u"本程序 a-(b+c)",
                                                        u"第 5 步（少了括号）：读入 -：弹出 a 和 b+c，压入 a-(b+c)"}},
                                           SummaryCase{
                                               "operands swapped, and 入栈 at an operator",
                                               u"教科书算法",
                                               u"93-2+",
                                               {push, push, enter(u"-6"), push, push},
                                               {u"读回完成：对 3 / 5 步", u"教科书算法 9-3+2，值为 8",
                                                u"第 3 步（操作数顺序反了）：读入 -：弹出 9 和 3，压入 9-3，值为 6",
                                                u"第 5 步，读入 +：弹出 9-3 和 2，压入 9-3+2，值为 8"}}),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(ReadingPractice, DrawsTheStackAsTheWalkDoes)
{
    ReadingPractice practice(u"本程序", u"932+-");
    EXPECT_TRUE(practice.stack().boxes.empty());
    practice.push();
    practice.push();
    // The boxes run from the bottom to the top, and an operand stands as it is, without a value
    // after it. Unlike the conversion's stack there is no # below them, so the stack begins empty.
    EXPECT_EQ(practice.stack().boxes, (std::vector<std::u16string>{u"9", u"3"}));
}

struct RefusalCase {
    const char *behaviour;
    std::u16string form;
    std::u16string reason;
};

class ReadingPracticeRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ReadingPracticeRefusals, SayWhyTheFormCannotBeReadBack)
{
    // refusal() returns a reason only when the form cannot be read back; for the forms graded
    // above it holds nothing. The rows leave out the words that begin the reasons, which are added
    // in the comparison.
    const std::optional<std::u16string> why = ReadingPractice::refusal(u"本程序", GetParam().form);
    ASSERT_TRUE(why);
    EXPECT_EQ(shown(*why), shown(u"不能读回练习：" + GetParam().reason));
}

// The reading can stop in different places: ab ends with two entries where one is needed, + finds
// no operands at its first character, and 10/ has its operands but comes to 1/0.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadingPracticeRefusals,
    ::testing::Values(RefusalCase{"entries left over", u"ab",
                                  u"本程序的后缀式 ab 读完后栈中剩 2 项（a、b），不是一个表达式"},
                      RefusalCase{"an operand missing", u"+", u"本程序的后缀式 + 读到第 1 个字符“+”时缺少运算数"},
                      RefusalCase{"an empty form", u"", u"本程序的后缀式为空"},
                      RefusalCase{"a division by zero", u"10/", u"本程序 1/0，求值到 1/0 时除数为零"}),
    [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(ReadingPractice, AnOverflowCannotBeReadBack)
{
    // 9 followed by twenty "9*" multiplies to 9 to the 21st power, about 1.1e20, past the 9.2e18
    // or so that a signed 64-bit integer holds. The stack never needs more than two entries, so
    // only the value can stop the reading.
    std::u16string form = u"9";
    for (int i = 0; i < 20; ++i)
        form += u"9*";
    const std::optional<std::u16string> why = ReadingPractice::refusal(u"本程序", form);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(u"溢出"), std::u16string::npos);
}

TEST(ExpressionTree, IsTheSameForEveryWritingOfOneMeaning)
{
    // Parentheses that change nothing leave no trace in the result. Two empty results would
    // compare equal too; the checks below, which name the postfix text, rule that out.
    EXPECT_EQ(expressionTree(u"a-(b+c)"), expressionTree(u"((a)-((b+c)))"));
    // The result is the postfix form by the usual rules, equal priorities joined from the left:
    // a-b+c is (a-b)+c, so ab-c+.
    EXPECT_EQ(expressionTree(u"a-b+c"), std::u16string(u"ab-c+"));
    EXPECT_EQ(expressionTree(u"a-(b+c)"), std::u16string(u"abc+-"));
    // * and % have the same priority, so a*b is the left operand of %, and both sides of - are
    // complete before it: ab*c%, then de/, then -.
    EXPECT_EQ(expressionTree(u"a*b%c-d/e"), std::u16string(u"ab*c%de/-"));
    // The text must be one whole expression: an operand missing on either side, two operands with
    // no operator between, a parenthesis without its pair, an empty pair and an empty text give
    // nothing.
    for (const std::u16string_view notOne : {u"", u"a+", u"+a", u"ab", u"(a", u"a)", u"()", u"a+*b"})
        EXPECT_FALSE(expressionTree(notOne)) << shown(notOne);
}

} // namespace
