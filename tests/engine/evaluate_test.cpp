/*
 * Checks evaluatePostfix on single-digit postfix texts, first with a table of values and problems,
 * then with random expressions. For the random part one infix text takes two paths: textbookInfix
 * turns it into postfix for evaluatePostfix, while DirectEvaluator computes it straight from the
 * infix. Both must agree on the value and on the first problem met. That comparison holds only
 * while the direct path carries out its operations in postfix order, each one after both of its
 * operands.
 */
#include "engine/evaluate.h"
#include "engine/textbook.h"
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Lets a failed comparison print the problem by name.
const char *problemName(EvaluationProblem p)
{
    switch (p) {
    case EvaluationProblem::None: return "None";
    case EvaluationProblem::NotNumeric: return "NotNumeric";
    case EvaluationProblem::MissingOperand: return "MissingOperand";
    case EvaluationProblem::LeftoverOperands: return "LeftoverOperands";
    case EvaluationProblem::DivisionByZero: return "DivisionByZero";
    case EvaluationProblem::Overflow: return "Overflow";
    }
    return "?";
}

// The least value is -(2^63), which equals -(8^21) and so can be built from single digits. The
// greatest is one less in magnitude, so negating the least value does not fit.
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();

// digit raised to the power n, as a postfix text: "d" then n - 1 times "d*".
std::u16string power(char16_t digit, int n)
{
    // With n = 3 and digit "8" this gives "88*8*". A power of 1 is the digit alone, as the loop
    // does not run.
    std::u16string s(1, digit);
    // The braces below make a two-character string. Parentheses would take the digit as a count,
    // and "8" would give 56 copies of "*".
    for (int i = 1; i < n; ++i)
        s += std::u16string{digit, u'*'};
    return s;
}

// -(8^21), the least 64-bit value, reached without passing through +8^21.
const std::u16string leastValue = u"0" + power(u'8', 20) + u"-8*";
// The greatest value, -(least + 1).
const std::u16string mostValue = u"0" + leastValue + u"1+-";

// One table row. Where a problem is expected, value is a filler 0 that the test does not compare.
struct Case {
    const char *behaviour;
    std::u16string postfix;
    std::int64_t value;
    EvaluationProblem problem = EvaluationProblem::None;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << "[" << toUtf8ForDisplay(c.postfix) << "]";
}

// Operands are single digits without a sign, so -1 is written "01-" and -7 is "07-". The order of
// problems is pinned too: a non-numeric character wins wherever it stands, then the first failing
// operator from the left, and leftover values count only at the end. So "5550/" is a division by
// zero although values remain, and "5+50/" is a missing operand because its "+" comes first.
const std::vector<Case> cases = {
    {"a single digit", u"5", 5},
    {"this program's postfix of 9-3+2", u"932+-", 4},
    {"the textbook postfix of 9-3+2", u"93-2+", 8},
    {"division truncates", u"72/", 3},
    {"division truncates toward zero", u"07-2/", -3},
    {"remainder", u"72%", 1},
    {"remainder takes the sign of the left operand", u"07-2%", -1},
    {"remainder by a negative divisor", u"702-%", 1},
    {"division by minus one", u"501-/", -5},
    {"remainder by minus one", u"501-%", 0},
    {"nine to the nineteenth fits", power(u'9', 19), 1350851717672992089},
    {"the least value", leastValue, least},
    {"the greatest value", mostValue, most},
    {"the least value remainder minus one is zero", leastValue + u"01-%", 0},
    {"the least value divided by one", leastValue + u"1/", least},
    {"empty text", u"", 0, EvaluationProblem::MissingOperand},
    {"an operator with one value", u"5+", 0, EvaluationProblem::MissingOperand},
    {"an operator alone", u"-", 0, EvaluationProblem::MissingOperand},
    {"two values left", u"55", 0, EvaluationProblem::LeftoverOperands},
    {"division by zero", u"50/", 0, EvaluationProblem::DivisionByZero},
    {"remainder by zero", u"50%", 0, EvaluationProblem::DivisionByZero},
    {"a letter", u"5a+", 0, EvaluationProblem::NotNumeric},
    {"a parenthesis", u"5)", 0, EvaluationProblem::NotNumeric},
    {"a space", u"5 5+", 0, EvaluationProblem::NotNumeric},
    {"not numeric is decided before anything is evaluated", u"50/a", 0, EvaluationProblem::NotNumeric},
    {"division by zero before a missing operand", u"50/+", 0, EvaluationProblem::DivisionByZero},
    {"a missing operand before division by zero", u"5+50/", 0, EvaluationProblem::MissingOperand},
    {"division by zero before leftover values", u"5550/", 0, EvaluationProblem::DivisionByZero},
    {"nine to the twentieth overflows", power(u'9', 20), 0, EvaluationProblem::Overflow},
    {"eight to the twenty-first overflows", power(u'8', 21), 0, EvaluationProblem::Overflow},
    {"the greatest value plus one overflows", mostValue + u"1+", 0, EvaluationProblem::Overflow},
    {"the least value minus one overflows", leastValue + u"1-", 0, EvaluationProblem::Overflow},
    {"the least value divided by minus one overflows", leastValue + u"01-/", 0, EvaluationProblem::Overflow},
    {"the least value times minus one overflows", leastValue + u"01-*", 0, EvaluationProblem::Overflow},
};

class EvaluatePostfixTable : public ::testing::TestWithParam<Case> {};

