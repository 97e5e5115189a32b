#pragma once

// The named mistakes a step of the practice, a reading back or a quiz's
// option is matched against, as a set: what a step gave each a chance of
// and which it made.

#include <cstddef>
#include <cstdint>

enum class NamedMistake : std::uint8_t {
    EqualStays,
    PopsOne,
    IgnoresPriority,
    EndReversed,
    OtherMethod,
    OperandPushed,
    CloseParenPushed,
    OpenParenKept,
    OperandsSwapped,
    ParenthesesLeftOut,
};
inline constexpr std::size_t namedMistakeCount = 10;

// A set of named mistakes, one bit each.
using MistakeSet = std::uint16_t;
constexpr MistakeSet mistakeBit(NamedMistake m)
{
    return static_cast<MistakeSet>(1u << static_cast<unsigned>(m));
}

// Where each named mistake had a chance at one step, and which the
// learner's step matched.
struct StepDiagnosis {
    MistakeSet chances = 0;
    MistakeSet made = 0;
};
