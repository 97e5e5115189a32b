/*
 * Puts a session's records into words in two ways, both reading `done` in the order of its
 * questions. The summary groups equal mistakes and then lists what was missed; the result line
 * marks each record in turn. Both name a mistake by the method its own question was asked on,
 * since one set mixes methods.
 */
#include "words/quiz/quiz_session.h"

#include "words/u16text.h"

#include <algorithm>
#include <utility>
#include <vector>

// What a set comes to: the summary said at its end and the line copied for
// the class.

std::u16string QuizSession::summary() const
{
    std::u16string words = u"测验完成：对 " + count(rightCount()) + u" / " + count(quizSetSize) + u" 题";
    // Each mistake by its name; the ones made more than once first.
    std::vector<std::pair<std::u16string, std::size_t>> made;
    for (const QuizRecord &r : done) {
        if (!r.mistake)
            continue;
        const std::u16string name = quizMistakeName(*r.mistake, r.method);
        // Grouping is by name, kept in order of first appearance: mistakes X, Y, X become X 2 and
        // Y 1, and only X is listed as frequent.
        const auto found = std::find_if(made.begin(), made.end(), [&](const auto &m) { return m.first == name; });
        if (found == made.end())
            made.push_back({name, 1});
        else
            ++found->second;
    }
    std::vector<std::u16string> often;
    for (const auto &[name, times] : made)
        if (times > 1)
            often.push_back(name + u" ×" + count(times));
    if (!often.empty())
        words += u"。常犯：" + joined(often, u"，");
    std::vector<std::u16string> missed;
    // A record neither right nor skipped must hold a mistake, because it is dereferenced
    // unchecked; that is why skipped is tested first.
    for (std::size_t i = 0; i < done.size(); ++i)
        if (!done[i].right)
            missed.push_back(
                questionNumber(i) + u" " +
                (done[i].skipped ? std::u16string(u"跳过") : quizMistakeName(*done[i].mistake, done[i].method)));
    if (!missed.empty())
        words += u"。" + joined(missed, u"；");
    return words;
}

std::u16string QuizSession::resultLine() const
{
    std::vector<std::u16string> marks;
    for (std::size_t i = 0; i < done.size(); ++i)
        marks.push_back(count(i + 1) + u" " +
                        (done[i].right     ? std::u16string(u"对")
                         : done[i].skipped ? std::u16string(u"跳过")
                                           : u"错（" + quizMistakeName(*done[i].mistake, done[i].method) + u"）"));
    const std::u16string byNumber = chosenByNumber ? u"（按编号选定，" + quizMakerName() + u"）" : std::u16string();
    return u"题组 " + decimal(setNumber) + byNumber + u"，对 " + count(rightCount()) + u" / " + count(quizSetSize) +
           u"：" + joined(marks, u"；");
}
