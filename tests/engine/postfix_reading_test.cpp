/*
 * Checks readPostfix, which turns a postfix form back into infix and keeps a node for what it
 * built along the way, together with the two functions that write a node as text. A table fixes
 * the outcome, the entries left, the brackets and the values; further tests walk the stack after
 * each character and try the longest forms. The random tests close the loop: textbookInfix must
 * turn a writing back into its form, and evaluatePostfix must agree with the stored values. Nodes
 * are plain indexes, used for both nodes and values of the same reading.
 */
#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "engine/textbook.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Lets a failed outcome check print a name instead of a number.
const char *outcomeName(ReadingOutcome o)
{
    switch (o) {
    case ReadingOutcome::Empty: return "Empty";
    case ReadingOutcome::Whole: return "Whole";
    case ReadingOutcome::EntriesLeft: return "EntriesLeft";
    case ReadingOutcome::MissingOperand: return "MissingOperand";
    }
    return "?";
}

// One table row. A row with the outcome Whole must list its writing in entries, because the test
// calls front() on it.
struct Case {
    const char *behaviour;
    std::u16string form;
    ReadingOutcome outcome;
    // What each entry left reads as, bottom first; the whole form's for Whole.
    std::vector<std::u16string> entries;
    // The index of the operator that lacked operands, which is also the number of characters read
    // before it: 1 for "a+b".
    std::size_t stoppedAt = 0; // for MissingOperand
    // No value together with no problem means the form is not numeric, as with letters; the test
    // derives the expected numeric flag from these two fields.
    std::optional<std::int64_t> value = std::nullopt;
    EvaluationProblem problem = EvaluationProblem::None;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.form) << "]";
}

// 9 multiplied by itself 21 times: past the greatest 64-bit value.
std::u16string nineToThe21st()
{
    // The first 9 and 20 rounds of "9*" make 21 factors. 9^19 still fits 64 bits and 9^20 does
    // not, so the overflow comes well before the "1-" the table appends and has to be carried
    // through that last step.
    std::u16string s = u"9";
    for (int i = 1; i < 21; ++i)
        s += u"9*";
    return s;
}

// A left operand gets brackets if its operator is looser, a right operand also if it is equal. So
// "ab-c-" reads "a-b-c", while "abc--" needs "a-(b-c)" to keep its grouping. The numbers after the
// entries are stoppedAt and then the value: "932+-" is 9-(3+2) = 4, "93-2+" is 9-3+2 = 8.
const std::vector<Case> cases = {
    {"this program's form of 9-3+2", u"932+-", ReadingOutcome::Whole, {u"9-(3+2)"}, 0, 4},
    {"the textbook's form of 9-3+2", u"93-2+", ReadingOutcome::Whole, {u"9-3+2"}, 0, 8},
    {"this program's form of a-b+c", u"abc+-", ReadingOutcome::Whole, {u"a-(b+c)"}},
    {"the textbook's form of a-b+c", u"ab-c+", ReadingOutcome::Whole, {u"a-b+c"}},
    {"this program's form of a+(b) leaves two entries", u"ab", ReadingOutcome::EntriesLeft, {u"a", u"b"}},
    {"the textbook's form of a+(b)", u"ab+", ReadingOutcome::Whole, {u"a+b"}},
    {"an operator first finds no operands", u"+", ReadingOutcome::MissingOperand, {}, 0},
    {"an operator after one operand stops the reading", u"a+b", ReadingOutcome::MissingOperand, {}, 1},
    {"equal priorities on the right are bracketed", u"abc--", ReadingOutcome::Whole, {u"a-(b-c)"}},
    {"equal priorities on the left are not", u"ab-c-", ReadingOutcome::Whole, {u"a-b-c"}},
    {"a product on the right is bracketed", u"abc**", ReadingOutcome::Whole, {u"a*(b*c)"}},
    {"a tighter operator on the right needs none", u"abc*+", ReadingOutcome::Whole, {u"a+b*c"}},
    {"a looser operator on the left is bracketed", u"ab+c*", ReadingOutcome::Whole, {u"(a+b)*c"}},
    {"a looser operator on the right is bracketed", u"abc+*", ReadingOutcome::Whole, {u"a*(b+c)"}},
    {"remainder beside division", u"ab%c/", ReadingOutcome::Whole, {u"a%b/c"}},
    {"both sides bracketed", u"ab+cd-%", ReadingOutcome::Whole, {u"(a+b)%(c-d)"}},
    {"an empty form", u"", ReadingOutcome::Empty, {}},
    {"entries left after a combination", u"ab+c", ReadingOutcome::EntriesLeft, {u"a+b", u"c"}},
    {"division by zero inside an entry",
     u"90/1+",
     ReadingOutcome::Whole,
     {u"9/0+1"},
     0,
     std::nullopt,
     EvaluationProblem::DivisionByZero},
    {"a remainder by zero",
     u"70%",
     ReadingOutcome::Whole,
     {u"7%0"},
     0,
     std::nullopt,
     EvaluationProblem::DivisionByZero},
    {"overflow inside an entry",
     nineToThe21st() + u"1-",
     ReadingOutcome::Whole,
     {u"9*9*9*9*9*9*9*9*9*9*9*9*9*9*9*9*9*9*9*9*9-1"},
     0,
     std::nullopt,
     EvaluationProblem::Overflow},
    {"division truncates toward zero", u"07-2/", ReadingOutcome::Whole, {u"(0-7)/2"}, 0, -3},
    {"remainder takes the left operand's sign", u"07-2%", ReadingOutcome::Whole, {u"(0-7)%2"}, 0, -1},
    {"letters and digits together have no value", u"a1+", ReadingOutcome::Whole, {u"a+1"}},
};

