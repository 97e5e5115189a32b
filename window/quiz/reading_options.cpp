#include "window/quiz/reading_options.h"

#include "engine/evaluate.h"
#include "engine/postfix_reading.h"
#include "window/explain/reading_words.h"
#include "window/quiz/reading_mistakes.h"
#include "window/u16text.h"

#include <string_view>
#include <utility>
#include <vector>

// The options of a question that gives the method's form alone: each wrong
// one a mistake of reading it back, named with the walk's reading step where
// it shows, then answers next to the right one, which are taken only where
// too few mistakes part. None where the form does not read back as one
// expression, with a value for digits.
std::optional<QuizOptions> readingOptions(const QuizTraces &t, PracticeMethod method, QuizKind kind, std::size_t asked)
{
    const std::u16string &form = t.form(method);
    const PostfixReading reading = readPostfix(form);
    if (reading.outcome != ReadingOutcome::Whole)
        return std::nullopt;
    if (reading.numeric && reading.values[reading.whole()].problem != EvaluationProblem::None)
        return std::nullopt;
    const auto stepAt = [&](std::size_t at) { return t.readingStep(method, at).value_or(at + 1); };
    const auto where = [&](std::size_t at) {
        return u"见第 " + decimal(static_cast<std::int64_t>(stepAt(at))) + u" 步：" + readingAction(form, reading, at);
    };
    const auto valueOf = [](const Evaluation &e) {
        return e.problem == EvaluationProblem::None ? std::optional<std::u16string>(decimal(e.value)) : std::nullopt;
    };
    // The operators up to `last` whose operands' order shows: any, in an
    // expression; for a value, those of "- / %".
    const auto ordered = [&](std::size_t last) {
        std::vector<std::uint32_t> found;
        for (std::uint32_t at = 0; at <= last && found.size() < 4; ++at)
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
            o.add(valueOf(swappedValue(form)), QuizMistake::OperandsSwapped, stepAt(swaps.front()),
                  where(swaps.front()));
        // Once at each later operator alone, a slip there.
        for (std::size_t i = 1; i < swaps.size(); ++i)
            o.add(valueOf(evaluatePostfix(swappedAt(form, reading, swaps[i]))), QuizMistake::OperandsSwapped,
                  stepAt(swaps[i]), where(swaps[i]));
        for (const std::int64_t near : {1, -1, 2, -2, 3})
            o.add(decimal(value + near), QuizMistake::NearValue);
        return o;
    }
    case QuizKind::Reading: {
        const std::u16string writing = infixWriting(reading, reading.whole());
        QuizOptions o(writing);
        const std::vector<std::uint32_t> swaps = ordered(form.size() - 1);
        if (!swaps.empty())
            o.add(writingOf(mirrored(reading)), QuizMistake::OperandsSwapped, stepAt(swaps.front()),
                  where(swaps.front()));
        for (std::size_t i = 1; i < swaps.size(); ++i)
            o.add(writingOf(swappedAt(form, reading, swaps[i])), QuizMistake::OperandsSwapped, stepAt(swaps[i]),
                  where(swaps[i]));
        // A needed pair left out, shown where the operator that needs it
        // takes the bracketed part.
        for (const std::u16string &fewer : eachPairLeftOut(writing, 4)) {
            const std::uint32_t at = pairNeededBy(reading, reading.whole(), writing, fewer).value_or(reading.whole());
            o.add(fewer, QuizMistake::ParenthesesLeftOut, stepAt(at), where(at));
        }
        return o;
    }
    case QuizKind::ReadingStack: {
        const std::optional<std::vector<std::u16string>> entries = stackEntries(reading, asked);
        if (!entries || entries->empty())
            return std::nullopt;
        QuizOptions o(entriesJoined(*entries));
        if (asked > 0)
            o.add(stackWritten(form, asked - 1), QuizMistake::BeforeHandling, stepAt(asked), where(asked));
        // Every entry on the stack built with its operands swapped.
        const std::vector<std::uint32_t> swaps = ordered(asked);
        if (!swaps.empty()) {
            std::u16string turned;
            std::vector<std::uint32_t> built;
            for (std::uint32_t node = reading.topAfter(asked); node != noReadingNode; node = reading.nodes[node].below)
                built.push_back(node);
            for (auto it = built.rbegin(); it != built.rend(); ++it)
                turned += mirrored(reading, *it);
            o.add(turned.empty() ? std::nullopt : stackWritten(turned, turned.size() - 1), QuizMistake::OperandsSwapped,
                  stepAt(swaps.front()), where(swaps.front()));
        }
        // The top entry with a needed pair left out.
        if (!reading.numeric) {
            const std::uint32_t top = reading.topAfter(asked);
            std::vector<std::u16string> fewer = *entries;
            if (const std::optional<std::u16string> without = withoutFirstPair(fewer.back())) {
                const std::uint32_t at = pairNeededBy(reading, top, fewer.back(), *without).value_or(top);
                fewer.back() = *without;
                o.add(entriesJoined(fewer), QuizMistake::ParenthesesLeftOut, stepAt(at), where(at));
            }
        }
        // Near: the top two the other way round, the top entry left off,
        // a top value next to the right one.
        if (entries->size() > 1) {
            std::vector<std::u16string> turned = *entries;
            std::swap(turned[turned.size() - 1], turned[turned.size() - 2]);
            o.add(entriesJoined(turned), QuizMistake::NearValue);
            o.add(entriesJoined({entries->begin(), entries->end() - 1}), QuizMistake::NearValue);
        }
        if (reading.numeric)
            for (const std::int64_t near : {1, -1, 2}) {
                std::vector<std::u16string> off = *entries;
                off.back() = decimal(reading.values[reading.topAfter(asked)].value + near);
                o.add(entriesJoined(off), QuizMistake::NearValue);
            }
        return o;
    }
    default: return std::nullopt;
    }
}
