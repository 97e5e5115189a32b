/*
 * Pins down the infix-to-postfix conversion that pops operators of equal priority, from two sides.
 * A table of inputs goes through textbookInfix and is compared with the expected output, or with
 * the expected problem and its position. Step traces from traceTextbook are then checked against
 * hand-worked tables, with the operator stack rebuilt from the size that each step records. A last
 * test runs both functions on the same random texts and demands equal results, so the table's
 * findings carry over to the trace.
 */
#include "engine/convert.h"
#include "engine/textbook.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Gives a problem its name so that a failed EXPECT_STREQ prints words instead of a bare enum
// value. The switch has no default, which lets compilers that check for it warn when a new
// enumerator is not handled. The "?" is reached by a value outside the listed ones.
const char *problemName(TextbookProblem p)
{
    switch (p) {
    case TextbookProblem::None: return "None";
    case TextbookProblem::InvalidCharacter: return "InvalidCharacter";
    case TextbookProblem::UnmatchedParenthesis: return "UnmatchedParenthesis";
    case TextbookProblem::InputTooLong: return "InputTooLong";
    }
    return "?";
}

// Rows that convert without a problem give three fields and leave the last two to their defaults.
// Those defaults are compared as well, so a successful conversion has to report None together with
// position 0.
struct Case {
    const char *behaviour;
    std::u16string input;
    std::u16string output;
    TextbookProblem problem = TextbookProblem::None;
    // Zero-based index into the input: for "a b" the space is at 1.
    std::size_t problemPosition = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Case. It prints the input in place of a raw dump of the row.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.input) << "]";
}

// Deep enough to show that nesting is not held to a small stack. The row using it is 2 * 5000 + 1
// = 10001 characters long, and that length must stay within maxInputLength or the row would end in
// InputTooLong.
const std::size_t deep = 5000;

// An operator pops what is on the stack with the same or a higher priority, down to an open paren,
// before it is pushed. In "a*b+c" the "+" pops "*" after "ab", giving "ab*", then "c" and the
// flushed "+" follow. Operands are not counted, so "(+)" and "-a" convert. With a problem the
// output is empty, whatever was written before. The length is checked first; then the leftmost
// invalid character or stray ")" wins; an open paren left over is found at the end, and the last
// one is named: index 2 in "(a(b".
const std::vector<Case> cases = {
    {"empty input gives empty output", u"", u""},
    {"higher priority stacks above lower", u"a+b*c", u"abc*+"},
    {"lower priority pops the higher one", u"a*b+c", u"ab*c+"},
    {"equal additive priorities pop: left to right", u"a-b+c", u"ab-c+"},
    {"equal multiplicative priorities pop", u"a*b/c", u"ab*c/"},
    {"percent binds like times", u"a%b*c-d", u"ab%c*d-"},
    {"repeated subtraction associates to the left", u"1-2-3-4", u"12-3-4-"},
    {"lower priority pops every tighter operator", u"a+b*c-d", u"abc*+d-"},
    {"operand characters are not grouped", u"12+34", u"1234+"},
    {"close paren pops to its open paren", u"(a+b)*c", u"ab+c*"},
    {"operators below an open paren wait", u"a*(b+c)", u"abc+*"},
    {"an operator inside parentheses keeps the open paren", u"(a*b+c)*d", u"ab*c+d*"},
    {"parenthesised operand", u"(a)", u"a"},
    {"parenthesised operand after an operator", u"a+(b)", u"ab+"},
    {"nested parentheses", u"((a))", u"a"},
    {"empty parentheses", u"()", u""},
    {"operator alone in parentheses", u"(+)", u"+"},
    {"leading operator", u"-a", u"a-"},
    {"the stack has no limit", std::u16string(deep, u'(') + u"a" + std::u16string(deep, u')'), u"a"},
    {"longest accepted input", std::u16string(maxInputLength, u'7'), std::u16string(maxInputLength, u'7')},
    {"a space is invalid", u"a b", u"", TextbookProblem::InvalidCharacter, 1},
    {"a character outside ASCII is invalid", u"a+\u4e2d", u"", TextbookProblem::InvalidCharacter, 2},
    {"close paren with nothing open", u"a+b)", u"", TextbookProblem::UnmatchedParenthesis, 3},
    {"close paren first", u")", u"", TextbookProblem::UnmatchedParenthesis, 0},
    {"open paren never closed", u"a*(b+c", u"", TextbookProblem::UnmatchedParenthesis, 2},
    {"the last open paren left open is named", u"(a(b", u"", TextbookProblem::UnmatchedParenthesis, 2},
    {"a closed pair does not count as left open", u"((a)", u"", TextbookProblem::UnmatchedParenthesis, 0},
    {"an invalid character before a stray paren wins", u"a$)", u"", TextbookProblem::InvalidCharacter, 1},
    {"a stray paren before an invalid character wins", u"a)$", u"", TextbookProblem::UnmatchedParenthesis, 1},
    {"an invalid character wins over an open paren at the end", u"(a$", u"", TextbookProblem::InvalidCharacter, 2},
    {"one character too long", std::u16string(maxInputLength + 1, u'a'), u"", TextbookProblem::InputTooLong, 0},
    {"too long wins over invalid characters", std::u16string(maxInputLength + 1, u'$'), u"",
     TextbookProblem::InputTooLong, 0},
};

