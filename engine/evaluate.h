#pragma once

// The value of a postfix form whose operands are digits, so that learners
// can check two postfix forms of one expression against each other.

#include "engine/method_variants.h"

#include <cstdint>
#include <string_view>

enum class EvaluationProblem { None, NotNumeric, MissingOperand, LeftoverOperands, DivisionByZero, Overflow };

struct Evaluation {
    std::int64_t value = 0; // meaningful only when problem is None
    EvaluationProblem problem = EvaluationProblem::None;
};

// Each digit 0-9 is a number; "+ - * / %" take the two values below them in
// signed 64-bit arithmetic, "/" truncating toward zero and "%" taking the
// sign of the left operand, as in C++. A text holding anything else is
// NotNumeric and is not evaluated; otherwise the first problem met wins.
Evaluation evaluatePostfix(std::u16string_view postfix);

// a op b for one of "+ - * / %", by the same arithmetic.
Evaluation applyOperator(char16_t op, std::int64_t a, std::int64_t b);

// An operator applied to the two entries it pops, under a policy: as taught
// the entry popped first is its right operand.
template <class Policy = method_variants::AsTaught>
Evaluation applyPopped(char16_t op, std::int64_t under, std::int64_t popped)
{
    return Policy::firstPoppedIsRight ? applyOperator(op, under, popped) : applyOperator(op, popped, under);
}

// The value as evaluatePostfix gives it, each operator applied under the
// policy.
template <class Policy = method_variants::AsTaught> Evaluation evaluatePostfixWith(std::u16string_view postfix);
