// What a learner who never works a question could read off its options:
// each cue measured as its definition says, and over sets 1 to 1,500 no
// rank of any cue holding the right option in more than 40 % of a kind's
// made-up questions, nor the right option at one letter more than its
// share.

#include "words/quiz/quiz_cues.h"
#include "words/quiz/quiz_sets.h"
#include "words/u16text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Checks the cue functions on small worked cases first, then uses them to judge the made-up
// questions in bulk. The sweep measures each question with its right answer moved to index 0, adds
// the results to a tally for its kind, and only after the last set turns the sums into shares and
// holds them to their limits. A failure in the small cases therefore casts doubt on the sweep's
// figures too.
struct EditCase {
    const char *name;
    std::u16string_view a, b;
    std::size_t edits;
};

class CharacterEditsTest : public testing::TestWithParam<EditCase> {};

TEST_P(CharacterEditsTest, CountsTheFewestEdits)
{
    EXPECT_EQ(characterEdits(GetParam().a, GetParam().b), GetParam().edits);
    // The count must not depend on which text comes first: u"" to u"abc" is three insertions, and
    // back again three removals.
    EXPECT_EQ(characterEdits(GetParam().b, GetParam().a), GetParam().edits);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Edits, CharacterEditsTest,
                         testing::Values(EditCase{"Same", u"ab+c*", u"ab+c*", 0},
                                         EditCase{"TwoSwappedAreTwoReplaced", u"abc*+", u"abc+*", 2},
                                         EditCase{"OneLeftOut", u"(a+b)*c", u"(a+b*c", 1},
                                         EditCase{"FromNothing", u"", u"abc", 3}),
                         [](const testing::TestParamInfo<EditCase> &row) { return std::string(row.param.name); });

TEST(QuizCues, TiesShareTheirRanksAndTheOrderKeptIsP)
{
    // Two options at the least, two at the most: each holds half of each
    // of its two ranks.
    const std::array<double, quizOptionCount> m{3, 1, 3, 1};
    // Rank 0 is the least measure and rank 3 the greatest. Option 0's 3 ties with option 2's for
    // ranks 2 and 3, so it holds half of each and nothing of rank 0.
    EXPECT_EQ(rankShare(m, 0, 2), 0.5);
    EXPECT_EQ(rankShare(m, 0, 3), 0.5);
    EXPECT_EQ(rankShare(m, 0, 0), 0.0);
    EXPECT_EQ(rankShare(m, 1, 0), 0.5);

    EXPECT_TRUE(keepsOperandOrder(u"q-(x+b)*m", u"qxb+m*-"));
    // An answer may leave operands out: q, x, b without m still follow the form's order.
    EXPECT_TRUE(keepsOperandOrder(u"q，x+b", u"qxb+m*-"));
    EXPECT_FALSE(keepsOperandOrder(u"m*(b+x)-q", u"qxb+m*-"));
    EXPECT_TRUE(keepsOperandOrder(u"9-5", u"95-"));

    // Four options of a reading question: the one nearest the others by
    // edits, the pairs, and the pairs of those that keep P's order.
    const std::vector<std::u16string_view> answers{u"q-(x+b)*m", u"q-x+b*m", u"m*(b+x)-q", u"(q-x+b)*m"};
    const QuizCues cues(QuizKind::Reading, u"qxb+m*-", answers);
    const QuizCues::Measures measures = cues.measures({0, 1, 2, 3});
    const auto cue = [&](QuizCue c) { return measures[static_cast<std::size_t>(c)]; };
    EXPECT_EQ(cue(QuizCue::Parentheses), (std::array<double, quizOptionCount>{1, 0, 1, 1}));
    // The third option has a pair of parentheses but names its operands as m, b, x, q, so it gets
    // -1, below an order-keeping option with no pair.
    EXPECT_EQ(cue(QuizCue::KeptOrderPairs), (std::array<double, quizOptionCount>{1, 0, -1, 1}));
    EXPECT_EQ(cue(QuizCue::Length), (std::array<double, quizOptionCount>{9, 7, 9, 9}));
    EXPECT_EQ(cue(QuizCue::Edits)[1], characterEdits(answers[1], answers[0]) + characterEdits(answers[1], answers[2]) +
                                          characterEdits(answers[1], answers[3]));
    EXPECT_GT(cue(QuizCue::Alphabetical)[0], 0);
}

// The names must stand in QuizKind's order, one for each value, since the value is the index and
// is not checked.
const char *kindName(QuizKind kind)
{
    constexpr const char *names[] = {"后缀式", "栈", "最多", "值", "读回", "读回栈"};
    return names[static_cast<std::size_t>(kind)];
}

const char *cueName(std::size_t cue)
{
    constexpr const char *names[] = {"edits",
                                     "characters",
                                     "length",
                                     "pairs",
                                     "entries",
                                     "size",
                                     "early",
                                     "alphabet",
                                     "kept order's pairs",
                                     "kept order's entries then pairs"};
    return names[cue];
}

