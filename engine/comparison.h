#pragma once

// Where this program's conversion and the textbook method part, and which of
// the program's own rules made them part. Both methods take one step per
// character and a last one at the end; the first step after which their
// output so far or their operator stacks differ is where they part.

#include "engine/evaluate.h"
#include "engine/textbook.h"
#include "engine/trace.h"

#include <cstdint>
#include <optional>
#include <string_view>

enum class PartingRule : std::uint8_t {
    None,                // the two agree at every step
    EqualPriorityStays,  // an operator met one of equal priority and was stacked above it; the textbook pops it first
    OpenParenDiscarded,  // a lower priority popped down to a "(" and dropped it; the textbook keeps it for its ")"
    CloseParenStored,    // ")" met a "(" and was stored as a barrier; the textbook closes the pair
    FlushStopsAtBarrier, // the end: popping stopped at a "(", leaving what lies below; the textbook finds it unclosed
    StrayCloseParen,     // ")" with no "(": popped or stored here; unmatched in the textbook
    StackFull,           // the fixed stack filled up; the textbook's has no limit
    InvalidCharacter,    // no rule: the textbook stops at an invalid character, the program empties its output
    Unexplained,         // the states part where none of the above applies; never expected
};

struct MethodComparison {
    TextbookTrace textbook;
    PartingRule rule = PartingRule::None;
    std::size_t partingStep = 0; // index into the program's steps; meaningful unless rule is None
    bool sameResult = false;     // both finished with the same postfix

    // Present when the text has operands, every one a digit, and that
    // method finished.
    std::optional<Evaluation> programValue;
    std::optional<Evaluation> textbookValue;
};

// Runs the textbook method over the text that `program` traced, and compares
// the two step by step. A text too long for either has no parting and no
// result to compare.
MethodComparison compareWithTextbook(std::u16string_view text, const ConversionTrace &program);
