// The walk through a conversion: every step says exactly what the copied
// step tables say, the methods part where the comparison says, and the
// message's reason comes at the step where it arises.

#include "engine/comparison.h"
#include "engine/convert.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "tests/engine/test_support.h"
#include "words/explain/explanation.h"
#include "words/explain/step_table.h"
#include "words/u16text.h"
#include "words/walk/step_walk.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// One text and what its walk must show. A text read to its end takes one step for each character
// and one for the end, so the 5 characters of a+b*c make 6 steps. A conversion that stops early
// has fewer: 21 open parentheses and an a are 22 characters, but the walk ends at step 21.
struct WalkCase {
    const char *behaviour;
    std::u16string text;
    std::size_t steps;
    bool compared;
    // Counted from 1. Empty both where the methods agree throughout and where the text is not
    // compared, so the flag above is needed to tell the two apart.
    std::optional<std::size_t> parting;
    // The steps with a note, and how each note starts.
    std::vector<std::pair<std::size_t, std::u16string>> notes;
    // The first step without a textbook row (0: every step has one, where compared).
    std::size_t textbookStoppedAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WalkCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const WalkCase &c, std::ostream *os)
{
    *os << c.behaviour;
}

std::u16string repeated(std::u16string_view unit, std::size_t times)
{
    std::u16string text;
    for (std::size_t i = 0; i < times; ++i)
        text += unit;
    return text;
}

// The expectations are written out by hand, so a change to the engine's rules or to how a note
// begins has to be made here too. A visited step that is missing from a row's notes is expected to
// have no note at all.
const std::vector<WalkCase> walks = {
    {"the methods agree at every step", u"a+b*c", 6, true, std::nullopt, {}, 0},
    {"parentheses closed alike", u"(a+b)*c", 8, true, std::nullopt, {}, 0},
    {"an equal priority stays", u"a-b+c", 6, true, 4, {{4, u"第 4 步：“+”与栈顶“-”同级"}}, 0},
    {"a lower priority pops to the barrier and drops the open parenthesis",
     u"(a*b+c)",
     8,
     true,
     5,
     {{5, u"第 5 步：“+”优先级低于栈顶"}},
     0},
    {"a closing parenthesis stored as a barrier", u"a+(b)", 6, true, 5, {{5, u"第 5 步：“)”遇到栈顶的“(”"}}, 0},
    {"the flush stops at a barrier", u"a*(b+c", 7, true, 7, {{7, u"第 7 步：读完后本程序出栈到“(”为止"}}, 0},
    {"a stray closing parenthesis stops the textbook", u"a+b)", 5, true, 4, {{4, u"第 4 步：“)”前面没有“(”"}}, 5},
    {"an invalid character: this program alone, the reason where it arises",
     u"a+b $c",
     7,
     false,
     std::nullopt,
     {{4, u"第 4 个字符“空格”不是字母、数字或运算符"}},
     0},
    {"a full stack parts the methods where it stops",
     repeated(u"(", 21) + u"a",
     21,
     true,
     21,
     {{21, u"第 21 步：运算符栈已有 20 个"}},
     0},
    {"a full stack after an invalid character says both where they arise",
     u"$" + repeated(u"(", 21),
     22,
     false,
     std::nullopt,
     {{1, u"第 1 个字符“$”不是字母、数字或运算符"}, {22, u"运算符栈已满"}},
     0},
    {"the textbook's stack taller than a cell",
     repeated(u"(a*b+", 20) + u"c",
     98,
     true,
     5,
     {{5, u"第 5 步："}, {98, u"运算符栈已满"}},
     0},
    {"32,767 characters",
     u"a-b+" + repeated(u"c*d+", 8190) + u"e*f",
     maxInputLength + 1,
     true,
     4,
     {{4, u"第 4 步："}},
     0},
    {"a text too long", std::u16string(maxInputLength + 1, u'a'), 1, false, std::nullopt, {{1, u"输入过长"}}, 0},
};

class Walk : public ::testing::TestWithParam<WalkCase> {};

// Gathers the cells in a vector so that one comparison covers the whole row and a failure prints
// both sides. The result holds views, so the row has to outlive it.
std::vector<std::u16string_view> cellsOf(const StepRow &row)
{
    const auto cells = row.cells();
    return {cells.begin(), cells.end()};
}

