/*
 * Checks the step trace of the conversion that leaves an operator of equal priority on the stack,
 * as traceInfix records it. One test walks through a whole conversion, one picks single steps that
 * each show a rule, and one looks at conversions that end early or have nothing to read. The last
 * replays the output changes of random traces and holds them against convertInfix. In the expected
 * stacks "#" is the bottom entry, and a trace closes with a Flush or a Failed step.
 */
#include "engine/trace.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// appended is what this step alone wrote, not the output so far. A character of 0 marks the flush,
// which reads nothing.
struct ExpectedStep {
    char16_t character;
    StepAction action;
    std::u16string stack;
    std::u16string appended;
};

TEST(TraceInfix, WalksThroughParenthesisedSumTimesOperand)
{
    // At ")" the "+" is popped and the "(" dropped in one step, so the stack goes from "#(+"
    // straight to "#". The flush then writes "*" and leaves "#" in place.
    const std::vector<ExpectedStep> expected = {
        {u'(', StepAction::OperatorPushed, u"#(", u""},
        {u'a', StepAction::OperandCopied, u"#(", u"a"},
        {u'+', StepAction::OperatorPushed, u"#(+", u""},
        {u'b', StepAction::OperandCopied, u"#(+", u"b"},
        {u')', StepAction::PoppedToBarrierAndDiscardedOpenParen, u"#", u"+"},
        {u'*', StepAction::OperatorPushed, u"#*", u""},
        {u'c', StepAction::OperandCopied, u"#*", u"c"},
        {0, StepAction::Flush, u"#", u"*"},
    };
    const ConversionTrace trace = traceInfix(u"(a+b)*c");
    EXPECT_TRUE(trace.result.output == u"ab+c*");
    // Guards the indexing in the loop below.
    ASSERT_EQ(trace.steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const ConversionStep &step = trace.steps[i];
        EXPECT_EQ(step.position, i);
        EXPECT_EQ(step.character, expected[i].character);
        EXPECT_EQ(step.action, expected[i].action);
        EXPECT_TRUE(step.stack() == expected[i].stack);
        EXPECT_TRUE(step.appended() == expected[i].appended);
    }
}

TEST(TraceInfix, NamesEachRuleWhereItApplies)
{
    struct Row {
        const char16_t *text;
        std::size_t step;
        StepAction action;
        const char16_t *stack;
    };
    // In "(a)" the ")" meets "(" on top and is stored above it, giving "#()". In "a+b)" there is
    // no "(", so popping runs down to "#" and the ")" is not kept. In "a+(b)" the stored ")" stops
    // the flush, so the "+" beneath is never written and the stack stays "#+()".
    const Row rows[] = {
        {u"(a)", 2, StepAction::CloseParenStoredAsBarrier, u"#()"},
        {u"a*b+c", 3, StepAction::PoppedToBarrier, u"#+"},
        {u"a+b)", 3, StepAction::PoppedToBarrier, u"#"},
        {u"a b", 1, StepAction::InvalidCharacter, u"#"},
        {u"a+(b)", 5, StepAction::Flush, u"#+()"},
    };
    for (const Row &row : rows) {
        const ConversionTrace trace = traceInfix(row.text);
        // The step is a zero-based index, so there must be more steps than its value.
        ASSERT_GT(trace.steps.size(), row.step);
        const ConversionStep &step = trace.steps[row.step];
        EXPECT_EQ(step.action, row.action) << "step " << row.step;
        EXPECT_TRUE(step.stack() == row.stack) << "step " << row.step;
    }
    // The space discards the "a" written before it.
    EXPECT_TRUE(traceInfix(u"a b").steps[1].emptiedOutput());
}

TEST(TraceInfix, EndsWithTheFailureAndWhereItHappened)
{
    // Twenty parens fit; the twenty-first, at index 20, fails. The stack then holds "#" and the 20
    // parens, 21 entries, and the "a" is not read.
    const ConversionTrace full = traceInfix(std::u16string(21, u'(') + u"a");
    EXPECT_EQ(full.result.failure, ConversionFailure::StackFull);
    ASSERT_EQ(full.steps.size(), 21u);
    EXPECT_EQ(full.steps.back().action, StepAction::Failed);
    EXPECT_EQ(full.steps.back().position, 20u);
    EXPECT_EQ(full.steps.back().stack().size(), 21u);

    // The length is refused before the first character, so the single step is the failure at
    // position 0.
    const ConversionTrace tooLong = traceInfix(std::u16string(maxInputLength + 1, u'a'));
    EXPECT_EQ(tooLong.result.failure, ConversionFailure::InputTooLong);
    ASSERT_EQ(tooLong.steps.size(), 1u);
    EXPECT_EQ(tooLong.steps[0].action, StepAction::Failed);
    EXPECT_EQ(tooLong.steps[0].position, 0u);

    // An empty text still has its flush.
    const ConversionTrace empty = traceInfix(u"");
    ASSERT_EQ(empty.steps.size(), 1u);
    EXPECT_EQ(empty.steps[0].action, StepAction::Flush);
}

// The trace must tell the same story as the result: replaying each step's
// change to the output rebuilds the output, and the result is convertInfix's.
TEST(TraceInfix, AgreesWithConvertInfixOnRandomTexts)
{
    std::mt19937 rng(42);
    for (int i = 0; i < 5000; ++i) {
        // Open parens outnumber close parens in the alphabet, which helps the stack to fill up and
        // brings in the StackFull ending.
        const std::u16string text = randomText(rng, u"ab1((()-+*/% \u4e2d", 80);
        const ConversionResult expected = convertInfix(text);
        const ConversionTrace trace = traceInfix(text);
        ASSERT_TRUE(trace.result.output == expected.output);
        ASSERT_EQ(trace.result.invalidSeen, expected.invalidSeen);
        ASSERT_EQ(trace.result.failure, expected.failure);

        std::u16string replayed;
        for (const ConversionStep &step : trace.steps) {
            // Clearing has to come before appending, or text from before an invalid character
            // would stay in the replayed output.
            if (step.emptiedOutput())
                replayed.clear();
            replayed += step.appended();
        }
        ASSERT_TRUE(replayed == expected.output);
        // The closing Flush or Failed step is left out of the count. A failure at position p comes
        // after one step for each of the p characters before it: with 21 open parens there are 21
        // steps, and 20 of them precede the failure at 20.
        const std::size_t characterSteps = trace.steps.size() - 1;
        ASSERT_EQ(characterSteps,
                  expected.failure == ConversionFailure::None ? text.size() : trace.steps.back().position);
    }
}

} // namespace
