#pragma once

// Sets of ten questions, each made from its number alone: which kind and
// method each question asks, and the made-up problems, the same in every
// window; the number in a page's address, for a class's link.

#include "words/quiz/quiz_question.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t quizSetSize = 10;

// What the set's number decides: each question's kind and method, and the
// made-up problems. Six conversion questions, each conversion kind twice,
// one or two of them on this program's method and the rest on the
// textbook's; four that give a postfix form alone, each reading kind once
// and one drawn again, the form this program's in about a third of them.
// The first is of a conversion kind: on the learner's own text, the text
// the learner typed.
struct QuizPlan {
    explicit QuizPlan(std::uint32_t set);
    std::array<QuizKind, quizSetSize> kinds{};
    std::array<PracticeMethod, quizSetSize> methods{};
};

// Which way of making questions a set's number was read by: the same number
// asks the same ten in every window made the same way, and other ten once
// the way changes, whatever the program's own version. "出题 2".
inline constexpr std::uint32_t quizMakerVersion = 2;
std::u16string quizMakerName();

// Question `index` of set `set` on a made-up problem, other than `previous`.
QuizQuestion madeUpQuestion(std::uint32_t set, std::size_t index, std::u16string_view previous);

// The set's number in a page's address, "#quiz=N", and back; none where the
// fragment names no set.
inline constexpr std::uint32_t largestQuizSet = 99999;
std::u16string quizFragment(std::uint32_t set);
std::optional<std::uint32_t> quizSetOfFragment(std::u16string_view fragment);