// Holds no state of its own; it ties the parameter type to the suite.
class TextbookInfixTable : public ::testing::TestWithParam<Case> {};

// Runs once for each row. The checks are EXPECT, not ASSERT, so a failing row shows a wrong output
// and a wrong problem together.
TEST_P(TextbookInfixTable, GivesTheTextbookResult)
{
    const Case &c = GetParam();
    const TextbookResult r = textbookInfix(c.input);
    // The outputs are compared twice: first as display text, which makes a readable failure
    // message, then unit by unit on the full strings, which catches a difference that the display
    // text leaves out.
    EXPECT_EQ(toUtf8ForDisplay(r.output), toUtf8ForDisplay(c.output));
    EXPECT_TRUE(r.output == c.output) << "outputs differ beyond the displayed prefix";
    EXPECT_STREQ(problemName(r.problem), problemName(c.problem));
    EXPECT_EQ(r.problemPosition, c.problemPosition);
}

// The behaviour text becomes the test's name. GoogleTest refuses duplicate names within a suite,
// so two rows must not share a text.
INSTANTIATE_TEST_SUITE_P(Rules, TextbookInfixTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &param) {
                             return testNameFrom(param.param.behaviour);
                         });

// Replays the recorded sizes the way a reader of the trace must: the stack
// after a step is the one before it cut to stackSize, plus the character
// when the step pushed it.
std::vector<std::u16string> replayStacks(const TextbookTrace &trace)
{
    // One entry per step, with the same index as in trace.steps.
    std::vector<std::u16string> stacks;
    std::u16string stack;
    for (const TextbookStep &step : trace.steps) {
        // The size counts the pushed character, so one is taken off before it is added back. For
        // "/" in "a-(b*c/d)+e" the stack before is "-(*" and the recorded size 3: cutting to 2
        // leaves "-(", and the push makes "-(/". A step that pushes must record at least 1, as the
        // unsigned subtraction would wrap at 0.
        stack.resize(step.stackSize - (step.pushed() ? 1 : 0));
        if (step.pushed())
            stack.push_back(step.character);
        stacks.push_back(stack);
    }
    return stacks;
}

