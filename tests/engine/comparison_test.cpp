/*
 * Checks where the program's rules first part from the textbook method, which rule is named as the
 * cause, and what each postfix form evaluates to. A table of texts pins the step and rule, a
 * second one pins the values, and random texts then look for a parting that no rule explains. All
 * of them go through one helper that traces a text and compares that trace with the textbook
 * method.
 */
#include "engine/comparison.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const char *ruleName(PartingRule r)
{
    switch (r) {
    case PartingRule::None: return "None";
    case PartingRule::EqualPriorityStays: return "EqualPriorityStays";
    case PartingRule::OpenParenDiscarded: return "OpenParenDiscarded";
    case PartingRule::CloseParenStored: return "CloseParenStored";
    case PartingRule::FlushStopsAtBarrier: return "FlushStopsAtBarrier";
    case PartingRule::StrayCloseParen: return "StrayCloseParen";
    case PartingRule::StackFull: return "StackFull";
    case PartingRule::InvalidCharacter: return "InvalidCharacter";
    case PartingRule::Unexplained: return "Unexplained";
    }
    // Reached only by a value that is none of the enumerators, since the switch has no default.
    return "?";
}

MethodComparison compare(std::u16string_view text)
{
    // The trace must come from the same text that is compared, so both are made here from one
    // argument.
    return compareWithTextbook(text, traceInfix(text));
}

struct Case {
    const char *behaviour;
    std::u16string input;
    PartingRule rule;
    std::size_t partingStep; // 1-based, as the step table counts
    bool sameResult;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.input) << "]";
}

// A parting is the first step where the methods differ, which need not change the result. In
// "a-b+c" step 4 reads "+": the textbook pops "-" first, while the program stacks "+" on it. "(a)"
// parts at its ")", yet both write "a". Rows with no parting give step 0, which is not compared.
const std::vector<Case> cases = {
    {"equal priorities do not pop", u"a-b+c", PartingRule::EqualPriorityStays, 4, false},
    {"equal multiplicative priorities do not pop", u"a*b%c", PartingRule::EqualPriorityStays, 4, false},
    {"close paren meeting a barrier is stored", u"a+(b)", PartingRule::CloseParenStored, 5, false},
    {"empty parentheses store the close paren", u"()", PartingRule::CloseParenStored, 2, true},
    {"the flush stops at the first barrier", u"a*(b+c", PartingRule::FlushStopsAtBarrier, 7, false},
    {"an open paren never closed", u"(a", PartingRule::FlushStopsAtBarrier, 3, false},
    {"a stray close paren only pops", u"a+b)", PartingRule::StrayCloseParen, 4, false},
    {"a stray close paren on the bottom entry is stored", u"a)", PartingRule::StrayCloseParen, 2, false},
    {"twenty pending entries fill the stack", std::u16string(21, u'(') + u"a", PartingRule::StackFull, 21, false},
    {"barred sums fill the stack", u"(a)+(b)+(c)+(d)+(e)+(f)+(g)+(h)", PartingRule::CloseParenStored, 3, false},
    {"a lower priority drops the open paren", u"(a*b+c)*d", PartingRule::OpenParenDiscarded, 5, true},
    {"results agree while the stacks part", u"(a)", PartingRule::CloseParenStored, 3, true},
    {"different postfix, parting late", u"(5+3)*(2+1)*2", PartingRule::EqualPriorityStays, 12, false},
    {"an invalid character stops the textbook", u"a b", PartingRule::InvalidCharacter, 2, false},
    {"the same at every step", u"a+b*c-d", PartingRule::None, 0, true},
    {"the same with parentheses", u"(a+b)*c", PartingRule::None, 0, true},
    {"the same for an empty text", u"", PartingRule::None, 0, true},
    {"the same for the longest text", std::u16string(maxInputLength, u'x'), PartingRule::None, 0, true},
    {"a text too long for both", std::u16string(maxInputLength + 1, u'x'), PartingRule::None, 0, false},
};

class CompareWithTextbookTable : public ::testing::TestWithParam<Case> {};

