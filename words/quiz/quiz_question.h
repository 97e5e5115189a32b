#pragma once

// One exam question on a text: of six kinds, each on one method, with four
// options of which one is right and each wrong one the answer a named
// mistake gives, run on the same text. The conversion kinds name the text
// and the method; the reading kinds give the postfix form P alone, as the
// exam does, and their wrong options are mistakes of reading P back. The
// right answer is the engine's: its trace, its reading of the form, its
// value, computed when the question is asked and never stored with it.

#include "words/practice/practice.h"
#include "words/quiz/quiz_mistakes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class QuizKind : std::uint8_t {
    Postfix,      // 后缀式: the postfix form
    Stack,        // 栈: the stack after a character is handled
    Most,         // 最多: the most operators on the stack at once
    Value,        // 值: the value of a postfix form of digits
    Reading,      // 读回: a postfix form written back as infix
    ReadingStack, // 读回栈: the operand stack after a character of a postfix form is read
};
inline constexpr std::size_t quizKindCount = 6;

// The kinds that give the postfix form alone.
constexpr bool isReadingKind(QuizKind kind)
{
    return kind == QuizKind::Value || kind == QuizKind::Reading || kind == QuizKind::ReadingStack;
}

inline constexpr std::size_t quizOptionCount = 4;

struct QuizOption {
    std::u16string answer;              // as the rest of the program writes it
    std::optional<QuizMistake> mistake; // none for the right one
    // Where the mistake shows: the walk's step, from 1 (none where it shows
    // nowhere in particular), and that step in the step table's words.
    std::optional<std::size_t> walkStep;
    std::u16string where;
};

struct QuizQuestion {
    std::u16string text;
    PracticeMethod method = PracticeMethod::Textbook;
    QuizKind kind = QuizKind::Postfix;
    std::size_t asked = 0;   // 栈 and 读回栈: the index of the character asked about, in the text or in P
    std::u16string form;     // the reading kinds: the postfix form P the question gives, by `method`
    std::u16string sentence; // the question, whole
    std::array<QuizOption, quizOptionCount> options;
    std::size_t right = 0;
};

// The question of that kind on the text by the method, its options in an
// order drawn from `draws`; none where the method does not convert the text
// whole or the kind does not apply (值 for digits alone, with a value; the
// reading kinds where P reads back as one expression). A made-up problem
// is asked by a conversion kind only where three mistakes give three
// different wrong answers; on the learner's own text a count or a stack
// may make up the options with its neighbours, and so may a value or a
// stack read back on any text.
std::optional<QuizQuestion> askQuestion(std::u16string_view text, PracticeMethod method, QuizKind kind, bool madeUp,
                                        std::uint32_t draws);

// The rank (from 0, the least) on each cue that a learner could read off
// the options (see quiz_cues.h) that the right option is to hold, drawn
// afresh for each question so that over many none holds it often.
inline constexpr std::size_t quizCueCount = 10;
using QuizCueRanks = std::array<std::uint8_t, quizCueCount>;
QuizCueRanks drawnCueRanks(std::uint32_t draws);

// The same with the ranks given: on a short text, the options and the place
// asked about are those whose ranks miss `ranks` least, and `missed` says
// by how much (0: every cue holds the right option at its rank).
std::optional<QuizQuestion> askQuestion(std::u16string_view text, PracticeMethod method, QuizKind kind, bool madeUp,
                                        std::uint32_t draws, const QuizCueRanks &ranks, double &missed);

// The question's sentence on a text and a form as given (whole, or cut).
std::u16string questionSentence(QuizKind kind, std::u16string_view text, PracticeMethod method, std::size_t asked,
                                std::u16string_view form);

// "A. " and the answer; a long one cut around where the options part, so
// that all four still differ.
std::array<std::u16string, quizOptionCount> optionsShown(const QuizQuestion &question);

// The question as it is shown: a long text cut to its ends around "…".
std::u16string sentenceShown(const QuizQuestion &question);

// The option's letter, "A" to "D".
char16_t optionLetter(std::size_t option);