// The text has equal priorities inside the parentheses, "*" then "/", and around them, "-" then
// "+", so both kinds of popping appear in one walk.
TEST(TraceTextbook, WalksThroughEqualPrioritiesAndParentheses)
{
    struct Expected {
        TextbookAction action;
        std::u16string stack;
        std::u16string output;
    };
    // One row per character and a last one for the flush: 11 characters, 12 rows. The output
    // column is all that has been written so far. At ")" the "/" is popped and the "(" dropped,
    // which leaves "-"; the "+" then pops that "-" before it is pushed itself.
    const std::vector<Expected> expected = {
        {TextbookAction::OperandCopied, u"", u"a"},         {TextbookAction::OperatorPushed, u"-", u"a"},
        {TextbookAction::OperatorPushed, u"-(", u"a"},      {TextbookAction::OperandCopied, u"-(", u"ab"},
        {TextbookAction::OperatorPushed, u"-(*", u"ab"},    {TextbookAction::OperandCopied, u"-(*", u"abc"},
        {TextbookAction::OperatorPushed, u"-(/", u"abc*"},  {TextbookAction::OperandCopied, u"-(/", u"abc*d"},
        {TextbookAction::ParenClosed, u"-", u"abc*d/"},     {TextbookAction::OperatorPushed, u"+", u"abc*d/-"},
        {TextbookAction::OperandCopied, u"+", u"abc*d/-e"}, {TextbookAction::Flush, u"", u"abc*d/-e+"},
    };
    const std::u16string text = u"a-(b*c/d)+e";
    const TextbookTrace trace = traceTextbook(text);
    // Must stop the test on a mismatch, as the loop below indexes the steps by the expected count.
    ASSERT_EQ(trace.steps.size(), expected.size());
    const std::vector<std::u16string> stacks = replayStacks(trace);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(trace.steps[i].position, i);
        // The flush step reads no character: its position is the text's length and its character
        // is 0.
        EXPECT_EQ(trace.steps[i].character, i < text.size() ? text[i] : 0);
        EXPECT_EQ(trace.steps[i].action, expected[i].action);
        EXPECT_EQ(toUtf8ForDisplay(stacks[i]), toUtf8ForDisplay(expected[i].stack));
        EXPECT_EQ(toUtf8ForDisplay(trace.outputAfter(i)), toUtf8ForDisplay(expected[i].output));
    }
    // appendedAt gives what one step wrote, while outputAfter gives the whole output up to it.
    // Step 9, the "+", wrote just "-", although the output by then is "abc*d/-".
    EXPECT_TRUE(trace.appendedAt(9) == u"-");
    EXPECT_TRUE(trace.result.output == u"abc*d/-e+");
}

// A trace that meets a problem stops with a Problem step. What was written up to then stays in
// trace.written, while the result's output is empty.
TEST(TraceTextbook, EndsWithTheProblemWhereItWasFound)
{
    struct Row {
        const char16_t *text;
        std::size_t steps;
        std::size_t lastPosition;
        const char16_t *written;
    };
    // The last step's position is where the problem came to light, which can differ from the
    // position in the result. For "a*(b" that step is at 4, past the last character, though the
    // paren at fault is at 2. In "ab$c" the "c" is not read, hence three steps.
    const Row rows[] = {
        {u"a+b)", 4, 3, u"ab+"}, // the stray ")" popped everything before it was found stray
        {u"a*(b", 5, 4, u"ab"},  // found at the end, after the last character
        {u"ab$c", 3, 2, u"ab"},
    };
    for (const Row &row : rows) {
        const TextbookTrace trace = traceTextbook(row.text);
        ASSERT_EQ(trace.steps.size(), row.steps) << toUtf8ForDisplay(row.text);
        EXPECT_EQ(trace.steps.back().action, TextbookAction::Problem);
        EXPECT_EQ(trace.steps.back().position, row.lastPosition);
        EXPECT_TRUE(trace.written == row.written) << toUtf8ForDisplay(trace.written);
        EXPECT_TRUE(trace.result.output.empty());
    }
}

// Compares the two functions where no expected value was written by hand. The seed is fixed, so a
// failing text comes up again on the next run.
TEST(TraceTextbook, AgreesWithTextbookInfixOnRandomTexts)
{
    std::mt19937 rng(9);
    for (int i = 0; i < 5000; ++i) {
        // The alphabet repeats both parens equally, to let pairs match and nest, and has a space
        // to bring in invalid characters.
        const std::u16string text = randomText(rng, u"ab1((()))-+*/% ", 60);
        const TextbookResult expected = textbookInfix(text);
        const TextbookTrace trace = traceTextbook(text);
        ASSERT_TRUE(trace.result.output == expected.output) << toUtf8ForDisplay(text);
        ASSERT_EQ(trace.result.problem, expected.problem);
        ASSERT_EQ(trace.result.problemPosition, expected.problemPosition);
        // Even an empty text gives one step, the flush.
        ASSERT_FALSE(trace.steps.empty());
        // Without a problem there is one step per character plus the flush, so index text.size()
        // is the flush and its output is the final one. By then the stack has to be empty: the
        // parens have matched and the operators are written.
        if (expected.problem == TextbookProblem::None) {
            ASSERT_EQ(trace.steps.size(), text.size() + 1);
            ASSERT_TRUE(trace.outputAfter(text.size()) == expected.output);
            ASSERT_TRUE(replayStacks(trace).back().empty());
        }
    }
}

} // namespace
