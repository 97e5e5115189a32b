// The walk's second part: both postfix forms read back in lockstep after the
// conversion, each stack's entries showing what they read as, and the last
// step saying what the explanations say.

#include "engine/comparison.h"
#include "engine/trace.h"
#include "tests/engine/test_support.h"
#include "words/explain/explanation.h"
#include "words/u16text.h"
#include "words/walk/step_walk.h"
#include "words/walk_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Boxes = std::vector<std::u16string>;

// What one method shows at one reading step.
struct Shown {
    std::u16string read;   // the 读入 cell
    std::u16string action; // what the step did
    Boxes boxes;           // the operand stack, bottom first
    // Compared with the method's output. In the table it is filled just where the step checked is
    // the last one.
    std::u16string verdict;
};

struct ReadingCase {
    const char *behaviour;
    std::u16string text;
    // The longer form sets the count where both are read: a+(b) gives ab and ab+, so 3 steps.
    std::size_t readingSteps;
    std::size_t checked; // a reading step, from 1
    Shown program;
    // Goes with textbookNote: a row that leaves this empty gives the note that stands in the
    // column.
    std::optional<Shown> textbook; // absent where the textbook is not read back
    std::u16string textbookNote;   // where the textbook's column shows a note instead
};

void PrintTo(const ReadingCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

const std::vector<ReadingCase> readings = {
    {"an operand is pushed",
     u"9-3+2",
     5,
     1,
     {u"9", u"读入 9：压入 9", {u"9"}, u""},
     Shown{u"9", u"读入 9：压入 9", {u"9"}, u""},
     u""},
    {"an operator combines the two entries below it, each with its value",
     u"9-3+2",
     5,
     4,
     {u"+", u"读入 +：弹出 3 和 2，压入 3+2", {u"9", u"3+2 = 5"}, u""},
     Shown{u"2", u"读入 2：压入 2", {u"9-3 = 6", u"2"}, u""},
     u""},
    {"the last step says what each form means",
     u"9-3+2",
     5,
     5,
     {u"-", u"读入 -：弹出 9 和 3+2，压入 9-(3+2)", {u"9-(3+2) = 4"}, u"本程序 9-(3+2)，值为 4"},
     Shown{u"+", u"读入 +：弹出 9-3 和 2，压入 9-3+2", {u"9-3+2 = 8"}, u"教科书算法 9-3+2，值为 8"},
     u""},
    {"a shorter form read to its end stays",
     u"a+(b)",
     3,
     3,
     // The walk names how many entries are left; its trees show them.
     {u"（结束）", u"后缀式已读完", {u"a", u"b"}, u"本程序的后缀式 ab 读完后栈中剩 2 项，不是一个表达式"},
     Shown{u"+", u"读入 +：弹出 a 和 b，压入 a+b", {u"a+b"}, u"教科书算法 a+b"},
     u""},
    {"an operator with too few operands stops the reading",
     u"(+)",
     1,
     1,
     {u"+", u"读入 +：栈中不足两项，缺少运算数，读回到此为止", {}, u"本程序的后缀式 + 读到第 1 个字符“+”时缺少运算数"},
     Shown{u"+",
           u"读入 +：栈中不足两项，缺少运算数，读回到此为止",
           {},
           u"教科书算法的后缀式 + 读到第 1 个字符“+”时缺少运算数"},
     u""},
    {"a division by zero is named in the entry where it arises",
     u"8/0*1",
     5,
     5,
     {u"/",
      u"读入 /：弹出 8 和 0*1，压入 8/(0*1)",
      {u"8/(0*1)（除数为零）"},
      u"本程序 8/(0*1)，求值到 8/(0*1) 时除数为零"},
     Shown{u"*", u"读入 *：弹出 8/0 和 1，压入 8/0*1", {u"8/0*1（无值）"}, u"教科书算法 8/0*1，求值到 8/0 时除数为零"},
     u""},
    {"after an invalid character this program's form alone",
     u"a b",
     1,
     1,
     {u"b", u"读入 b：压入 b", {u"b"}, u"本程序 b"},
     std::nullopt,
     u"含非法字符，教科书算法不比较"},
    {"a textbook that finds a ( unclosed has no form to read",
     u"a*(b+c",
     4,
     4,
     {u"+", u"读入 +：弹出 b 和 c，压入 b+c", {u"a", u"b+c"}, u"本程序的后缀式 abc+ 读完后栈中剩 2 项，不是一个表达式"},
     std::nullopt,
     u"教科书算法没有得出后缀式，无从读回"},
    {"a full stack: this program's form alone",
     u"1+" + std::u16string(21, u'(') + u"2" + std::u16string(21, u')'),
     1,
     1,
     {u"1", u"读入 1：压入 1", {u"1"}, u"本程序 1，值为 1"},
     std::nullopt,
     u"本程序的转换没有完成，只读回本程序的后缀式"},
};

class ReadingWalkTable : public ::testing::TestWithParam<ReadingCase> {};

// Compares as UTF-8 so that a failure prints readable text, and uses non-fatal checks so that one
// wrong cell does not hide the others. `k` serves the messages alone.
void expectShown(const WalkMethod &method, const Shown &shown, std::size_t k)
{
    EXPECT_EQ(toUtf8(method.row.read), toUtf8(shown.read)) << "reading step " << k;
    EXPECT_EQ(toUtf8(method.row.action), toUtf8(shown.action)) << "reading step " << k;
    EXPECT_EQ(method.stack.boxes, shown.boxes) << "reading step " << k;
    EXPECT_EQ(toUtf8(method.output), toUtf8(shown.verdict)) << "reading step " << k;
}

TEST_P(ReadingWalkTable, ReadsBothFormsBackInLockstep)
{
    const ReadingCase &c = GetParam();
    const StepWalk walk(c.text);
    ASSERT_EQ(walk.readingStepCount(), c.readingSteps);
    // Reading follows the conversion without a gap: 9-3+2 has 6 conversion steps, so reading
    // starts at step 7 and the walk ends at step 11. These checks are fatal because the step asked
    // for next is computed from the same counts.
    ASSERT_EQ(walk.readingStart(), walk.conversionStepCount() + 1);
    ASSERT_EQ(walk.stepCount(), walk.conversionStepCount() + c.readingSteps);
    const WalkStep step = walk.step(walk.conversionStepCount() + c.checked);
    EXPECT_TRUE(step.reading);
    EXPECT_EQ(step.text.read, u"") << "the infix text gives way to the forms";
    expectShown(step.program, c.program, c.checked);
    // Fatal, so that the textbook's step is dereferenced below only if it is there.
    ASSERT_EQ(step.textbook.has_value(), c.textbook.has_value());
    if (c.textbook) {
        expectShown(*step.textbook, *c.textbook, c.checked);
    }
    EXPECT_EQ(toUtf8(step.textbookNote), toUtf8(c.textbookNote));
    // The position counts within the reading, from 1, not within the whole walk.
    EXPECT_EQ(step.position, u"读回 第 " + decimal(static_cast<std::int64_t>(c.checked)) + u" / " +
                                 decimal(static_cast<std::int64_t>(c.readingSteps)) + u" 步");
}

// Names each test after its sentence through testNameFrom, so the sentences must stay distinct.
INSTANTIATE_TEST_SUITE_P(Table, ReadingWalkTable, ::testing::ValuesIn(readings),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

TEST(ReadingWalk, MarksEachFormSaysWhereTheReadingBeginsAndHowItIsHeard)
{
    const StepWalk walk(u"9-3+2");
    ASSERT_EQ(walk.conversionStepCount(), 6u);
    const WalkStep first = walk.step(7);
    // The three parts together make up the whole form 932+-, split around the character being
    // read.
    EXPECT_EQ(first.program.form.before, u"");
    EXPECT_EQ(first.program.form.read, u"9");
    EXPECT_EQ(first.program.form.after, u"32+-");
    EXPECT_TRUE(first.note.starts_with(u"读回：从左到右读后缀式"));
    EXPECT_FALSE(first.parting);

    const WalkStep fourth = walk.step(10);
    // Three characters have gone by when the fourth is read; the textbook's form has a different
    // character at the same place.
    EXPECT_EQ(fourth.program.form.before, u"932");
    EXPECT_EQ(fourth.program.form.read, u"+");
    EXPECT_EQ(fourth.textbook->form.read, u"2");
    EXPECT_EQ(toUtf8(fourth.program.stack.description), toUtf8(u"运算数栈 2 项，栈顶 3+2 = 5"));
    // For each method the action comes first and the top of its stack after it, with this program
    // heard before the textbook.
    EXPECT_EQ(toUtf8(fourth.announcement), toUtf8(u"读回第 4 步。本程序，读入 +：弹出 3 和 2，压入 3+2；栈顶 3+2 = 5。"
                                                  u"教科书算法，读入 2：压入 2；栈顶 2。"));
    // Takes the number of the step in the whole walk, 10, and says it as reading step 10 - 6 = 4.
    EXPECT_EQ(toUtf8(walk.timelineText(10)), toUtf8(u"读回 第 4 步，共 5 步"));

    // The last step's note says where the trees differ; it is heard after
    // what both forms mean.
    const WalkStep last = walk.step(walk.stepCount());
    EXPECT_TRUE(toUtf8(last.announcement)
                    .ends_with(toUtf8(u"读回：本程序 9-(3+2)，值为 4；教科书算法 9-3+2，值为 8。" + last.note)));
}

TEST(ReadingWalk, NothingToReadLeavesTheConversionAlone)
{
    // Four ways to end with no postfix form to read: no valid character, a bracket alone, a stack
    // that fills before any operand is written, and a text one character longer than the 32,767
    // read in the next test. The table's 1+((… differs from the third in that its 1 is written
    // before the stack fills.
    for (const std::u16string &text :
         std::vector<std::u16string>{u"$", u"(", std::u16string(21, u'(') + u"a", std::u16string(32768, u'a')}) {
        const StepWalk walk(text);
        EXPECT_EQ(walk.readingStepCount(), 0u) << toUtf8ForDisplay(text);
        // No step number stands for the start here, so a caller must test the optional before
        // using it.
        EXPECT_EQ(walk.readingStart(), std::nullopt);
        EXPECT_FALSE(walk.step(walk.stepCount()).reading);
    }
}

TEST(ReadingWalk, ALongFormShowsItsTopEntriesAndCutsLongOnes)
{
    // 32,767 operands: every one stays on the stack.
    const StepWalk many(std::u16string(32767, u'x'));
    // With no operator in the text nothing is ever combined, so every character adds a step and an
    // entry.
    ASSERT_EQ(many.readingStepCount(), 32767u);
    const WalkStep last = many.step(many.stepCount());
    // The "…" takes one of the walkReadingBoxes places, while the description still counts all
    // 32,767 entries.
    ASSERT_EQ(last.program.stack.boxes.size(), walkReadingBoxes);
    EXPECT_EQ(last.program.stack.boxes.front(), u"…");
    EXPECT_EQ(toUtf8(last.program.stack.description), toUtf8(u"运算数栈 32767 项，栈顶 x"));
    EXPECT_EQ(last.program.form.after, u"");
    // Of the characters already read, the last walkFormContext are kept behind a "…".
    EXPECT_EQ(last.program.form.before, u"…" + std::u16string(walkFormContext, u'x'));

    // One entry of 32,767 characters, cut as a cell is cut.
    std::u16string chain = u"a*b";
    // 3 + 4 * 8,191 = 32,767 characters.
    for (int i = 0; i < 8191; ++i)
        chain += u"+c*d";
    const StepWalk one(chain);
    const WalkStep end = one.step(one.stepCount());
    ASSERT_EQ(end.program.stack.boxes.size(), 1u);
    // The end of the entry is kept, 40 characters after the "…", so the operator applied last
    // stays in view.
    EXPECT_EQ(end.program.stack.boxes.front(), u"…" + chain.substr(chain.size() - 40));
    ASSERT_TRUE(end.textbook);
    // With just * and + in the text both methods group alike, so their single entries must be the
    // same.
    EXPECT_EQ(end.textbook->stack.boxes, end.program.stack.boxes);
}

// Any text: the reading's last step is heard as the explanations say it.
TEST(ReadingWalk, EndsAsTheExplanationsDoOnRandomTexts)
{
    std::mt19937 rng(34);
    for (int i = 0; i < 300; ++i) {
        const std::u16string text = randomText(rng, u"ab12+-*/%(()) $", 30);
        const StepWalk walk(text);
        // Such a walk has no readingStart(), which the loop below dereferences.
        if (walk.readingStepCount() == 0)
            continue;
        // Builds the expected line from the trace and the comparison, the way the explanations get
        // it, not from the walk under test.
        const ConversionTrace trace = traceInfix(text);
        const MethodComparison comparison = compareWithTextbook(text, trace);
        const bool compared = comparesWithTextbook(trace.result);
        // Null tells readingLine that there is no textbook result to speak of.
        const std::u16string line = readingLine(trace, compared ? &comparison : nullptr);
        EXPECT_NE(walk.step(walk.stepCount()).announcement.find(line), std::u16string::npos) << toUtf8ForDisplay(text);
        // Every reading step is built, not just the last, so the limit on boxes is checked while
        // stacks grow and shrink.
        for (std::size_t k = *walk.readingStart(); k <= walk.stepCount(); ++k) {
            const WalkStep step = walk.step(k);
            ASSERT_TRUE(step.reading);
            ASSERT_LE(step.program.stack.boxes.size(), walkReadingBoxes);
        }
    }
}

} // namespace

namespace {

struct MarksCase {
    const char *behaviour;
    // An empty value means that the mark is not shown; its expected left below is then a filler 0
    // that the test does not compare.
    std::optional<int> parting, reading; // the thumb's centre at each step
    int partingLeft, readingLeft;
};

void PrintTo(const MarksCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

class TimelineMarks : public ::testing::TestWithParam<MarksCase> {};

// A row from 0 to 600, marks 80 wide with their arrows 8 in.
TEST_P(TimelineMarks, PointAtTheirStepsWithoutMeeting)
{
    const MarksCase &c = GetParam();
    // The optional values become pointers, null for a mark that is absent.
    const layout::TimelineMarks marks =
        layout::timelineMarks(c.parting ? &*c.parting : nullptr, 80, c.reading ? &*c.reading : nullptr, 80, 8, 0, 600);
    if (c.parting) {
        EXPECT_EQ(marks.parting, c.partingLeft);
    }
    if (c.reading) {
        EXPECT_EQ(marks.reading, c.readingLeft);
    }
}

// A mark's left is the step's centre less 8: 100 gives 92. Near the left edge 2 - 8 is raised to
// 0. For 100 and 120 the second would start at 112, inside the first, so it moves to 92 + 80 =
// 172. At the right end the second is held to 600 - 80 = 520 and pushes the first back to 440.
INSTANTIATE_TEST_SUITE_P(Row, TimelineMarks,
                         ::testing::Values(MarksCase{"apart", 100, 400, 92, 392},
                                           MarksCase{"the reading's alone", std::nullopt, 300, 0, 292},
                                           MarksCase{"kept within the row", 2, std::nullopt, 0, 0},
                                           MarksCase{"the reading's moved right of the parting's", 100, 120, 92, 172},
                                           MarksCase{"both at the right end", 590, 598, 440, 520}),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

} // namespace
