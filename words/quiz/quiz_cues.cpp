/*
 * Measures what could give the right option away without solving the question, such as its length
 * or its likeness to the others. The constructor works out once what depends on a single answer,
 * and the distance between each two answers. measures() then puts together the figures for any
 * four of them by index, so many sets can be tried without comparing texts again. rankShare()
 * turns one cue's four figures into how well an option fits a wanted rank.
 */
#include "words/quiz/quiz_cues.h"

#include "engine/characters.h"

#include <algorithm>
#include <cstdint>

namespace {

bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isOperatorSymbol(char16_t c)
{
    return std::u16string_view(u"+-*/%").find(c) != std::u16string_view::npos;
}

// The characters of one text not matched by the other's, both ways.
std::size_t charactersApart(std::u16string_view a, std::u16string_view b)
{
    // Sorting makes this a comparison of counts, blind to order: "ab+" and "ba+" are 0 apart,
    // while "ab+" and "abc" are 2 apart, the "+" and the "c".
    std::u16string x(a), y(b);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    std::size_t i = 0, j = 0, apart = 0;
    while (i < x.size() || j < y.size()) {
        if (j == y.size() || (i < x.size() && x[i] < y[j])) {
            ++apart;
            ++i;
        } else if (i == x.size() || y[j] < x[i]) {
            ++apart;
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    return apart;
}

// Digits are joined whatever stands between them, and a "-" anywhere makes the number negative. An
// answer without digits counts as 0.
double numberOf(std::u16string_view answer)
{
    double value = 0;
    bool negative = false;
    for (const char16_t c : answer) {
        if (c == u'-')
            negative = true;
        else if (characters::isDigit(c))
            value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

} // namespace

std::size_t characterEdits(std::u16string_view a, std::u16string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // One row serves for the whole table: `diagonal` holds the value up and to the left, which
        // the previous column has already overwritten. Turning "ab-" into "ba-" takes 2 edits.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Each letter is looked for after the place of the one before. With the form "abc*+", "a+b*c"
// keeps the order and "b*c+a" does not, as no "a" follows the "c". A letter left out does no harm,
// and an answer without letters passes.
bool keepsOperandOrder(std::u16string_view answer, std::u16string_view form)
{
    std::size_t at = 0;
    for (const char16_t c : answer) {
        if (!isLetter(c))
            continue;
        at = form.find(c, at);
        if (at == std::u16string_view::npos)
            return false;
        ++at;
    }
    return true;
}

QuizCues::QuizCues(QuizKind kind, std::u16string_view form, const std::vector<std::u16string_view> &answers)
    : count(answers.size()), edits(count * count), characters(count * count)
{
    const bool reading = kind == QuizKind::Reading || kind == QuizKind::ReadingStack;
    for (const std::u16string_view a : answers) {
        // A cue that does not fit the kind stays 0 for each answer. The options then tie on it, so
        // it adds the same to every set's score and does not sway the choice.
        std::array<double, quizCueCount> cue{};
        const auto pairs = static_cast<double>(std::count(a.begin(), a.end(), u'('));
        const double entries = kind == QuizKind::ReadingStack
                                   ? 1.0 + static_cast<double>(std::count(a.begin(), a.end(), u'，'))
                               : kind == QuizKind::Stack ? static_cast<double>(a.size())
                                                         : 0.0;
        cue[static_cast<std::size_t>(QuizCue::Length)] = static_cast<double>(a.size());
        cue[static_cast<std::size_t>(QuizCue::Parentheses)] = pairs;
        cue[static_cast<std::size_t>(QuizCue::Entries)] = entries;
        if (kind == QuizKind::Most || kind == QuizKind::Value)
            cue[static_cast<std::size_t>(QuizCue::Size)] = numberOf(a);
        // The sum of the operators' positions, smaller the earlier they come: "ab+c*" gives 2 + 4
        // = 6 and "abc+*" gives 3 + 4 = 7.
        if (kind == QuizKind::Postfix || kind == QuizKind::Stack)
            for (std::size_t i = 0; i < a.size(); ++i)
                if (isOperatorSymbol(a[i]))
                    cue[static_cast<std::size_t>(QuizCue::EarlyOperators)] += static_cast<double>(i);
        // Counts the pairs of letters out of alphabetical order: "b*c+a" has 2, as both "b" and
        // "c" come before "a".
        std::size_t inversions = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = i + 1; j < a.size(); ++j)
                inversions += isLetter(a[i]) && isLetter(a[j]) && a[j] < a[i] ? 1 : 0;
        cue[static_cast<std::size_t>(QuizCue::Alphabetical)] = static_cast<double>(inversions);
        if (reading) {
            const bool kept = keepsOperandOrder(a, form);
            // Below every option that keeps the order, whatever its count.
            cue[static_cast<std::size_t>(QuizCue::KeptOrderPairs)] = kept ? pairs : -1.0;
            // Fewer entries rank higher, and the pairs decide between equal entries while they
            // stay under 1000: 1 entry with 3 pairs gives -997, 2 entries with 1 pair give -1999.
            // An answer that breaks the order goes far below both.
            cue[static_cast<std::size_t>(QuizCue::KeptOrderEntriesThenPairs)] = kept ? pairs - 1000.0 * entries : -1e9;
        }
        own.push_back(cue);
    }
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j) {
            // Both tables are filled on the two sides of the diagonal, so measures() can look a
            // pair up in either order.
            edits[i * count + j] = edits[j * count + i] = static_cast<double>(characterEdits(answers[i], answers[j]));
            characters[i * count + j] = characters[j * count + i] =
                static_cast<double>(charactersApart(answers[i], answers[j]));
        }
}

QuizCues::Measures QuizCues::measures(const std::array<std::size_t, quizOptionCount> &four) const
{
    Measures m{};
    for (std::size_t o = 0; o < quizOptionCount; ++o) {
        for (std::size_t c = 0; c < quizCueCount; ++c)
            m[c][o] = own[four[o]][c];
        double e = 0, ch = 0;
        for (std::size_t other = 0; other < quizOptionCount; ++other) {
            e += edits[four[o] * count + four[other]];
            ch += characters[four[o] * count + four[other]];
        }
        // These two depend on which options stand together, so they are summed over the four here
        // and must be written after the copy from `own`, which would overwrite them.
        m[static_cast<std::size_t>(QuizCue::Edits)][o] = e;
        m[static_cast<std::size_t>(QuizCue::Characters)][o] = ch;
    }
    return m;
}

// Ranks count from 0 at the smallest measure, and tied options share the ranks they cover. With 3,
// 5, 5, 7, the option at index 1 has a share of 1/2 in ranks 1 and 2 and none in 0 and 3. `equal`
// counts the option itself, so the division is not by zero.
double rankShare(const std::array<double, quizOptionCount> &measures, std::size_t option, std::size_t rank)
{
    std::size_t below = 0, equal = 0;
    for (const double m : measures) {
        below += m < measures[option] ? 1 : 0;
        equal += m == measures[option] ? 1 : 0;
    }
    return rank >= below && rank < below + equal ? 1.0 / static_cast<double>(equal) : 0.0;
}