// The walk and the copied tables never disagree: every row of both.
TEST_P(Walk, SaysWhatTheStepTablesSay)
{
    const WalkCase &c = GetParam();
    // The walk gets the text alone, while the rows it is held against come from traces made
    // separately below.
    const StepWalk walk(c.text);
    const ConversionTrace trace = traceInfix(c.text);
    const std::vector<StepRow> program = programStepRows(trace);
    const std::vector<StepRow> textbook = textbookStepRows(traceTextbook(c.text));
    // Asserted, not just expected: the loop indexes the program's rows by step number, and a
    // shorter table would be read past its end.
    ASSERT_EQ(walk.conversionStepCount(), c.steps);
    ASSERT_EQ(program.size(), c.steps);
    EXPECT_EQ(walk.compared(), c.compared);
    EXPECT_EQ(walk.partingStep(), c.parting);
    // The long texts: their first and last steps, and some between.
    std::vector<std::size_t> numbers;
    // For 32,768 steps the stride visits 1, 998, 1995 and so on up to 31,905 and misses the last
    // step, which is therefore added after the loop. A short text has its last step checked twice,
    // which does no harm.
    for (std::size_t k = 1; k <= c.steps; k += c.steps > 200 ? 997 : 1)
        numbers.push_back(k);
    numbers.push_back(c.steps);
    for (std::size_t k : numbers) {
        const WalkStep step = walk.step(k);
        EXPECT_EQ(step.number, k);
        EXPECT_EQ(cellsOf(step.program.row), cellsOf(program[k - 1])) << "step " << k;
        // With 5 as the stopping step, a+b) has textbook rows at steps 1 to 4 and none at 5. Zero
        // needs its own test, because no step number is below it.
        const bool textbookShown = c.compared && (c.textbookStoppedAfter == 0 || k < c.textbookStoppedAfter);
        ASSERT_EQ(step.textbook.has_value(), textbookShown) << "step " << k;
        if (textbookShown) {
            EXPECT_EQ(cellsOf(step.textbook->row), cellsOf(textbook[k - 1])) << "step " << k;
        } else {
            // The textbook's column says why it is empty.
            EXPECT_FALSE(step.textbookNote.empty());
        }
        // An empty optional equals no number, so where the methods do not part this expects false
        // at each step.
        EXPECT_EQ(step.parting, c.parting == k);
        std::u16string noteStart;
        for (const auto &[at, start] : c.notes)
            if (at == k)
                noteStart = start;
        if (noteStart.empty())
            EXPECT_EQ(step.note, u"") << "step " << k << ": " << toUtf8(step.note);
        else
            EXPECT_TRUE(step.note.starts_with(noteStart)) << "step " << k << ": " << toUtf8(step.note);
        EXPECT_FALSE(step.reading);
        EXPECT_EQ(step.position, u"转换 第 " + decimal(static_cast<std::int64_t>(k)) + u" / " +
                                     decimal(static_cast<std::int64_t>(c.steps)) + u" 步");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Walk, ::testing::ValuesIn(walks),
                         [](const auto &row) { return testNameFrom(row.param.behaviour); });

// What is drawn and heard at one step.
TEST(WalkStep, MarksTheCharacterReadDrawsBothStacksAndSaysItAll)
{
    // At step 4 the program leaves the equal-priority - on its stack and has written ab, while the
    // textbook pops it first and has written ab-. The two columns therefore differ in both stack
    // and output.
    const StepWalk walk(u"a-b+c");
    const WalkStep step = walk.step(4);
    EXPECT_EQ(step.text.before, u"a-b");
    EXPECT_EQ(step.text.read, u"+");
    EXPECT_EQ(step.text.after, u"c");
    EXPECT_EQ(step.program.stack.boxes, (std::vector<std::u16string>{u"#", u"-", u"+"}));
    EXPECT_EQ(step.textbook->stack.boxes, (std::vector<std::u16string>{u"#", u"+"}));
    EXPECT_EQ(toUtf8(step.program.stack.description), toUtf8(u"运算符栈 #-+，栈顶 +"));
    // The parting sentence is built by the same function the engine's comparison feeds, so only
    // the words before it are fixed here.
    EXPECT_EQ(toUtf8(step.announcement),
              toUtf8(u"第 4 步，读入 +。本程序：优先级不低于栈顶，“+”入栈；运算符栈 #-+；输出 ab。"
                     u"教科书算法：“-”出栈，“+”入栈；运算符栈 #+；输出 ab-。" +
                     partingLine(traceInfix(u"a-b+c"), compareWithTextbook(u"a-b+c", traceInfix(u"a-b+c")))));
    // The total is the conversion's 6 steps, not those of the whole walk.
    EXPECT_EQ(toUtf8(walk.timelineText(4)), toUtf8(u"转换 第 4 步，共 6 步"));
}

TEST(WalkStep, NamesTheSpaceTheEndAndAnEmptiedOutput)
{
    const StepWalk walk(u"a b");
    EXPECT_EQ(walk.step(2).text.read, u"空格");
    // The space is invalid, so the a written at step 1 is dropped. The announcement has to say
    // that the output was cleared, since an empty output alone would not be heard.
    EXPECT_TRUE(toUtf8(walk.step(2).announcement)
                    .starts_with(toUtf8(
                        u"第 2 步，读入 空格。本程序：不是字母、数字或运算符，清空输出；运算符栈 #；输出清空。")));
    const WalkStep end = walk.step(4);
    EXPECT_EQ(end.text.before, u"a b");
    EXPECT_EQ(end.text.read, u"");
    EXPECT_TRUE(toUtf8(end.announcement).starts_with(toUtf8(u"第 4 步，读完。")));
    // Out of range: the nearest end.
    EXPECT_EQ(walk.step(0).number, 1u);
    EXPECT_EQ(walk.step(99).number, walk.stepCount());
}

TEST(WalkStep, ShowsALongTextAroundTheCharacterReadAndATallStackByItsTop)
{
    // The text has 61 characters and step 31 reads the one at index 30, an a with 30 characters on
    // either side. Both sides are cut only while walkContext is below 30, which the two ellipses
    // rely on.
    const std::u16string text = repeated(u"a+", 30) + u"b";
    const StepWalk walk(text);
    const WalkStep step = walk.step(31);
    EXPECT_EQ(step.text.before, u"…" + text.substr(30 - walkContext, walkContext));
    EXPECT_EQ(step.text.read, u"a");
    EXPECT_EQ(step.text.after, text.substr(31, walkContext) + u"…");

    const StepWalk tall(repeated(u"(a*b+", 20) + u"c");
    // Each finished group leaves one + on the program's stack but (+ on the textbook's. After 19
    // groups and the next open parenthesis the program holds 20 operators, so the * at step 98
    // finds it full, while the textbook goes on to 40.
    const WalkStep deep = tall.step(98);
    ASSERT_TRUE(deep.textbook);
    EXPECT_EQ(deep.textbook->row.stack, u"…" + repeated(u"(+", 19) + u"(*");
    // The box with the ellipsis counts towards the limit, so one box fewer is left for operators.
    EXPECT_EQ(deep.textbook->stack.boxes.size(), walkStackBoxes);
    EXPECT_EQ(deep.textbook->stack.boxes.front(), u"…");
    EXPECT_EQ(deep.textbook->stack.boxes.back(), u"*");
    EXPECT_EQ(deep.program.stack.boxes.size(), walkStackBoxes);
}

// Any text: the walk's rows are the tables' rows.
TEST(WalkStep, AgreesWithTheTablesOnRandomTexts)
{
    // The seed is fixed, so a failing text comes up again on the next run of the same build.
    std::mt19937 rng(27);
    for (int i = 0; i < 300; ++i) {
        const std::u16string text = randomText(rng, u"ab12+-*/%(()) $", 40);
        const StepWalk walk(text);
        const ConversionTrace trace = traceInfix(text);
        const std::vector<StepRow> program = programStepRows(trace);
        const std::vector<StepRow> textbook = textbookStepRows(traceTextbook(text));
        ASSERT_EQ(walk.conversionStepCount(), program.size());
        for (std::size_t k = 1; k <= walk.conversionStepCount(); ++k) {
            const WalkStep step = walk.step(k);
            ASSERT_EQ(cellsOf(step.program.row), cellsOf(program[k - 1])) << toUtf8ForDisplay(text) << " step " << k;
            // Spaces and $ are among the characters drawn, so some texts have no textbook column.
            // Here its absence is accepted unchecked; the table of cases above tests when it must
            // be there.
            if (step.textbook) {
                ASSERT_EQ(cellsOf(step.textbook->row), cellsOf(textbook[k - 1]))
                    << toUtf8ForDisplay(text) << " step " << k;
            }
        }
    }
}

// The moves every window makes: what each does to the step and to playing.
TEST(WalkCursor, MovesStopAtTheEndsAndEveryMoveButABeatPauses)
{
    // A move returns whether the step changed, not whether the request was valid.
    WalkCursor cursor(6);
    EXPECT_EQ(cursor.current(), 1u);
    EXPECT_FALSE(cursor.move(WalkMove::Previous)) << "nothing before the first step";
    EXPECT_TRUE(cursor.move(WalkMove::Next));
    EXPECT_TRUE(cursor.move(WalkMove::Last));
    EXPECT_EQ(cursor.current(), 6u);
    EXPECT_FALSE(cursor.move(WalkMove::Next)) << "nothing after the last";
    EXPECT_FALSE(cursor.moveTo(99));
    EXPECT_TRUE(cursor.moveTo(3));

    // Played from step 3: a beat a step, pausing at the last.
    EXPECT_FALSE(cursor.play());
    EXPECT_TRUE(cursor.playing());
    EXPECT_TRUE(cursor.beat());
    EXPECT_EQ(cursor.current(), 4u);
    EXPECT_TRUE(cursor.beat());
    EXPECT_TRUE(cursor.beat());
    EXPECT_EQ(cursor.current(), 6u);
    // Arriving at the last step already stops playing, so no further beat is needed to end it, and
    // the one below changes nothing.
    EXPECT_FALSE(cursor.playing());
    EXPECT_FALSE(cursor.beat());

    // From the last step, playing starts again at the first; any move pauses.
    EXPECT_TRUE(cursor.play());
    // Here play returns true because it moved from step 6 to step 1; started from step 3 it
    // returned false although playing began.
    EXPECT_EQ(cursor.current(), 1u);
    EXPECT_TRUE(cursor.playing());
    cursor.move(WalkMove::Next);
    EXPECT_FALSE(cursor.playing());
    cursor.play();
    // The cursor is already at step 2, so this changes no step and must pause all the same.
    cursor.moveTo(2);
    EXPECT_FALSE(cursor.playing());

    // One step: nothing to play.
    WalkCursor single(1);
    EXPECT_FALSE(single.play());
    EXPECT_FALSE(single.playing());
}

} // namespace
