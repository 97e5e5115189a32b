#pragma once

// What a learner seems to believe, within one run of the learning window:
// each wrong step (or chosen option) is matched against the named mistakes
// from the method's own state, and each mistake's chances (where it would
// give something other than the method) and the times it was made are
// counted. A mistake made at least twice and at at least half of its
// chances is held; every other wrong step is a slip.

#include "engine/method_state.h"
#include "words/practice/named_mistake.h"
#include "words/practice/practice.h"
#include "words/practice/practice_problems.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The mistake's name as a grade and a summary say it; the other method's
// as the quiz says it ("这是本程序算法的答案").
std::u16string namedMistakeName(NamedMistake mistake, PracticeMethod method);
// The names of a set, joined by "或": "同级不弹出或只弹一个".
std::u16string namedMistakesNames(MistakeSet mistakes, PracticeMethod method);

// One conversion step (the character, or the end where `ch` is 0) by
// `method` from the methods' states before it. The other method's step
// counts only where `statesAgree` (the two states before are one). The
// learner's stack is "#" first; `appended` is what the learner added to the
// output in the step. Costs what the stacks' sizes cost.
StepDiagnosis diagnoseStep(PracticeMethod method, const ProgramState &program, const TextbookState &textbook,
                           bool statesAgree, char16_t ch, std::u16string_view learnerStack,
                           std::u16string_view appended);

// The steps (from 0, the end the last) at which the mistake has a chance
// in a practice of the text by the method, done right.
std::vector<std::size_t> mistakeChances(std::u16string_view text, PracticeMethod method, NamedMistake mistake);

// A problem made so that the mistake would show at least twice, the first
// within the first half of the steps, by the method; valid for both
// methods, 5 to 25 characters.
std::u16string targetedProblem(ProblemSource &problems, NamedMistake mistake, PracticeMethod method);

class MisconceptionTally {
public:
    void record(MistakeSet chances, MistakeSet made);
    std::size_t chances(NamedMistake m) const { return counts[index(m)].chances; }
    std::size_t made(NamedMistake m) const { return counts[index(m)].made; }
    bool held(NamedMistake m) const;
    std::vector<NamedMistake> heldMistakes() const;
    // Made at least once: what the next made-up problems give a chance.
    std::vector<NamedMistake> madeOnce() const;
    // Mastered: no longer held, counted again from nothing.
    void restart(NamedMistake m) { counts[index(m)] = {}; }

    // "可能的误解：同级不弹出（3 / 4 次）", each held mistake joined by
    // "，"; where there were wrong steps and none is held, that they look
    // like slips; else empty.
    std::u16string summary(bool anyWrong, PracticeMethod method) const;

private:
    static std::size_t index(NamedMistake m) { return static_cast<std::size_t>(m); }
    struct Count {
        std::size_t chances = 0;
        std::size_t made = 0;
    };
    std::array<Count, namedMistakeCount> counts{};
};

// The line that ends a summary where no misconception was seen.
inline constexpr std::u16string_view noMisconception = u"没有看出误解：错的几步像是偶然失误";
