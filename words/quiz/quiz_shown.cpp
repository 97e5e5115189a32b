// A question as a window shows it: a long text cut to its ends, long
// options cut around where they part, each after its letter.

#include "words/quiz/quiz_question.h"

#include <algorithm>
#include <cstdint>

char16_t optionLetter(std::size_t option)
{
    return static_cast<char16_t>(u'A' + option);
}

namespace {

constexpr std::size_t shownWhole = 40;
constexpr std::size_t shownEnds = 16;

std::u16string cutToEnds(std::u16string_view text)
{
    if (text.size() <= shownWhole)
        return std::u16string(text);
    return std::u16string(text.substr(0, shownEnds)) + u"…" + std::u16string(text.substr(text.size() - shownEnds));
}

} // namespace

std::u16string sentenceShown(const QuizQuestion &q)
{
    if (q.text.size() <= shownWhole && q.form.size() <= shownWhole)
        return q.sentence;
    std::u16string shown = questionSentence(q.kind, cutToEnds(q.text), q.method, q.asked, cutToEnds(q.form));
    // The character asked about is named by its place, which the cut text
    // or form no longer shows: the sentence names it from the whole one.
    const std::u16string whole = questionSentence(q.kind, q.text, q.method, q.asked, q.form);
    if (q.kind == QuizKind::Stack && q.text.size() > shownWhole)
        shown = cutToEnds(q.text) + whole.substr(q.text.size());
    if (q.kind == QuizKind::ReadingStack && q.form.size() > shownWhole) {
        const std::size_t formAt = whole.find(q.form);
        shown = whole.substr(0, formAt) + cutToEnds(q.form) + whole.substr(formAt + q.form.size());
    }
    return shown;
}

std::array<std::u16string, quizOptionCount> optionsShown(const QuizQuestion &q)
{
    std::size_t longest = 0, common = SIZE_MAX, parting = 0;
    for (const QuizOption &o : q.options)
        longest = std::max(longest, o.answer.size());
    // Where all four still agree, and where the last two of them part.
    for (std::size_t i = 0; i < quizOptionCount; ++i)
        for (std::size_t j = i + 1; j < quizOptionCount; ++j) {
            const std::u16string &a = q.options[i].answer, &b = q.options[j].answer;
            std::size_t same = 0;
            while (same < a.size() && same < b.size() && a[same] == b[same])
                ++same;
            common = std::min(common, same);
            parting = std::max(parting, same);
        }
    std::array<std::u16string, quizOptionCount> shown;
    for (std::size_t i = 0; i < quizOptionCount; ++i) {
        const std::u16string &a = q.options[i].answer;
        std::u16string cut = a;
        if (longest > shownWhole) {
            const std::size_t from = common > 8 ? common - 8 : 0;
            const std::size_t length = std::max<std::size_t>(shownWhole - 8, parting + 1 - from);
            cut = (from > 0 ? u"…" : u"") + a.substr(std::min(from, a.size()), length) +
                  (from + length < a.size() ? u"…" : u"");
        }
        shown[i] = std::u16string(1, optionLetter(i)) + u". " + cut;
    }
    return shown;
}
