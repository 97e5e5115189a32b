#pragma once

// Both methods' traces of a text, taken once for a question, and what the
// questions read from them: each method's form, its stack after a
// character, the most operators on its stack, a step in the step table's
// words, and where the walk reads a form back.

#include "engine/comparison.h"
#include "engine/trace.h"
#include "words/practice/practice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct QuizTraces {
    explicit QuizTraces(std::u16string_view text);

    bool whole(PracticeMethod method) const;
    const std::u16string &form(PracticeMethod method) const;
    // The stack after the character at `index` ("#" first); before the
    // first character where index is none.
    std::u16string stackAfter(PracticeMethod method, std::optional<std::size_t> index) const;
    // The most entries above "#" at once, "(" counted or not, and the
    // first step that holds that many.
    std::pair<std::size_t, std::size_t> most(PracticeMethod method, bool countOpen) const;
    // "见第 k 步：" and the method's step there, in the step table's words.
    std::u16string where(PracticeMethod method, std::size_t index) const;
    // Where reading the method's form reaches character `index`, as the
    // walk numbers it: after every step of the conversion. The walk reads
    // the textbook's form only where this program's is whole too.
    std::optional<std::size_t> readingStep(PracticeMethod method, std::size_t index) const;

    ConversionTrace program;
    MethodComparison comparison;
    bool programWhole = false, textbookWhole = false;
};
