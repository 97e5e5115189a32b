#pragma once

// The options of a question that gives a postfix form alone (值, 读回,
// 读回栈): each wrong one a mistake of reading the form back.

#include "window/quiz/quiz_options.h"
#include "window/quiz/quiz_traces.h"

#include <cstddef>
#include <optional>

std::optional<QuizOptions> readingOptions(const QuizTraces &t, PracticeMethod method, QuizKind kind, std::size_t asked);
