#pragma once

// The rows of a step table, as learners write it down: 步骤, 读入, 动作,
// 运算符栈 and 输出 after each character read, then the end. One builder for
// this program's steps and one for the textbook method's, so that the
// tooltip and the copied tables say the same thing in the same words.

#include "engine/convert.h"
#include "engine/textbook.h"
#include "engine/trace.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StepRow {
    std::u16string number; // from 1; "…" in the gap row of an abridged table
    std::u16string read;   // the character read, or "（结束）"
    std::u16string action; // the rule applied, in a sentence
    std::u16string stack;  // bottom to top, "#" first
    std::u16string output; // the output so far, or "（清空）"

    bool isGap() const { return number == u"…"; }
    std::array<std::u16string_view, 5> cells() const { return {number, read, action, stack, output}; }
};

inline constexpr std::array<std::u16string_view, 5> stepTableHeader = {u"步骤", u"读入", u"动作", u"运算符栈", u"输出"};

// A stack or an output cell keeps at most this many characters: the last
// ones, after "…".
inline constexpr std::size_t cellCharacters = 40;

// This program's steps. Given shownAtEachEnd, a longer table shows only its
// first and last shownAtEachEnd steps, with one gap row between.
std::vector<StepRow> programStepRows(const ConversionTrace &trace,
                                     std::optional<std::size_t> shownAtEachEnd = std::nullopt);

// One row of either table: this program's step at index, given the output
// so far; the textbook's, given its stack after the step (whole, or cut as
// lastCharacters cuts it).
StepRow programStepRow(const ConversionTrace &trace, std::size_t index, std::u16string_view output);
StepRow textbookStepRow(const TextbookTrace &trace, std::size_t index, std::u16string_view stack);

// The textbook method's steps over the same text: one per character read,
// then the end, or the step where it stopped.
std::vector<StepRow> textbookStepRows(const TextbookTrace &trace);

// Why a conversion stopped early, in a sentence; empty for None.
std::u16string failureReason(ConversionFailure failure);

// The last cellCharacters characters of a long text after "…"; a short one
// as it is.
std::u16string lastCharacters(std::u16string_view text);
