#pragma once

// The mistakes of reading a postfix form back, each run on the form: its
// operands taken the wrong way round, or a needed pair of parentheses left
// out of its writing.

#include "engine/evaluate.h"
#include "engine/postfix_reading.h"

#include <optional>
#include <string>
#include <string_view>

// The form's value with the entry popped first taken as the left operand.
Evaluation swappedValue(std::u16string_view form);

// The whole form's entry written as infix, where it is one expression.
std::optional<std::u16string> writingOf(std::u16string_view form);

// The same tree with every operator's operands swapped, as a postfix form.
std::u16string mirrored(const PostfixReading &reading);

// The writing with its first pair of parentheses left out; none where it
// has none.
std::optional<std::u16string> withoutFirstPair(std::u16string writing);
