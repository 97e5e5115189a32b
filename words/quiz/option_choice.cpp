/*
 * Picks the wrong options shown beside a question's right answer. Both functions sort the
 * candidates into named mistakes and near values and use near values to fill the places the named
 * ones leave. balancedOptions() scores sets of three by how well they hide the right answer from
 * the cues, and drawnOptions() draws without scoring. Both move the options out of `o.wrong`, so a
 * caller cannot use that list afterwards.
 */
#include "words/quiz/option_choice.h"

#include "engine/characters.h"
#include "words/quiz/quiz_cues.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The cues that mistakes one step from the right answer give away most
// (how near it is to the others, where its operators come, its number)
// weigh more.
constexpr std::array<double, quizCueCount> cueWeights{3, 3, 1, 1, 1, 3, 12, 1, 1, 1};

} // namespace

ChosenOptions balancedOptions(QuizOptions &o, QuizKind kind, std::u16string_view form, const QuizCueRanks &ranks,
                              std::mt19937 &random)
{
    std::vector<QuizOption> named, near;
    for (QuizOption &w : o.wrong)
        (w.mistake == QuizMistake::NearValue ? near : named).push_back(std::move(w));
    // A few of each, drawn, so that the choice stays small.
    for (std::vector<QuizOption> *from : {&named, &near}) {
        // A shuffle from the back, each place swapped with one at or before it, so the cut to ten
        // below keeps a random ten.
        for (std::size_t i = from->size(); i > 1; --i)
            std::swap((*from)[i - 1], (*from)[random() % i]);
        from->resize(std::min<std::size_t>(from->size(), 10));
    }
    const std::size_t fromNamed = std::min<std::size_t>(named.size(), quizOptionCount - 1);
    // The pool points into `named` and `near`, and `answers` views their text, so neither vector
    // may change from here on. The right answer is answer 0, and pool entry p is answer p + 1.
    std::vector<const QuizOption *> pool;
    for (const QuizOption &w : named)
        pool.push_back(&w);
    for (const QuizOption &w : near)
        pool.push_back(&w);
    std::vector<std::u16string_view> answers{o.rightAnswer};
    for (const QuizOption *w : pool)
        answers.push_back(w->answer);
    const QuizCues cues(kind, form, answers);
    const bool letters = (kind == QuizKind::Reading || kind == QuizKind::ReadingStack) &&
                         std::any_of(form.begin(), form.end(), [](char16_t c) { return !characters::isDigit(c); });

    double least = -1;
    std::array<std::size_t, quizOptionCount> best{};
    const auto weigh = [&](const std::array<std::size_t, quizOptionCount> &four) {
        const QuizCues::Measures m = cues.measures(four);
        double missed = 0;
        // The weights are looked up by the same index as the measures, so they must stand in
        // QuizCue's order. A right option tied with one other across the drawn rank has a share of
        // 1/2 and adds half the cue's weight.
        for (std::size_t c = 0; c < quizCueCount; ++c)
            missed += cueWeights[c] * (1.0 - rankShare(m[c], 0, ranks[c]));
        // A learner who knows only that reading back keeps the operands'
        // order is left with two options at least.
        if (letters) {
            std::size_t kept = 0;
            for (const std::size_t a : four)
                kept += keepsOperandOrder(answers[a], form) ? 1 : 0;
            missed += kept < 2 ? quizCueCount : 0;
        }
        // A score is not negative, so -1 means no set has been weighed yet. On a tie the earlier
        // set stays.
        if (least < 0 || missed < least) {
            least = missed;
            best = four;
        }
    };
    // The named among the first `fromNamed` chosen, the near values after.
    const std::size_t n = pool.size();
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = i + 1; j <= n; ++j)
            for (std::size_t k = j + 1; k <= n; ++k) {
                // Named options hold the places 1 to named.size(). With 2 named and 5 near, both
                // named are required, and five sets are weighed, one for each near value.
                const std::size_t namedIn = (i <= named.size()) + (j <= named.size()) + (k <= named.size());
                if (namedIn == fromNamed)
                    weigh({0, i, j, k});
            }
    ChosenOptions chosen;
    chosen.missed = least;
    for (std::size_t i = 1; i < quizOptionCount; ++i)
        chosen.three.push_back(*pool[best[i] - 1]);
    // The search leaves named options before near ones; shuffling again keeps the place from
    // telling them apart.
    for (std::size_t i = chosen.three.size(); i > 1; --i)
        std::swap(chosen.three[i - 1], chosen.three[random() % i]);
    return chosen;
}

ChosenOptions drawnOptions(QuizOptions &o, std::mt19937 &random)
{
    std::vector<QuizOption> chosen, named, near;
    for (QuizOption &w : o.wrong)
        (w.mistake == QuizMistake::OtherMethod ? chosen
         : w.mistake == QuizMistake::NearValue ? near
                                               : named)
            .push_back(std::move(w));
    for (std::size_t i = named.size(); i > 1; --i)
        std::swap(named[i - 1], named[random() % i]);
    // Near values keep the order they came in, and with few candidates the result may hold fewer
    // than three.
    for (std::vector<QuizOption> *from : {&named, &near})
        for (QuizOption &w : *from)
            if (chosen.size() < quizOptionCount - 1)
                chosen.push_back(std::move(w));
    return {0, std::move(chosen)};
}
