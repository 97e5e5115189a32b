// A named mistake run for one step from the method's own state before it:
// what a learner who holds the mistake does there, beside the method.

#include "engine/evaluate.h"
#include "engine/method_state.h"
#include "engine/method_variants.h"
#include "engine/postfix_reading.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace method_variants;

// Each row: the state after the first `before` characters, as the method
// leaves it, then the next character under a policy.
struct StepCase {
    const char *behaviour;
    std::u16string_view text;
    // Both the count of characters replayed and the index of the one under test, so it must stay
    // below the text's length.
    std::size_t before;
    std::u16string_view stack; // "#" first
    std::u16string_view output;
};

template <class Policy> void expectTextbookStep(const StepCase &c)
{
    SCOPED_TRACE(c.behaviour);
    TextbookState state = TextbookState::after(c.text, c.before);
    // A fatal assertion returns from this helper alone, so the rows after it in the calling test
    // still run.
    ASSERT_NE(state.step<Policy>(c.text[c.before]), TextbookAction::Problem);
    // The textbook's stack() comes without the "#" that the rows begin with, so it is put in front
    // here; the program's stack() carries its own.
    EXPECT_EQ(toUtf8ForDisplay(u"#" + std::u16string(state.stack())), toUtf8ForDisplay(c.stack));
    EXPECT_EQ(toUtf8ForDisplay(state.output()), toUtf8ForDisplay(c.output));
    EXPECT_EQ(state.position(), c.before + 1);
}

template <class Policy> void expectProgramStep(const StepCase &c)
{
    SCOPED_TRACE(c.behaviour);
    ProgramState state = ProgramState::after(c.text, c.before);
    ASSERT_NE(state.step<Policy>(c.text[c.before]), StepAction::Failed);
    EXPECT_EQ(toUtf8ForDisplay(state.stack()), toUtf8ForDisplay(c.stack));
    EXPECT_EQ(toUtf8ForDisplay(state.output()), toUtf8ForDisplay(c.output));
    EXPECT_EQ(state.position(), c.before + 1);
}

TEST(TextbookStep, EachMistakeDoesOnlyItsOwnThingFromTheMethodsState)
{
    // After "a-b" the stack is "#-" and the output "ab"; the "+" first moves the equal "-" out,
    // giving "ab-".
    expectTextbookStep<AsTaught>({"the method pops an equal priority", u"a-b+c", 3, u"#+", u"ab-"});
    expectTextbookStep<EqualStays>({"EqualStays pushes over it", u"a-b+c", 3, u"#-+", u"ab"});
    // Here "#+*" and "abc" meet a "-": the "*" and the "+" both bind at least as tightly and come
    // out, where PopsOne in the next row stops after the "*".
    expectTextbookStep<AsTaught>({"the method pops all that bind as tightly", u"a+b*c-d", 5, u"#-", u"abc*+"});
    expectTextbookStep<PopsOne>({"PopsOne pops the top alone", u"a+b*c-d", 5, u"#+-", u"abc*"});
    expectTextbookStep<IgnoresPriority>({"IgnoresPriority pops a looser one", u"a+b*c", 3, u"#*", u"ab+"});
    expectTextbookStep<IgnoresPriority>({"IgnoresPriority stops at a (", u"a*(b+c", 5, u"#*(+", u"abc"});
    // "#-/" meets "+": the "/" comes out and the equal "-" stays, which leaves "#-+".
    expectTextbookStep<Crossed<EqualStays, PopsOne>>(
        {"both crossed pop the tighter top alone", u"a*b-c/d+e", 7, u"#-+", u"ab*cd/"});
}

TEST(ProgramStep, EachMistakeDoesOnlyItsOwnThingFromTheMethodsState)
{
    expectProgramStep<AsTaught>({"an equal priority never pops", u"a-b+c", 3, u"#-+", u"ab"});
    // Because "-" is lower than the "*" on top, all above "#" comes out, even the "+" that equals
    // it and would have stayed had it been on top, as in the row before.
    expectProgramStep<AsTaught>({"a lower one pops down to the barrier", u"a+b*c-d", 5, u"#-", u"abc*+"});
    expectProgramStep<PopsOne>({"PopsOne pops the top alone", u"a+b*c-d", 5, u"#+-", u"abc*"});
    expectProgramStep<IgnoresPriority>({"IgnoresPriority pops an equal one", u"a-b+c", 3, u"#+", u"ab-"});
    expectProgramStep<IgnoresPriority>({"IgnoresPriority never pops for a (", u"a+(b", 2, u"#+(", u"a"});
}

