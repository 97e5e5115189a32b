#pragma once

// The options of a question that gives a postfix form alone (值, 读回,
// 读回栈): each wrong one a mistake of reading the form back.

#include "words/quiz/quiz_options.h"
#include "words/quiz/quiz_traces.h"

#include <cstddef>
#include <optional>

// A form this long or shorter gets every mistake at every place; a longer
// one a few, each a pass over it.
inline constexpr std::size_t shortForm = 25;

std::optional<QuizOptions> readingOptions(const QuizTraces &t, PracticeMethod method, QuizKind kind, std::size_t asked);
