#pragma once

// A postfix form read back, in the window's words: what each entry of the
// operand stack reads as, what a reading step did, and what the whole form
// means. The tooltips, the copied tables and the walk all say it this way.

#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "words/explain/step_table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How much of a long form or entry a sentence names: the last `characters`
// of each, after "…", and at most `entries` of the entries a form leaves
// (none: only how many). The tables and tooltips name as much as a cell
// holds; the walk, whose boxes are a column wide, less.
struct WritingCut {
    std::size_t characters = cellCharacters;
    std::size_t entries = 5;
};

// A value, or the problem that stopped it ("除数为零").
std::u16string evaluationShown(const Evaluation &e);

// An entry written as infix, cut as a table's cell is cut (or as `cut`
// says): its last characters after "…".
std::u16string entryWriting(const PostfixReading &reading, std::uint32_t node, const WritingCut &cut = {});

// An entry as its box shows it: its writing and, for digits, " = " and its
// value, or the problem in brackets where the problem arose in it.
std::u16string entryShown(const PostfixReading &reading, std::uint32_t node);

// What reading character `index` of the form did: "读入 +：弹出 3 和 2，压入
// 3+2", or, where the reading stopped there, that an operand is missing.
std::u16string readingAction(std::u16string_view form, const PostfixReading &reading, std::size_t index,
                             const WritingCut &cut = {});

// What one method's form reads back as, after the method's name: "本程序
// 9-(3+2)，值为 4", or why it is not one expression.
std::u16string readingVerdict(std::u16string_view method, std::u16string_view form, const PostfixReading &reading,
                              const WritingCut &cut = {});

// The explanations' line: "读回：" and a verdict (this program's, or where
// the textbook's form alone is read, the textbook's), then the textbook's
// where it is read beside this program's.
inline constexpr std::u16string_view readingLinePrefix = u"读回：";
std::u16string readingLineOf(std::u16string_view verdict, std::optional<std::u16string_view> textbookVerdict);