TEST_P(EvaluatePostfixTable, GivesTheValueOrTheProblem)
{
    const Case &c = GetParam();
    const Evaluation e = evaluatePostfix(c.postfix);
    EXPECT_STREQ(problemName(e.problem), problemName(c.problem));
    // A row with a problem says nothing about the value; the random test below does compare it.
    if (c.problem == EvaluationProblem::None) {
        EXPECT_EQ(e.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, EvaluatePostfixTable, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &param) {
                             return testNameFrom(param.param.behaviour);
                         });

// A well-formed digit expression: an operator between every two operands,
// balanced parentheses, nesting bounded.
std::u16string randomExpression(std::mt19937 &rng, int depth)
{
    static const std::u16string operators = u"+-*/%";
    // With one to four operands per level and depth 3, a text has at most 4^4 = 256 digits and 679
    // characters.
    std::uniform_int_distribution<int> terms(1, 4);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<std::size_t> op(0, operators.size() - 1);
    // At depth 0 the chance of nesting is zero, which is what ends the recursion.
    std::bernoulli_distribution nest(depth > 0 ? 0.3 : 0.0);
    std::u16string s;
    const int count = terms(rng);
    for (int i = 0; i < count; ++i) {
        // An operator goes between operands and never in front of the first, so there is no
        // leading minus and no number of two digits, neither of which single-digit postfix could
        // express.
        if (i > 0)
            s += operators[op(rng)];
        if (nest(rng))
            s += u"(" + randomExpression(rng, depth - 1) + u")";
        else
            s += static_cast<char16_t>(u'0' + digit(rng));
    }
    return s;
}

// Evaluates the infix text directly, by recursive descent, with the same
// arithmetic: each operation after both its operands, so the first problem
// met is the same one the postfix evaluation meets.
class DirectEvaluator {
public:
    // Keeps a view, not a copy, so the infix text must outlive the evaluator.
    explicit DirectEvaluator(std::u16string_view infix) : text(infix) {}

    Evaluation run()
    {
        const std::int64_t value = expression();
        // The value is forced to 0 once a problem is recorded, since what the parse returns after
        // that has no meaning.
        return {problem == EvaluationProblem::None ? value : 0, problem};
    }

private:
    // Folding into value from the left groups equal priorities to the left: 9-3+2 becomes (9-3)+2
    // = 8. The right-hand term is finished before combine runs, so a problem inside it is recorded
    // ahead of one in this operation.
    std::int64_t expression()
    {
        std::int64_t value = term();
        while (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
            const char16_t op = text[at++];
            value = combine(op, value, term());
        }
        return value;
    }

    // The operators handled here bind tighter because expression() sees a product only as one
    // finished term.
    std::int64_t term()
    {
        std::int64_t value = factor();
        while (at < text.size() && (text[at] == u'*' || text[at] == u'/' || text[at] == u'%')) {
            const char16_t op = text[at++];
            value = combine(op, value, factor());
        }
        return value;
    }

    // Reads without checking the end of the text, so it needs the well-formed input
    // randomExpression makes: a digit or "(" at this position, and a ")" for each "(".
    std::int64_t factor()
    {
        if (text[at] == u'(') {
            ++at;
            const std::int64_t value = expression();
            ++at; // ")"
            return value;
        }
        return text[at++] - u'0';
    }

    // The first problem sticks. Later calls return 0 without computing, but parsing goes on, so
    // the position still moves past the rest of the text.
    std::int64_t combine(char16_t op, std::int64_t a, std::int64_t b)
    {
        if (problem != EvaluationProblem::None)
            return 0;
        std::int64_t r = 0;
        bool overflow = false;
        // The builtins return true when the exact result does not fit 64 bits, which avoids the
        // undefined behaviour of a plain signed overflow.
        if (op == u'+')
            overflow = __builtin_add_overflow(a, b, &r);
        else if (op == u'-')
            overflow = __builtin_sub_overflow(a, b, &r);
        else if (op == u'*')
            overflow = __builtin_mul_overflow(a, b, &r);
        else if (b == 0)
            problem = EvaluationProblem::DivisionByZero;
        else if (op == u'/') {
            // The least value divided by -1 would be 2^63, one more than fits, and the division
            // itself is undefined, so it must be caught beforehand.
            overflow = a == least && b == -1;
            r = overflow ? 0 : a / b;
        } else {
            // A remainder by -1 is 0 for any left operand. It is not computed, because least % -1
            // is undefined in C++ even though the answer is plain.
            r = b == -1 ? 0 : a % b;
        }
        if (overflow)
            problem = EvaluationProblem::Overflow;
        return r;
    }

    std::u16string_view text;
    std::size_t at = 0;
    EvaluationProblem problem = EvaluationProblem::None;
};

TEST(EvaluatePostfixProperties, TextbookPostfixHasTheValueOfTheInfixExpression)
{
    std::mt19937 rng(20261213);
    int divisionsByZero = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::u16string text = randomExpression(rng, 3);
        const TextbookResult postfix = textbookInfix(text);
        // Without a valid postfix the two paths have nothing to compare, so this stops the test.
        ASSERT_EQ(postfix.problem, TextbookProblem::None) << toUtf8ForDisplay(text);
        const Evaluation expected = DirectEvaluator(text).run();
        const Evaluation actual = evaluatePostfix(postfix.output);
        ASSERT_EQ(actual.problem, expected.problem) << toUtf8ForDisplay(text);
        // Compared even after a problem, so evaluatePostfix has to report 0 there, as run() does.
        ASSERT_EQ(actual.value, expected.value) << toUtf8ForDisplay(text);
        divisionsByZero += expected.problem == EvaluationProblem::DivisionByZero;
    }
    // The random expressions reach both outcomes, or the test shows little.
    EXPECT_GT(divisionsByZero, 100);
    // At most 3,999 of the 5,000 may divide by zero, which leaves at least 1,001 that end in
    // another way.
    EXPECT_LT(divisionsByZero, 4000);
}

} // namespace
