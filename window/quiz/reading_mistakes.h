#pragma once

// The mistakes of reading a postfix form back, each run on the form: its
// operands taken the wrong way round, or a needed pair of parentheses left
// out of its writing.

#include "engine/evaluate.h"
#include "engine/postfix_reading.h"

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

// The writing with its first pair of parentheses left out; none where it
// has none.
std::optional<std::u16string> withoutFirstPair(std::u16string writing);
// The writing with one pair left out, for each of its first `most` pairs.
std::vector<std::u16string> eachPairLeftOut(const std::u16string &writing, std::size_t most);
// Which operator needs the pair that `fewer` leaves out of entry `entry`'s
// `writing`: the one that takes the bracketed part as an operand, where
// the walk's reading shows the pair; none where it is not found.
std::optional<std::uint32_t> pairNeededBy(const PostfixReading &reading, std::uint32_t entry,
                                          std::u16string_view writing, std::u16string_view fewer);
