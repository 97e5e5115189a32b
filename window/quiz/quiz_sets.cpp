/*
 * Turns a set number into a quiz plan and made-up questions, and converts the number to and from a
 * page fragment. The plan is rebuilt from the number for each question, so nothing is kept between
 * calls. Kinds and methods come from one engine seeded with the set, while problems come from a
 * source seeded with set and index together.
 */
#include "window/quiz/quiz_sets.h"

#include "window/practice/practice_problems.h"
#include "window/u16text.h"

#include <random>
#include <utility>

namespace {

// Made-up problems as long as the exam's.
constexpr std::size_t shortestAsked = 7;
constexpr std::size_t longestAsked = 19;

} // namespace

QuizPlan::QuizPlan(std::uint32_t set)
{
    // The order of the draws is part of what a set number means: adding, dropping or moving one
    // changes the plans of existing sets.
    std::mt19937 random(set);
    std::array<QuizKind, quizKindCount> order{QuizKind::Postfix, QuizKind::Stack, QuizKind::Most, QuizKind::Value,
                                              QuizKind::Reading};
    // Drawn by the engine's own output, the same with every standard
    // library.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[random() % i]);
    for (std::size_t i = 0; i < quizSetSize; ++i) {
        kinds[i] = order[i % quizKindCount];
        methods[i] = PracticeMethod::Textbook;
    }
    // Three on this program's rules, one in each part of the set at least.
    const std::size_t first = random() % quizKindCount;
    const std::size_t second = quizKindCount + random() % quizKindCount;
    std::size_t third = random() % quizSetSize;
    // Steps past places already taken, wrapping from 9 to 0. With first 4, second 5 and a draw of
    // 4, third moves to 5 and then 6.
    while (third == first || third == second)
        third = (third + 1) % quizSetSize;
    for (const std::size_t i : {first, second, third})
        methods[i] = PracticeMethod::Program;
}

QuizQuestion madeUpQuestion(std::uint32_t set, std::size_t index, std::u16string_view previous)
{
    const QuizPlan plan(set);
    // An index stays below 16, so no two questions share a seed: set 3 starts at 48 and set 4 at
    // 64.
    ProblemSource problems(set * 16 + static_cast<std::uint32_t>(index));
    for (;;) {
        const bool digits = plan.kinds[index] == QuizKind::Value || problems.below(100) < 30;
        const std::u16string text = problems.next({shortestAsked, longestAsked, digits});
        if (text == previous)
            continue;
        const std::uint32_t draws = static_cast<std::uint32_t>(problems.below(UINT32_MAX));
        // A text that yields no question is dropped, and the next pass draws on from the same
        // source.
        if (std::optional<QuizQuestion> q = askQuestion(text, plan.methods[index], plan.kinds[index], true, draws))
            return std::move(*q);
    }
}

std::u16string quizFragment(std::uint32_t set)
{
    return u"#quiz=" + decimal(set);
}

std::optional<std::uint32_t> quizSetOfFragment(std::u16string_view fragment)
{
    constexpr std::u16string_view prefix = u"#quiz=";
    if (fragment.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::u16string_view digits = fragment.substr(prefix.size());
    // Five digits at most keep the sum below from overflowing. Leading zeros are accepted, so
    // "00042" gives 42.
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    std::uint32_t set = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        set = set * 10 + (c - u'0');
    }
    if (set < 1 || set > largestQuizSet)
        return std::nullopt;
    return set;
}
