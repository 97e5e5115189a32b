#pragma once

#include <string>
#include <string_view>

// Why a conversion stopped before reaching the end of its text.
enum class ConversionFailure {
    None,         // the text was read to the end and the stack flushed
    StackFull,    // an operator or barrier found all stack entries in use
    InputTooLong, // the text is longer than maxInputLength characters
};

struct ConversionResult {
    std::u16string output;
    bool invalidSeen = false;
    ConversionFailure failure = ConversionFailure::None;
};

// The longest text a conversion accepts, in UTF-16 code units.
inline constexpr std::size_t maxInputLength = 32767;

// Entries of the operator stack, the bottom entry "#" included, so at most
// operatorStackSize - 1 operators and barriers can be pending at once.
inline constexpr int operatorStackSize = 21;

// Converts an infix expression into postfix. Each UTF-16 code unit is one
// character; letters and digits are operands, "()-+*/%" are operators, and
// anything else is invalid: it sets invalidSeen and empties the output, and
// the conversion goes on. Never throws.
ConversionResult convertInfix(std::u16string_view text);
