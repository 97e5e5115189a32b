#pragma once

// The mistakes of reading a postfix form back, each run on the form: its
// operands taken the wrong way round, or a needed pair of parentheses left
// out of its writing, or put where none is needed.

#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "words/quiz/quiz_mistakes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The form's value with the entry popped first taken as the left operand.
Evaluation swappedValue(std::u16string_view form);

// The whole form's entry written as infix, where it is one expression.
std::optional<std::u16string> writingOf(std::u16string_view form);

// The same tree with every operator's operands swapped, as a postfix form:
// the whole form's, or entry `node`'s.
std::u16string mirrored(const PostfixReading &reading);
std::u16string mirrored(const PostfixReading &reading, std::uint32_t node);

// The whole form's tree with only operator `node`'s two operands swapped,
// as a postfix form.
std::u16string swappedAt(std::u16string_view form, const PostfixReading &reading, std::uint32_t node);

// The operand stack after character `index` of the form is read, bottom
// first, joined by "，": each entry's value where every operand is a digit,
// else its writing with the fewest parentheses. None where the reading
// stopped by then, or a value there has a problem.
std::optional<std::u16string> stackWritten(std::u16string_view form, std::size_t index);
// The same of the entries as written, for a stack changed by a mistake.
std::u16string entriesJoined(const std::vector<std::u16string> &entries);
// The entries after character `index`, bottom first, as stackWritten
// writes them; none where it gives none.
std::optional<std::vector<std::u16string>> stackEntries(const PostfixReading &reading, std::size_t index);

// The pairs of entry `node`'s writing changed: each one its writing needs,
// left out (少了括号); one put around a part that needs none (多了括号);
// and both at once (括号加错了地方). Each with the operator that takes the
// part whose pair is missing, or else the one whose pair was put in: where
// it shows. At most `most` of each, the first in P; a change
// costs what the entry's writing costs.
struct PairChange {
    QuizMistake mistake;
    std::u16string writing;
    std::uint32_t shownAt;
};
std::vector<PairChange> pairChanges(const PostfixReading &reading, std::uint32_t node, std::size_t most);

// Entry `node` written with the fewest pairs, except that the part at
// `leftOut` goes without its pair and the part at `added` gets one
// (noReadingNode: none).
std::u16string writingWith(const PostfixReading &reading, std::uint32_t node, std::uint32_t leftOut,
                           std::uint32_t added);
