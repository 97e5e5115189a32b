#pragma once

// Three of a question's wrong options, chosen from those its mistakes give.

#include "words/quiz/quiz_options.h"
#include "words/quiz/quiz_question.h"

#include <random>
#include <string_view>
#include <vector>

struct ChosenOptions {
    double missed = 0; // how far the ranks drawn are missed
    std::vector<QuizOption> three;
};

// On a short text: those with which the right option holds the drawn rank
// on every cue as nearly as can be (near values only where too few
// mistakes part), in an order drawn.
ChosenOptions balancedOptions(QuizOptions &o, QuizKind kind, std::u16string_view form, const QuizCueRanks &ranks,
                              std::mt19937 &random);

// On a long text, where options are never compared character by
// character: the other method's answer where there is one, as it is the
// lesson; the other named mistakes drawn in turn; near values only where
// too few mistakes part.
ChosenOptions drawnOptions(QuizOptions &o, std::mt19937 &random);
