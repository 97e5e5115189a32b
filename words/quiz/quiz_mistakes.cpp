#include "words/quiz/quiz_mistakes.h"

#include "engine/characters.h"
#include "engine/textbook.h"
#include "engine/trace.h"

#include <algorithm>
#include <vector>

using characters::binding;
using characters::isOperand;

namespace {

// The method's own state after each step, as its trace recorded it, kept
// one step at a time so that a comparison costs what the step changed.
class RightStates {
public:
    RightStates(PracticeMethod traced, const ConversionTrace &programTrace, const TextbookTrace &textbookTrace)
        : method(traced), program(programTrace), textbook(textbookTrace)
    {
        stack = u"#";
    }

    // Advances to step `at`; the size of the stack before it that the step
    // left in place.
    std::size_t advance(std::size_t at)
    {
        std::size_t kept = 0;
        if (method == PracticeMethod::Program) {
            const ConversionStep &s = program.steps[at];
            const std::u16string_view after = s.stack();
            kept = std::min(stack.size(), after.size());
            // This program's steps keep the whole stack after each; only
            // where it differs from the one before matters.
            std::size_t same = 0;
            while (same < kept && stack[same] == after[same])
                ++same;
            kept = same;
            stack.assign(after);
            output += s.appended();
        } else {
            const TextbookStep &s = textbook.steps[at];
            kept = 1 + s.stackSize - (s.pushed() ? 1 : 0);
            stack.resize(kept);
            if (s.pushed())
                stack += s.character;
            output += textbook.appendedAt(at);
        }
        return kept;
    }

    PracticeMethod method;
    const ConversionTrace &program;
    const TextbookTrace &textbook;
    std::u16string stack;
    std::u16string output;
};

} // namespace

std::optional<std::pair<QuizMistake, QuizMistake>> crossedParts(QuizMistake mistake)
{
    using M = QuizMistake;
    switch (mistake) {
    case M::EqualStaysPopsOne: return std::pair(M::EqualStays, M::PopsOne);
    case M::EqualStaysEndReversed: return std::pair(M::EqualStays, M::EndReversed);
    case M::PopsOneEndReversed: return std::pair(M::PopsOne, M::EndReversed);
    case M::IgnoresPriorityEndReversed: return std::pair(M::IgnoresPriority, M::EndReversed);
    case M::EqualStaysBeforeHandling: return std::pair(M::EqualStays, M::BeforeHandling);
    case M::PopsOneBeforeHandling: return std::pair(M::PopsOne, M::BeforeHandling);
    case M::IgnoresPriorityBeforeHandling: return std::pair(M::IgnoresPriority, M::BeforeHandling);
    case M::EqualStaysParenUncounted: return std::pair(M::EqualStays, M::OpenParenUncounted);
    case M::PopsOneParenUncounted: return std::pair(M::PopsOne, M::OpenParenUncounted);
    case M::IgnoresPriorityParenUncounted: return std::pair(M::IgnoresPriority, M::OpenParenUncounted);
    default: return std::nullopt;
    }
}

bool mistakeApplies(QuizMistake mistake, PracticeMethod method)
{
    if (const auto parts = crossedParts(mistake))
        return mistakeApplies(parts->first, method) &&
               (mistakeApplies(parts->second, method) || parts->second == QuizMistake::BeforeHandling ||
                parts->second == QuizMistake::OpenParenUncounted);
    switch (mistake) {
    case QuizMistake::EqualStays: return method == PracticeMethod::Textbook;
    case QuizMistake::PopsOne:
    case QuizMistake::IgnoresPriority:
    case QuizMistake::EndReversed: return true;
    default: return false;
    }
}

std::u16string quizMistakeName(QuizMistake mistake, PracticeMethod method)
{
    if (const auto parts = crossedParts(mistake))
        return quizMistakeName(parts->first, method) + u"，又" + quizMistakeName(parts->second, method);
    switch (mistake) {
    case QuizMistake::OtherMethod:
        return method == PracticeMethod::Textbook ? u"这是本程序的答案" : u"这是教科书算法的答案";
    case QuizMistake::EqualStays: return u"同级不弹出";
    case QuizMistake::PopsOne: return u"只弹一个";
    case QuizMistake::IgnoresPriority: return u"不看优先级";
    case QuizMistake::EndReversed: return u"结尾顺序反了";
    case QuizMistake::BeforeHandling: return u"还没处理读入的字符";
    case QuizMistake::OpenParenUncounted: return u"“(”没有算在内";
    case QuizMistake::OperandsSwapped: return u"操作数顺序反了";
    case QuizMistake::ParenthesesLeftOut: return u"少了括号";
    case QuizMistake::ParenthesesAdded: return u"多了括号";
    case QuizMistake::ParenthesesMoved: return u"括号加错了地方";
    case QuizMistake::NearValue: return u"差 1";
    default: break;
    }
    return {};
}

MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter)
{
    const bool ours = method == PracticeMethod::Program;
    return runMistaken(text, method, mistake, stackAfter, ours ? traceInfix(text) : ConversionTrace{},
                       ours ? TextbookTrace{} : traceTextbook(text));
}

MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter, const ConversionTrace &programTrace,
                        const TextbookTrace &textbookTrace)
{
    MistakenRun run;
    if (!mistakeApplies(mistake, method))
        return run;
    const auto makes = [parts = crossedParts(mistake), mistake](QuizMistake one) {
        return mistake == one || (parts && (parts->first == one || parts->second == one));
    };
    const bool equalStays = makes(QuizMistake::EqualStays), popsOne = makes(QuizMistake::PopsOne),
               ignoresPriority = makes(QuizMistake::IgnoresPriority), endReversed = makes(QuizMistake::EndReversed);
    const bool ours = method == PracticeMethod::Program;
    // Each entry with the priority it is stored with: "#", "(" and, in
    // this program's stack, a stored ")" are barriers at 0.
    struct Entry {
        char16_t symbol;
        int stored;
    };
    std::vector<Entry> stack{{u'#', 0}};
    RightStates right(method, programTrace, textbookTrace);
    std::size_t lowest = 1;       // the stack's least size during the step
    std::size_t outputBefore = 0; // the output's size before it
    std::size_t opens = 0;        // the "(" on the stack

    const auto isBarrier = [&](const Entry &e) { return ours ? e.stored == 0 : e.symbol == u'(' || e.symbol == u'#'; };
    const auto pop = [&] {
        run.output += stack.back().symbol;
        stack.pop_back();
        lowest = std::min(lowest, stack.size());
    };
    const auto popToBarrier = [&] {
        while (!isBarrier(stack.back()))
            pop();
    };
    const auto compare = [&](std::size_t at) {
        const std::size_t kept = right.advance(at);
        if (run.shows)
            return;
        const std::size_t from = std::min(lowest, kept);
        // Both were the same before the step: only what it changed is
        // compared.
        bool same = stack.size() == right.stack.size() && run.output.size() == right.output.size() &&
                    std::u16string_view(run.output).substr(outputBefore) ==
                        std::u16string_view(right.output).substr(outputBefore);
        for (std::size_t i = from; same && i < stack.size(); ++i)
            same = stack[i].symbol == right.stack[i];
        if (!same)
            run.shows = at;
    };

    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t ch = text[at];
        lowest = stack.size();
        outputBefore = run.output.size();
        if (isOperand(ch)) {
            run.output += ch;
        } else if (ours) {
            // This program's rules, with the one mistake, at the engine's
            // priorities.
            const characters::CharInfo info = characters::classify(ch);
            const int arrival = info.arrivalPriority;
            const Entry &top = stack.back();
            bool pops = arrival < top.stored;
            if (ignoresPriority && ch != u'(')
                pops = !isBarrier(top);
            bool pushes = true;
            if (pops) {
                if (popsOne && ch != u')')
                    pop();
                else
                    popToBarrier();
                if (stack.back().symbol == u'(') {
                    stack.pop_back();
                    --opens;
                    lowest = std::min(lowest, stack.size());
                }
                pushes = ch != u')';
            }
            if (pushes) {
                if (stack.size() == operatorStackSize)
                    return run;
                stack.push_back({ch, info.storedPriority});
                opens += ch == u'(' ? 1 : 0;
            }
        } else if (ch == u'(') {
            stack.push_back({ch, 0});
            ++opens;
        } else if (ch == u')') {
            popToBarrier();
            if (stack.back().symbol != u'(')
                return run;
            stack.pop_back();
            --opens;
            lowest = std::min(lowest, stack.size());
        } else {
            // The textbook's rules, with the one mistake.
            const int strength = binding(ch);
            const auto popsTop = [&] {
                const Entry &top = stack.back();
                if (isBarrier(top))
                    return false;
                if (ignoresPriority)
                    return true;
                if (equalStays)
                    return binding(top.symbol) > strength;
                return binding(top.symbol) >= strength;
            };
            if (popsOne) {
                if (popsTop())
                    pop();
            } else {
                while (popsTop())
                    pop();
            }
            stack.push_back({ch, strength});
        }
        run.mostOperators = std::max(run.mostOperators, stack.size() - 1);
        run.mostBesidesOpen = std::max(run.mostBesidesOpen, stack.size() - 1 - opens);
        if (stackAfter && *stackAfter == at)
            for (const Entry &e : stack)
                run.stackAfter += e.symbol;
        if (stackAfter && *stackAfter == at + 1)
            for (const Entry &e : stack)
                run.stackBefore += e.symbol;
        compare(at);
    }

    lowest = stack.size();
    outputBefore = run.output.size();
    std::size_t barrier = stack.size();
    while (barrier > 0 && !isBarrier(stack[barrier - 1]))
        --barrier;
    if (!ours && std::any_of(stack.begin(), stack.end(), [](const Entry &e) { return e.symbol == u'('; }))
        return run;
    if (endReversed) {
        for (std::size_t i = barrier; i < stack.size(); ++i)
            run.output += stack[i].symbol;
        stack.resize(barrier);
        lowest = barrier;
    } else {
        popToBarrier();
    }
    compare(text.size());
    run.whole = true;
    return run;
}
