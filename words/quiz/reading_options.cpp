#include "words/quiz/reading_options.h"

#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "words/explain/reading_words.h"
#include "words/quiz/reading_mistakes.h"
#include "words/u16text.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

// The options of a question that gives the method's form alone: each wrong
// one a mistake of reading it back, named with the reading's step where it
// shows, then answers next to the right one on either side, which are taken
// only where too few mistakes part. None where the form does not read back
// as one expression, with a value for digits. A short form has every
// mistake that parts at every place, for the question to choose among; a
// long one a few, each a pass over the form.
std::optional<QuizOptions> readingOptions(const QuizTraces &t, PracticeMethod method, QuizKind kind, std::size_t asked)
{
    const std::u16string &form = t.form(method);
    const PostfixReading reading = readPostfix(form);
    if (reading.outcome != ReadingOutcome::Whole)
        return std::nullopt;
    if (reading.numeric && reading.values[reading.whole()].problem != EvaluationProblem::None)
        return std::nullopt;
    const bool everywhere = form.size() <= shortForm;
    const std::size_t most = everywhere ? form.size() : 1;
    const auto stepAt = [&](std::size_t at) { return t.readingStep(method, at).value_or(at + 1); };
    // "见读回第 k 步：" and what that step did, with its value for digits.
    const auto where = [&](std::size_t at) {
        std::u16string words =
            u"见读回第 " + decimal(static_cast<std::int64_t>(at + 1)) + u" 步：" + readingAction(form, reading, at);
        if (reading.numeric && !reading.nodes[at].operand)
            words += u"，值为 " + evaluationShown(reading.values[at]);
        return words;
    };
    const auto add = [&](QuizOptions &o, std::optional<std::u16string> answer, QuizMistake m, std::size_t at) {
        o.add(std::move(answer), m, stepAt(at), where(at));
    };
    const auto valueOf = [](const Evaluation &e) {
        return e.problem == EvaluationProblem::None ? std::optional<std::u16string>(decimal(e.value)) : std::nullopt;
    };
    // The operators up to `last` whose operands' order shows: any, in an
    // expression; for a value, those of "- / %".
    const auto ordered = [&](std::size_t last) {
        std::vector<std::uint32_t> found;
        for (std::uint32_t at = 0; at <= last && found.size() < std::max<std::size_t>(most, 4); ++at)
            if (!reading.nodes[at].operand &&
                (!reading.numeric || std::u16string_view(u"-/%").find(form[at]) != std::u16string_view::npos))
                found.push_back(at);
        return found;
    };

    switch (kind) {
    case QuizKind::Value: {
        const std::int64_t value = reading.values[reading.whole()].value;
        QuizOptions o(decimal(value));
        // The first entry popped taken as the left operand throughout.
        const std::vector<std::uint32_t> swaps = ordered(form.size() - 1);
        if (!swaps.empty())
            add(o, valueOf(swappedValue(form)), QuizMistake::OperandsSwapped, swaps.front());
        // Once at each later operator alone, a slip there.
        for (std::size_t i = 1; i < swaps.size(); ++i)
            add(o, valueOf(evaluatePostfix(swappedAt(form, reading, swaps[i]))), QuizMistake::OperandsSwapped,
                swaps[i]);
        // As many below the right value as above.
        for (const std::int64_t near : {1, -1, 2, -2, 3, -3, 4, -4})
            o.add(decimal(value + near), QuizMistake::NearValue);
        return o;
    }
    case QuizKind::Reading: {
        const std::u16string writing = infixWriting(reading, reading.whole());
        QuizOptions o(writing);
        const std::vector<std::uint32_t> swaps = ordered(form.size() - 1);
        if (!swaps.empty())
            add(o, writingOf(mirrored(reading)), QuizMistake::OperandsSwapped, swaps.front());
        for (std::size_t i = 1; i < swaps.size(); ++i)
            add(o, writingOf(swappedAt(form, reading, swaps[i])), QuizMistake::OperandsSwapped, swaps[i]);
        // A pair left out, put in, or both: shown where the operator that
        // takes the part without its pair (or with one too many) reads it.
        for (PairChange &c : pairChanges(reading, reading.whole(), most))
            add(o, std::move(c.writing), c.mistake, c.shownAt);
        return o;
    }
    case QuizKind::ReadingStack: {
        const std::optional<std::vector<std::u16string>> entries = stackEntries(reading, asked);
        if (!entries || entries->empty())
            return std::nullopt;
        QuizOptions o(entriesJoined(*entries));
        if (asked > 0)
            add(o, stackWritten(form, asked - 1), QuizMistake::BeforeHandling, asked);
        std::vector<std::uint32_t> built;
        for (std::uint32_t node = reading.topAfter(asked); node != noReadingNode; node = reading.nodes[node].below)
            built.push_back(node);
        std::reverse(built.begin(), built.end());
        // Every entry on the stack built with its operands swapped.
        const std::vector<std::uint32_t> swaps = ordered(asked);
        if (!swaps.empty()) {
            std::u16string turned;
            for (const std::uint32_t node : built)
                turned += mirrored(reading, node);
            add(o, turned.empty() ? std::nullopt : stackWritten(turned, turned.size() - 1),
                QuizMistake::OperandsSwapped, swaps.front());
        }
        // An entry with a pair left out, put in, or both: the top one, or
        // on a short form any.
        if (!reading.numeric)
            for (std::size_t e = everywhere ? 0 : built.size() - 1; e < built.size(); ++e)
                for (PairChange &c : pairChanges(reading, built[e], everywhere ? most : 1)) {
                    std::vector<std::u16string> changed = *entries;
                    changed[e] = std::move(c.writing);
                    add(o, entriesJoined(changed), c.mistake, c.shownAt);
                }
        // Near: the top two the other way round, the top entry left off,
        // a top value next to the right one on either side.
        if (entries->size() > 1) {
            std::vector<std::u16string> turned = *entries;
            std::swap(turned[turned.size() - 1], turned[turned.size() - 2]);
            o.add(entriesJoined(turned), QuizMistake::NearValue);
            o.add(entriesJoined({entries->begin(), entries->end() - 1}), QuizMistake::NearValue);
        }
        if (reading.numeric)
            for (const std::int64_t near : {1, -1, 2, -2}) {
                std::vector<std::u16string> off = *entries;
                off.back() = decimal(reading.values[reading.topAfter(asked)].value + near);
                o.add(entriesJoined(off), QuizMistake::NearValue);
            }
        return o;
    }
    default: return std::nullopt;
    }
}
