/*
 * Evaluates postfix text in one pass over a stack of 64-bit values, after checking that every
 * character is a digit or binary operator. Each operator replaces two values with one, and the
 * first problem ends the run.
 */
#include "engine/evaluate.h"

#include "engine/characters.h"

#include <algorithm>
#include <vector>

using characters::isBinaryOperator;
using characters::isDigit;

// An operator outside the five would yield 0 with no problem; evaluatePostfixWith filters its text
// beforehand.
Evaluation applyOperator(char16_t op, std::int64_t a, std::int64_t b)
{
    std::int64_t value = 0;
    bool overflow = false;
    switch (op) {
    case u'+': overflow = __builtin_add_overflow(a, b, &value); break;
    case u'-': overflow = __builtin_sub_overflow(a, b, &value); break;
    case u'*': overflow = __builtin_mul_overflow(a, b, &value); break;
    case u'/':
    case u'%':
        if (b == 0)
            return {0, EvaluationProblem::DivisionByZero};
        // a / -1 is -a, out of range only for the least value; a % -1 is 0,
        // though C++ leaves the least value % -1 undefined.
        if (b == -1) {
            if (op == u'/')
                overflow = __builtin_sub_overflow(std::int64_t{0}, a, &value);
        } else {
            value = op == u'/' ? a / b : a % b;
        }
        break;
    }
    return overflow ? Evaluation{0, EvaluationProblem::Overflow} : Evaluation{value, EvaluationProblem::None};
}

template <class Policy> Evaluation evaluatePostfixWith(std::u16string_view postfix)
{
    // Checked over the whole text first, so "10/a" is NotNumeric, not DivisionByZero. An empty
    // text passes and ends as MissingOperand.
    if (!std::all_of(postfix.begin(), postfix.end(), [](char16_t c) { return isDigit(c) || isBinaryOperator(c); }))
        return {0, EvaluationProblem::NotNumeric};

    std::vector<std::int64_t> values;
    for (char16_t c : postfix) {
        if (isDigit(c)) {
            values.push_back(c - u'0');
            continue;
        }
        if (values.size() < 2)
            return {0, EvaluationProblem::MissingOperand};
        const std::int64_t popped = values.back();
        values.pop_back();
        // For "82-", popped is 2 and the entry under it 8, giving 6; OperandsSwapped gives -6.
        const Evaluation step = applyPopped<Policy>(c, values.back(), popped);
        if (step.problem != EvaluationProblem::None)
            return step;
        values.back() = step.value;
    }
    if (values.empty())
        return {0, EvaluationProblem::MissingOperand};
    // "12" is two numbers, 1 and 2, with no operator to join them.
    if (values.size() > 1)
        return {0, EvaluationProblem::LeftoverOperands};
    return {values.back(), EvaluationProblem::None};
}

// The template's body is visible only here, so a further policy needs its own instantiation to
// link.
template Evaluation evaluatePostfixWith<method_variants::AsTaught>(std::u16string_view);
template Evaluation evaluatePostfixWith<method_variants::OperandsSwapped>(std::u16string_view);

Evaluation evaluatePostfix(std::u16string_view postfix)
{
    return evaluatePostfixWith(postfix);
}