TEST_P(CompareWithTextbookTable, FindsWhereAndWhyTheMethodsPart)
{
    const Case &c = GetParam();
    const MethodComparison comparison = compare(c.input);
    EXPECT_STREQ(ruleName(comparison.rule), ruleName(c.rule));
    if (c.rule != PartingRule::None) {
        // The comparison counts steps from 0 and the table from 1, so "a-b+c" gives 3 here for the
        // table's 4.
        EXPECT_EQ(comparison.partingStep + 1, c.partingStep);
    }
    EXPECT_EQ(comparison.sameResult, c.sameResult);
}

INSTANTIATE_TEST_SUITE_P(Partings, CompareWithTextbookTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &param) {
                             // GoogleTest needs a different name for each row, so no two
                             // behaviours may turn into the same one.
                             return testNameFrom(param.param.behaviour);
                         });

TEST(CompareWithTextbook, EvaluatesBothFormsOfDigitExpressions)
{
    // An empty optional means that no value is offered at all, which differs from an evaluation
    // that ran and met a problem.
    struct Row {
        const char16_t *text;
        std::optional<Evaluation> program;
        std::optional<Evaluation> textbook;
    };
    const auto value = [](std::int64_t v) { return Evaluation{v, EvaluationProblem::None}; };
    // The value is compared even beside a problem, so an evaluation that fails is expected to hold
    // 0.
    const auto problem = [](EvaluationProblem p) { return Evaluation{0, p}; };
    // "9-3+2" shows the cost of not popping equal priorities: the program works out 9-(3+2) = 4,
    // the textbook (9-3)+2 = 8. In "(5+3)*(2+1)*2" the grouping differs too, but multiplication
    // gives 48 either way.
    const Row rows[] = {
        {u"9-3+2", value(4), value(8)},
        {u"(5+3)*(2+1)*2", value(48), value(48)},
        {u"1/0", problem(EvaluationProblem::DivisionByZero), problem(EvaluationProblem::DivisionByZero)},
        {u"1+(2)", problem(EvaluationProblem::LeftoverOperands), value(3)}, // "+" never comes out
        {u"-1", problem(EvaluationProblem::MissingOperand), problem(EvaluationProblem::MissingOperand)},
        {u"1(2)", problem(EvaluationProblem::LeftoverOperands), problem(EvaluationProblem::LeftoverOperands)},
        {u"1*(2+3", problem(EvaluationProblem::LeftoverOperands), std::nullopt}, // "(" is unclosed
        {u"a+1", std::nullopt, std::nullopt},                                    // a letter: no values
        {u"1 + 2", std::nullopt, std::nullopt},                                  // an invalid character: no values
        {u"(+)", std::nullopt, std::nullopt},                                    // no operand at all
        {u"(((((((((((((((((((((1", std::nullopt, std::nullopt},                 // the stack filled up
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(toUtf8ForDisplay(row.text));
        const MethodComparison c = compare(row.text);
        for (const auto &[actual, expected] :
             {std::pair{c.programValue, row.program}, std::pair{c.textbookValue, row.textbook}}) {
            // Stops the test before the dereferences below, which need both optionals to hold a
            // value.
            ASSERT_EQ(actual.has_value(), expected.has_value());
            if (expected) {
                EXPECT_EQ(actual->problem, expected->problem);
                EXPECT_EQ(actual->value, expected->value);
            }
        }
    }
}

// Every parting is one the rules explain, and methods that never part give
// the same result.
TEST(CompareWithTextbook, ExplainsEveryPartingOnRandomTexts)
{
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 rng(1213);
    for (int i = 0; i < 20000; ++i) {
        // Half of the texts hold a space, which the textbook method refuses.
        const std::u16string text = randomText(rng, i % 2 ? u"ab12((()))-+*/% " : u"ab12((()))-+*/%", 50);
        const MethodComparison c = compare(text);
        ASSERT_NE(c.rule, PartingRule::Unexplained) << toUtf8ForDisplay(text);
        // This holds one way only, as methods that part may still agree on the result. It also
        // relies on texts within the length limit: one too long for both has no parting and still
        // does not count as the same result.
        if (c.rule == PartingRule::None) {
            ASSERT_TRUE(c.sameResult) << toUtf8ForDisplay(text);
        }
    }
}

} // namespace
