#pragma once

// The mistakes learners make, each a small variant of a method that runs on
// the text as the method would, with the one thing done wrong, so that a
// wrong option is what the mistake really gives. A variant never gives a
// right answer: those come from the engine's own traces.

#include "engine/textbook.h"
#include "engine/trace.h"
#include "words/practice/practice.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

enum class QuizMistake : std::uint8_t {
    OtherMethod,        // the other method's answer
    EqualStays,         // 同级不弹出: an operator met one of equal priority and was pushed over it (textbook)
    PopsOne,            // 只弹一个: a lower priority popped the top entry alone, not down to the barrier
    IgnoresPriority,    // 不看优先级: every operator popped down to the barrier, priority ignored
    EndReversed,        // 结尾顺序反了: at the end the stack was taken out bottom first
    BeforeHandling,     // 还没处理 c: the stack before the character asked about was handled
    OpenParenUncounted, // "(" not counted among the operators
    OperandsSwapped,    // 操作数顺序反了: the first entry popped taken as the left operand
    ParenthesesLeftOut, // 少了括号: a needed pair of parentheses left out
    ParenthesesAdded,   // 多了括号: a pair put around a part that needs none
    ParenthesesMoved,   // 括号加错了地方: a needed pair left out and one put around a part that needs none
    NearValue,          // a value next to the right one, where too few mistakes part
    // Two conversion mistakes made together, named together.
    EqualStaysPopsOne,
    EqualStaysEndReversed,
    PopsOneEndReversed,
    IgnoresPriorityEndReversed,
    EqualStaysBeforeHandling,
    PopsOneBeforeHandling,
    IgnoresPriorityBeforeHandling,
    EqualStaysParenUncounted,
    PopsOneParenUncounted,
    IgnoresPriorityParenUncounted,
};

// The two mistakes a crossed one makes together, the first the one that
// shows first; none for a mistake of its own.
std::optional<std::pair<QuizMistake, QuizMistake>> crossedParts(QuizMistake mistake);

// The mistake's name, as the grade and the summary say it: "同级不弹出".
std::u16string quizMistakeName(QuizMistake mistake, PracticeMethod method);

// A conversion run with one of the four conversion mistakes (EqualStays,
// PopsOne, IgnoresPriority, EndReversed), or two of them crossed, on a text that the method itself
// converts whole; one pass, as long as the text.
struct MistakenRun {
    // False where the mistake cannot run the text through: this program's
    // stack filled up, or a ")" found no "(" in the textbook's.
    bool whole = false;
    std::u16string output;
    // The stack after the character asked about ("#" first), where one was.
    std::u16string stackAfter;
    // The most entries above "#" at once, and the most but for the "(".
    std::size_t mostOperators = 0;
    std::size_t mostBesidesOpen = 0;
    // The stack after the character before the one asked about.
    std::u16string stackBefore;
    // The first step (from 0: one per character, then the end) after which
    // the variant's output or stack differs from the method's own; none
    // where the mistake changes nothing.
    std::optional<std::size_t> shows;
};

// `stackAfter` is the index of the character after which the stack is
// wanted. The method's own trace of the text, where the caller has it, is
// what the run is compared with; else it is traced here.
MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter = std::nullopt);
MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter, const ConversionTrace &program,
                        const TextbookTrace &textbook);

// Whether the conversion mistake applies to the method at all: this program
// never pops an equal priority, so EqualStays, alone or crossed, is the
// textbook's alone.
bool mistakeApplies(QuizMistake mistake, PracticeMethod method);
