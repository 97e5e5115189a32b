#pragma once

// The steps of a conversion, for showing learners which rule produced each
// output character. The same rules as convertInfix, run once more with a
// recorder.

#include "engine/convert.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

enum class StepAction : std::uint8_t {
    OperandCopied,                        // appended to the output
    OperatorPushed,                       // stacked without popping; "(" as a barrier
    CloseParenStoredAsBarrier,            // ")" met a barrier and is stored as one
    PoppedToBarrier,                      // a lower priority emptied the stack down to a barrier
    PoppedToBarrierAndDiscardedOpenParen, // the same, and the "(" found there was dropped
    InvalidCharacter,                     // the output so far was emptied
    Flush,                                // the end of the text: the stack emptied down to a barrier
    Failed,                               // the conversion stopped here; see the result's failure
};

struct ConversionStep {
    StepAction action = StepAction::Flush;
    std::size_t position = 0; // index of the character read; the text's length for the flush
    char16_t character = 0;   // the character read; 0 for the flush

    // The operator stack after the step, bottom entry "#" first.
    std::u16string_view stack() const { return {stackSymbols.data(), stackSize}; }
    // What the step appended to the output; nothing when it emptied it.
    std::u16string_view appended() const { return {appendedSymbols.data(), appendedSize}; }
    bool emptiedOutput() const { return action == StepAction::InvalidCharacter; }

    // Fixed-size storage keeps a step small and a trace linear in the text.
    std::uint8_t stackSize = 0;
    std::uint8_t appendedSize = 0;
    std::array<char16_t, operatorStackSize> stackSymbols{};
    std::array<char16_t, operatorStackSize - 1> appendedSymbols{};
};

struct ConversionTrace {
    ConversionResult result;           // exactly what convertInfix returns
    std::vector<ConversionStep> steps; // one per character read, then the flush or the failure
};

ConversionTrace traceInfix(std::u16string_view text);