TEST(MethodFinish, EndReversedTakesTheStackOutBottomFirst)
{
    // The stack is "#+*", so bottom first writes "+" before "*"; top first would give "abc*+".
    TextbookState textbook = TextbookState::after(u"a+b*c", 5);
    ASSERT_EQ(textbook.finish<EndReversed>(), TextbookAction::Flush);
    EXPECT_EQ(toUtf8ForDisplay(textbook.output()), "abc+*");

    // This program's only above the nearest barrier.
    ProgramState program = ProgramState::after(u"a*(b+c*d", 8);
    // The stack is "#*(+*": the "+" and "*" above the "(" go out in that order, and the "(" and
    // the "*" under it stay.
    program.finish<EndReversed>();
    EXPECT_EQ(toUtf8ForDisplay(program.output()), "abcd+*");
    EXPECT_EQ(toUtf8ForDisplay(program.stack()), "#*(");
}

TEST(MethodStep, AStepTheMethodCannotTakeLeavesTheStateAsItWas)
{
    // "#" takes one of the operatorStackSize places, so one paren fewer than that fills the stack.
    const std::u16string opens(operatorStackSize - 1, u'(');
    ProgramState program = ProgramState::after(opens, opens.size());
    EXPECT_EQ(program.step(u'('), StepAction::Failed);
    // The refused character does not count as read: the position still points at it.
    EXPECT_EQ(program.position(), opens.size());
    EXPECT_EQ(program.stack().size(), static_cast<std::size_t>(operatorStackSize));

    TextbookState textbook = TextbookState::after(u"a+b", 3);
    EXPECT_EQ(textbook.step(u')'), TextbookAction::Problem);
    EXPECT_EQ(textbook.problem(), TextbookProblem::UnmatchedParenthesis);
    EXPECT_EQ(textbook.problemPosition(), 3u);
    EXPECT_EQ(toUtf8ForDisplay(textbook.output()), "ab+");
}

TEST(ReadingBack, OperandsSwappedTakesTheFirstEntryPoppedAsTheLeftOperand)
{
    // Swapped, "32-4*" gives 2-3 = -1 and then 4*-1 = -4, and "82/" gives 2/8, which is 0 in whole
    // numbers. "34+" comes out the same both ways.
    const struct {
        std::u16string_view form;
        std::int64_t asTaught;
        std::int64_t swapped;
    } rows[] = {{u"93-", 6, -6}, {u"82/", 4, 0}, {u"32-4*", 4, -4}, {u"34+", 7, 7}};
    for (const auto &row : rows) {
        SCOPED_TRACE(toUtf8ForDisplay(row.form));
        EXPECT_EQ(evaluatePostfixWith(row.form).value, row.asTaught);
        EXPECT_EQ(evaluatePostfixWith<OperandsSwapped>(row.form).value, row.swapped);
    }
    // 7 % 2 is 1, while the order as taught, 2 % 7, would give 2.
    EXPECT_EQ(applyPopped<OperandsSwapped>(u'%', 2, 7).value, 1);
    // Swapping moves the division by zero: "90/" becomes 0/9 and "09/" becomes 9/0.
    EXPECT_EQ(evaluatePostfixWith<OperandsSwapped>(u"90/").problem, EvaluationProblem::None);
    EXPECT_EQ(evaluatePostfixWith<OperandsSwapped>(u"09/").problem, EvaluationProblem::DivisionByZero);
}

TEST(ReadingBack, AMistakeOfParenthesesChangesOnePairOfTheFewest)
{
    // Nodes are the form's characters: in "ab+c*d*", 2 is the "+" and 4
    // the first "*".
    const PostfixReading reading = readPostfix(u"ab+c*d*");
    // One reading serves all four writings, and only the parentheses put into the text differ.
    // Leaving out the pair at 2 gives a text that means another expression, while the pair added
    // at 4 keeps the meaning.
    const std::uint32_t whole = reading.whole();
    EXPECT_EQ(toUtf8ForDisplay(infixWriting(reading, whole)), "(a+b)*c*d");
    EXPECT_EQ(toUtf8ForDisplay(infixWritingWith(reading, whole, ParenthesesLeftOut(2))), "a+b*c*d");
    EXPECT_EQ(toUtf8ForDisplay(infixWritingWith(reading, whole, ParenthesesAdded(4))), "((a+b)*c)*d");
    EXPECT_EQ(toUtf8ForDisplay(infixWritingWith(reading, whole, ParenthesesMoved(2, 4))), "(a+b*c)*d");
}

} // namespace