class ReadPostfixTable : public ::testing::TestWithParam<Case> {};

TEST_P(ReadPostfixTable, ReadsTheFormBack)
{
    const Case &c = GetParam();
    const PostfixReading reading = readPostfix(c.form);
    // What is checked next depends on the outcome, so a wrong one ends the test here.
    ASSERT_STREQ(outcomeName(reading.outcome), outcomeName(c.outcome));
    if (c.outcome == ReadingOutcome::MissingOperand) {
        EXPECT_EQ(reading.stoppedAt, c.stoppedAt);
        EXPECT_EQ(reading.charactersRead(), c.stoppedAt);
        return;
    }
    // Unless an operand is missing, the reading goes through to the last character, even when
    // several entries remain.
    EXPECT_EQ(reading.charactersRead(), c.form.size());
    std::vector<std::u16string> entries;
    // The entries come bottom first, which is the order they have in the table and in the form.
    for (std::uint32_t node : reading.entriesLeft())
        entries.push_back(infixWriting(reading, node));
    EXPECT_EQ(entries, c.entries);
    if (c.outcome != ReadingOutcome::Whole)
        return;
    const ReadingNode &whole = reading.nodes[reading.whole()];
    // The length stored in the node must match the written text, brackets included: 7 for
    // "9-(3+2)".
    EXPECT_EQ(whole.length, c.entries.front().size());
    EXPECT_EQ(reading.numeric, c.value || c.problem != EvaluationProblem::None);
    if (reading.numeric) {
        // Values are looked up with the same index as nodes.
        const Evaluation &value = reading.values[reading.whole()];
        EXPECT_EQ(value.problem, c.problem);
        // Rows that expect a problem give no value, and then the stored one is not compared.
        if (c.value) {
            EXPECT_EQ(value.value, *c.value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ReadPostfixTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &param) {
                             return testNameFrom(param.param.behaviour);
                         });

TEST(ReadPostfix, EachStepKeepsTheStackItBuilt)
{
    // 9 3 2 + -: the stacks after each character, bottom first.
    const PostfixReading reading = readPostfix(u"932+-");
    // A digit adds one entry, while an operator replaces the top two by one, so the five
    // characters give stack sizes 1, 2, 3, 2 and 1.
    const std::vector<std::vector<std::u16string>> stacks = {
        {u"9"}, {u"9", u"3"}, {u"9", u"3", u"2"}, {u"9", u"3+2"}, {u"9-(3+2)"}};
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        std::vector<std::u16string> stack;
        // The links lead from the top downwards, so inserting at the front restores bottom-first
        // order. The reading is already complete here, so this works only if later steps leave the
        // links of earlier nodes alone.
        for (std::uint32_t node = reading.topAfter(i); node != noReadingNode; node = reading.nodes[node].below)
            stack.insert(stack.begin(), infixWriting(reading, node));
        EXPECT_EQ(stack, stacks[i]) << "after character " << i + 1;
    }
}

TEST(ReadPostfix, LongestFormsAreWrittenWholeAndByTheirTails)
{
    // 32,767 characters each: a chain grouped to the left, and one grouped
    // to the right, which brackets every level and so reads back into more
    // than a conversion takes.
    std::u16string leftChain = u"a";
    // One "a" and 16,383 times "b+" make 1 + 32,766 = 32,767 characters.
    for (int i = 0; i < 16383; ++i)
        leftChain += u"b+";
    // Reads as a-(a-(a-...)), nested 16,383 operations deep, so a writer that recursed once per
    // level would need that many calls.
    const std::u16string rightChain = std::u16string(16384, u'a') + std::u16string(16383, u'-');
    for (const std::u16string &form : {leftChain, rightChain}) {
        ASSERT_EQ(form.size(), 32767u);
        const PostfixReading reading = readPostfix(form);
        ASSERT_EQ(reading.outcome, ReadingOutcome::Whole);
        const std::u16string written = infixWriting(reading, reading.whole());
        EXPECT_EQ(written.size(), reading.nodes[reading.whole()].length);
        // With a limit, infixWriting gives the last characters and infixWritingStart the first
        // ones; both must match a cut from the full text.
        EXPECT_TRUE(infixWriting(reading, reading.whole(), 40) == written.substr(written.size() - 40));
        EXPECT_TRUE(infixWritingStart(reading, reading.whole(), 40) == written.substr(0, 40));
        // The left chain has no brackets and reads back at its own length. The right chain grows
        // to 65,531 characters and skips this check.
        if (written.size() <= 32767) {
            EXPECT_TRUE(textbookInfix(written).output == form);
        }
    }
    // Every "-" but the innermost brackets its right operand.
    EXPECT_EQ(readPostfix(rightChain).nodes.back().length, 32767u + 2 * 16382);
}

// A form that is one expression: operands and operators over `alphabet`,
// at most maxOperands operands.
std::u16string randomWholeForm(std::mt19937 &rng, std::u16string_view operands, int maxOperands)
{
    const std::u16string_view operators = u"+-*/%";
    const int count = std::uniform_int_distribution<int>(1, maxOperands)(rng);
    std::u16string form;
    // depth is the number of values a reader would have on its stack at this point.
    int pushed = 0, depth = 0;
    while (pushed < count || depth > 1) {
        // With fewer than two values an operand is forced, so an operator always finds two. Once
        // all operands are out, only operators follow until one value is left, so n operands give
        // 2n - 1 characters.
        const bool push = pushed < count && (depth < 2 || std::bernoulli_distribution(0.55)(rng));
        if (push) {
            form += operands[std::uniform_int_distribution<std::size_t>(0, operands.size() - 1)(rng)];
            ++pushed;
            ++depth;
        } else {
            form += operators[std::uniform_int_distribution<std::size_t>(0, operators.size() - 1)(rng)];
            --depth;
        }
    }
    return form;
}

TEST(ReadPostfixProperties, TheTextbookConvertsTheReadingBackIntoTheForm)
{
    std::mt19937 rng(20261213);
    for (int i = 0; i < 5000; ++i) {
        // Letters and digits are mixed because this test is about grouping, not values.
        const std::u16string form = randomWholeForm(rng, u"abcxyz019", 12);
        const PostfixReading reading = readPostfix(form);
        ASSERT_EQ(reading.outcome, ReadingOutcome::Whole) << toUtf8ForDisplay(form);
        const std::u16string written = infixWriting(reading, reading.whole());
        // A lost bracket shows up here: "abc--" written as "a-b-c" would convert to "ab-c-"
        // instead.
        EXPECT_EQ(textbookInfix(written).output, form) << toUtf8ForDisplay(written);
    }
}

TEST(ReadPostfixProperties, ValuesAgreeWithTheEvaluation)
{
    std::mt19937 rng(7);
    int withProblem = 0;
    for (int i = 0; i < 5000; ++i) {
        // Digits alone make each form numeric. Fourteen of them reach at most 9^14 =
        // 22,876,792,454,961 in magnitude, far inside 64 bits, so division by zero is the one
        // problem that can occur.
        const std::u16string form = randomWholeForm(rng, u"0123456789", 14);
        const PostfixReading reading = readPostfix(form);
        const Evaluation expected = evaluatePostfix(form);
        const Evaluation &read = reading.values[reading.whole()];
        ASSERT_TRUE(reading.numeric);
        EXPECT_EQ(read.problem, expected.problem) << toUtf8ForDisplay(form);
        // After a problem the two sides need to agree on the problem alone, not on the value.
        if (expected.problem == EvaluationProblem::None) {
            EXPECT_EQ(read.value, expected.value) << toUtf8ForDisplay(form);
        } else {
            ++withProblem;
        }
    }
    // Random digits divide by zero often enough to try that path too.
    EXPECT_GT(withProblem, 0);
}

TEST(ReadPostfixProperties, EveryTailAndStartIsPartOfTheWholeWriting)
{
    std::mt19937 rng(42);
    for (int i = 0; i < 300; ++i) {
        // These forms need not be well-formed. A reading may stop early or leave several entries,
        // and whatever nodes it made are still checked.
        const std::u16string form = randomText(rng, u"abc+-*/%", 30);
        const PostfixReading reading = readPostfix(form);
        // Goes through inner nodes as well as finished entries, since a writing can be asked for
        // at any of them.
        for (std::uint32_t node = 0; node < reading.nodes.size(); ++node) {
            const std::u16string whole = infixWriting(reading, node);
            ASSERT_EQ(whole.size(), reading.nodes[node].length);
            // The limit 5 is often longer than the writing, as for a single letter, and must then
            // give the whole text.
            for (std::size_t limit : {std::size_t{1}, std::size_t{5}, whole.size()}) {
                // The minimum keeps the unsigned subtraction from wrapping when the limit exceeds
                // the size: 1 - min(5, 1) is 0.
                EXPECT_EQ(infixWriting(reading, node, limit),
                          whole.substr(whole.size() - std::min(limit, whole.size())));
                // No minimum is needed here, because substr itself shortens a count that runs past
                // the end.
                EXPECT_EQ(infixWritingStart(reading, node, limit), whole.substr(0, limit));
            }
        }
    }
}

} // namespace