TEST(QuizCues, NoRankOfAnyCueHoldsTheRightOptionOften)
{
    constexpr std::uint32_t sets = 1500;
    // Sums for one kind of question. They are doubles because a tie adds a fraction to each rank
    // it covers.
    struct Tally {
        double questions = 0;
        std::array<std::array<double, quizOptionCount>, quizCueCount> ranks{};
        std::array<double, quizOptionCount> letters{};
        double letterForms = 0, twoKept = 0, mostPairsKept = 0;
    };
    std::array<Tally, quizKindCount> tallies{};
    for (std::uint32_t set = 1; set <= sets; ++set)
        for (std::size_t index = 0; index < quizSetSize; ++index) {
            const QuizQuestion q = madeUpQuestion(set, index, u"");
            Tally &t = tallies[static_cast<std::size_t>(q.kind)];
            // The right answer goes first whatever its letter, so option 0 below always means the
            // right one; the letter is tallied apart.
            std::vector<std::u16string_view> answers{q.options[q.right].answer};
            for (std::size_t i = 0; i < quizOptionCount; ++i)
                if (i != q.right)
                    answers.push_back(q.options[i].answer);
            const QuizCues::Measures m = QuizCues(q.kind, q.form, answers).measures({0, 1, 2, 3});
            t.questions += 1;
            // A question's shares add up to 1 over the four ranks of a cue, so a cue that tells
            // nothing comes out near 0.25 at each rank.
            for (std::size_t c = 0; c < quizCueCount; ++c)
                for (std::size_t r = 0; r < quizOptionCount; ++r)
                    t.ranks[c][r] += rankShare(m[c], 0, r);
            t.letters[q.right] += 1;
            // Digits and operators come before u'a' in character order, so one lower-case letter
            // is enough to make this true.
            const bool letters = std::any_of(q.form.begin(), q.form.end(), [](char16_t c) { return c >= u'a'; });
            if ((q.kind == QuizKind::Reading || q.kind == QuizKind::ReadingStack) && letters) {
                t.letterForms += 1;
                // The count includes the right answer. Where that keeps the order, two or more
                // means a wrong option keeps it as well, and the order alone does not give the
                // answer away.
                const auto kept = std::count_if(answers.begin(), answers.end(),
                                                [&](std::u16string_view a) { return keepsOperandOrder(a, q.form); });
                t.twoKept += kept >= 2 ? 1 : 0;
                // The top rank is shared on a tie: with measures 1, 0, -1, 1 the right option adds
                // 0.5, not 1.
                t.mostPairsKept +=
                    rankShare(m[static_cast<std::size_t>(QuizCue::KeptOrderPairs)], 0, quizOptionCount - 1);
            }
        }
    for (std::size_t k = 0; k < quizKindCount; ++k) {
        const Tally &t = tallies[k];
        const char *kind = kindName(static_cast<QuizKind>(k));
        // Stops the test before a kind without questions would divide by zero.
        ASSERT_GT(t.questions, 0) << kind;
        std::string worst;
        double worstShare = 0;
        for (std::size_t c = 0; c < quizCueCount; ++c) {
            // The fullest rank counts, whichever it is: a right option that is often the shortest
            // gives as much away as one that is often the longest.
            const double share = *std::max_element(t.ranks[c].begin(), t.ranks[c].end()) / t.questions;
            EXPECT_LE(share, 0.40) << kind << ", " << cueName(c);
            if (share > worstShare) {
                worstShare = share;
                worst = cueName(c);
            }
            std::printf("%s\t%s\t%.3f [%.2f %.2f %.2f %.2f]\n", kind, cueName(c), share, t.ranks[c][0] / t.questions,
                        t.ranks[c][1] / t.questions, t.ranks[c][2] / t.questions, t.ranks[c][3] / t.questions);
        }
        for (std::size_t l = 0; l < quizOptionCount; ++l)
            EXPECT_NEAR(t.letters[l] / t.questions, 0.25, 0.04) << kind << ", letter " << l;
        // Only the two reading kinds add to letterForms; for the others the divisions would be 0
        // by 0, and the comparisons would fail.
        if (t.letterForms > 0) {
            EXPECT_GE(t.twoKept / t.letterForms, 0.99) << kind;
            EXPECT_LE(t.mostPairsKept / t.letterForms, 0.5) << kind;
            std::printf("%s\ttwo kept\t%.3f\tmost pairs kept\t%.3f\n", kind, t.twoKept / t.letterForms,
                        t.mostPairsKept / t.letterForms);
        }
        std::printf("%s\tworst %s\t%.3f\t(%g questions)\n", kind, worst.c_str(), worstShare, t.questions);
    }
}

} // namespace
