#pragma once

// What a learner who never works a question could read off its four
// options: how close each is to the other three, its length, its
// parentheses and entries, its number's size, how early its operators
// come, how far its operands are from alphabetical order, and, for the
// reading kinds, which of the options that keep P's operands in P's order
// has the most pairs. A rule that picks an option by its rank on one of
// these finds the right one as often as the rank holds it; the options are
// chosen so that no rank holds it often.

#include "words/quiz/quiz_question.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class QuizCue : std::uint8_t {
    Edits,                     // the character edits to the other three, summed
    Characters,                // the characters not shared with each of the other three, summed
    Length,                    // characters
    Parentheses,               // pairs
    Entries,                   // a stack's entries
    Size,                      // the number (最多, 值)
    EarlyOperators,            // where its operators come, summed (后缀式, 栈)
    Alphabetical,              // operands out of alphabetical order: pairs the wrong way round
    KeptOrderPairs,            // the pairs of an option that keeps P's operands in P's order, the others below all
    KeptOrderEntriesThenPairs, // of those, the fewest entries, then the most pairs
};
static_assert(static_cast<std::size_t>(QuizCue::KeptOrderEntriesThenPairs) + 1 == quizCueCount);

// The cues of some answers to one question, the right one first, each
// measured once; any four of them are then ranked at what four cost.
class QuizCues {
public:
    // `form` is P for the reading kinds, else empty.
    QuizCues(QuizKind kind, std::u16string_view form, const std::vector<std::u16string_view> &answers);

    // Each cue's measure of the four answers, at those indices.
    using Measures = std::array<std::array<double, quizOptionCount>, quizCueCount>;
    Measures measures(const std::array<std::size_t, quizOptionCount> &four) const;

private:
    std::size_t count;
    std::vector<std::array<double, quizCueCount>> own; // the cues of one answer alone
    std::vector<double> edits, characters;             // between two answers, count × count
};

// The share of rank `rank` (from 0, the least) that option `option` holds
// on the measures: ties share their ranks evenly.
double rankShare(const std::array<double, quizOptionCount> &measures, std::size_t option, std::size_t rank);

// The least number of characters inserted, deleted or replaced that turn
// one text into the other.
std::size_t characterEdits(std::u16string_view a, std::u16string_view b);

// Whether the answer's letters come in P's order, each once at most; true
// for an answer without letters.
bool keepsOperandOrder(std::u16string_view answer, std::u16string_view form);
