/*
 * Replays a conversion with a chosen mistake built in and finds the first step at which it departs
 * from the method's right trace. runMistaken turns the mistake into a policy type, and runWith
 * feeds the text to a ProgramRun or TextbookRun under that policy while RightStates rebuilds the
 * right stack and output alongside. crossedParts splits a double mistake in two, and the checks,
 * the names and the choice of policy all build on that split. The traces passed in must belong to
 * the same text and method as the run.
 */
#include "window/quiz/quiz_mistakes.h"

#include "engine/method_state.h"
#include "engine/method_variants.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "window/explain/mistake_names.h"

#include <algorithm>

namespace {

// The method's own state after each step, as its trace recorded it, kept
// one step at a time so that a comparison costs what the step changed.
class RightStates {
public:
    // Only references are kept, so both traces must outlive this object. Just the one for the
    // traced method is read; the other may be empty.
    RightStates(PracticeMethod traced, const ConversionTrace &programTrace, const TextbookTrace &textbookTrace)
        : method(traced), program(programTrace), textbook(textbookTrace)
    {
        stack = u"#";
    }

    // Advances to step `at`; the size of the stack before it that the step
    // left in place.
    std::size_t advance(std::size_t at)
    {
        // The stack and the output build up from call to call, so steps have to be taken in order
        // from 0, each once.
        std::size_t kept = 0;
        if (method == PracticeMethod::Program) {
            const ConversionStep &s = program.steps[at];
            const std::u16string_view after = s.stack();
            kept = std::min(stack.size(), after.size());
            // This program's steps keep the whole stack after each; only
            // where it differs from the one before matters.
            std::size_t same = 0;
            // Counts the common prefix: going from "#+*" to "#-" keeps 1 entry, the "#".
            while (same < kept && stack[same] == after[same])
                ++same;
            kept = same;
            stack.assign(after);
            output += s.appended();
        } else {
            const TextbookStep &s = textbook.steps[at];
            // stackSize leaves out the "#", hence the 1. If "#+*" becomes "#-", stackSize is 1
            // with a push, so kept is 1 + 1 - 1 = 1: the stack is cut to "#" and the character
            // read goes on top.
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

// The first part is always a mistake of conversion, which runMistaken selects its policy by; the
// second is either another of those or a misreading of the stack. A mistake that isn't crossed
// gives nullopt.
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
    // BeforeHandling and OpenParenUncounted don't apply by themselves, so they are let through
    // here as second parts. PopsOneBeforeHandling thus applies to both methods, but
    // EqualStaysBeforeHandling only to the textbook's, because its first part does. The parts are
    // never crossed themselves, so the recursion ends after one level.
    if (const auto parts = crossedParts(mistake))
        return mistakeApplies(parts->first, method) &&
               (mistakeApplies(parts->second, method) || parts->second == QuizMistake::BeforeHandling ||
                parts->second == QuizMistake::OpenParenUncounted);
    switch (mistake) {
    case QuizMistake::EqualStays: return method == PracticeMethod::Textbook;
    case QuizMistake::PopsOne:
    case QuizMistake::IgnoresPriority:
    case QuizMistake::EndReversed: return true;
    // Mistakes that aren't made while converting end up here, and runMistaken returns an empty run
    // for them.
    default: return false;
    }
}

std::u16string quizMistakeName(QuizMistake mistake, PracticeMethod method)
{
    if (const auto parts = crossedParts(mistake))
        return quizMistakeName(parts->first, method) + u"，又" + quizMistakeName(parts->second, method);
    switch (mistake) {
    case QuizMistake::OtherMethod:
        // The name is that of the method not being asked about, since its answer is the one that
        // was chosen.
        return u"这是" +
               std::u16string(practiceMethodName(method == PracticeMethod::Textbook ? PracticeMethod::Program
                                                                                    : PracticeMethod::Textbook)) +
               u"的答案";
    case QuizMistake::EqualStays: return std::u16string(mistake_names::equalStays);
    case QuizMistake::PopsOne: return std::u16string(mistake_names::popsOne);
    case QuizMistake::IgnoresPriority: return std::u16string(mistake_names::ignoresPriority);
    case QuizMistake::EndReversed: return std::u16string(mistake_names::endReversed);
    case QuizMistake::BeforeHandling: return u"还没处理读入的字符";
    case QuizMistake::OpenParenUncounted: return u"“(”没有算在内";
    case QuizMistake::OperandsSwapped: return std::u16string(mistake_names::operandsSwapped);
    case QuizMistake::ParenthesesLeftOut: return std::u16string(mistake_names::parenthesesLeftOut);
    case QuizMistake::ParenthesesAdded: return std::u16string(mistake_names::parenthesesAdded);
    case QuizMistake::ParenthesesMoved: return std::u16string(mistake_names::parenthesesMoved);
    case QuizMistake::NearValue: return u"差 1";
    default: break;
    }
    // A mistake without a name gives an empty string.
    return {};
}

MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter)
{
    const bool ours = method == PracticeMethod::Program;
    // Traces only the method in question and leaves the other trace empty. A caller that already
    // holds the traces can use the longer overload and spare this work.
    return runMistaken(text, method, mistake, stackAfter, ours ? traceInfix(text) : ConversionTrace{},
                       ours ? TextbookTrace{} : traceTextbook(text));
}

namespace {

// The two methods' states as a mistaken run reads them: the stack "#"
// first, and how many entries at its bottom the last step left as they
// were.
struct ProgramRun {
    ProgramState state;

    template <class Policy> bool step(char16_t ch) { return state.step<Policy>(ch) != StepAction::Failed; }
    template <class Policy> bool finish()
    {
        // This method's finish reports no failure here, unlike the textbook's, so a program run
        // can stop early only at a character.
        state.finish<Policy>();
        return true;
    }
    std::size_t stackSize() const { return state.stack().size(); }
    char16_t entry(std::size_t at) const { return state.stack()[at]; }
    std::size_t openParentheses() const
    {
        return static_cast<std::size_t>(std::count(state.stack().begin(), state.stack().end(), u'('));
    }
    // This program's stack is small: compared whole.
    std::size_t unchangedBelow() const { return 0; }
    std::u16string_view output() const { return state.output(); }
};

struct TextbookRun {
    TextbookState state;
    bool pushed = false;

    template <class Policy> bool step(char16_t ch)
    {
        const TextbookAction action = state.step<Policy>(ch);
        // Remembered for unchangedBelow, which has to leave a newly pushed entry out of its count.
        pushed = action == TextbookAction::OperatorPushed;
        return action != TextbookAction::Problem;
    }
    template <class Policy> bool finish()
    {
        pushed = false;
        return state.finish<Policy>() != TextbookAction::Problem;
    }
    std::size_t stackSize() const { return 1 + state.stack().size(); }
    // TextbookState holds no "#", so one is put at index 0 and the rest shift up by one, which
    // lets both kinds of run be compared with RightStates entry by entry.
    char16_t entry(std::size_t at) const { return at == 0 ? u'#' : state.stack()[at - 1]; }
    std::size_t openParentheses() const { return state.openParentheses(); }
    // After a push onto "#+" that gives "#+*", the size is 3 and the 2 entries below the new one
    // are unchanged.
    std::size_t unchangedBelow() const { return stackSize() - (pushed ? 1 : 0); }
    std::u16string_view output() const { return state.output(); }
};

// Does the run itself, with both the policy and the kind of state fixed at compile time. The
// result is partial if the mistaken method fails on the way: the maxima and any difference found
// so far are kept, but whole isn't set and output isn't filled.
template <class Policy, class Run>
MistakenRun runWith(std::u16string_view text, PracticeMethod method, std::optional<std::size_t> stackAfter,
                    const ConversionTrace &programTrace, const TextbookTrace &textbookTrace)
{
    MistakenRun run;
    Run variant;
    RightStates right(method, programTrace, textbookTrace);
    const auto stackOf = [&] {
        std::u16string stack;
        for (std::size_t i = 0; i < variant.stackSize(); ++i)
            stack += variant.entry(i);
        return stack;
    };
    // Both were the same before the step: only what it changed is compared.
    const auto compare = [&](std::size_t at, std::size_t outputBefore) {
        const std::size_t kept = right.advance(at);
        // Only the first difference counts. Once it is found the two states may drift apart, and
        // comparing just what a step changed would no longer be valid.
        if (run.shows)
            return;
        const std::u16string_view output = variant.output();
        // The sizes are compared first: equal lengths keep substr within the right output and the
        // indices below within the right stack.
        bool same = variant.stackSize() == right.stack.size() && output.size() == right.output.size() &&
                    output.substr(outputBefore) == std::u16string_view(right.output).substr(outputBefore);
        // Starts at the lower of the two unchanged counts, as everything beneath is known to be
        // equal. If both stacks go from "#*" to "#+", both counts are 1 and only entry 1 is
        // compared.
        for (std::size_t i = std::min(variant.unchangedBelow(), kept); same && i < variant.stackSize(); ++i)
            same = variant.entry(i) == right.stack[i];
        if (!same)
            run.shows = at;
    };

    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t outputBefore = variant.output().size();
        if (!variant.template step<Policy>(text[at]))
            return run;
        // The "#" isn't an operator. A stack of "#+(*" counts 3 here and 2 besides its open
        // parenthesis.
        const std::size_t operators = variant.stackSize() - 1;
        run.mostOperators = std::max(run.mostOperators, operators);
        run.mostBesidesOpen = std::max(run.mostBesidesOpen, operators - variant.openParentheses());
        if (stackAfter && *stackAfter == at)
            run.stackAfter = stackOf();
        // The stack before a step is the one after the step preceding it: for stackAfter 4, the
        // round at 3 fills stackBefore and the round at 4 fills stackAfter. For 0 no round
        // matches, so stackBefore keeps its initial value.
        if (stackAfter && *stackAfter == at + 1)
            run.stackBefore = stackOf();
        compare(at, outputBefore);
    }
    const std::size_t outputBefore = variant.output().size();
    if (!variant.template finish<Policy>())
        return run;
    // The end of the text counts as a step of its own, numbered text.size(), so the trace needs
    // one step more than the text has characters.
    compare(text.size(), outputBefore);
    run.output = variant.output();
    run.whole = true;
    return run;
}

// Picks the state type for the method. A call naming only the policy lands here, because Run can't
// be deduced for the overload above.
template <class Policy>
MistakenRun runWith(std::u16string_view text, PracticeMethod method, std::optional<std::size_t> stackAfter,
                    const ConversionTrace &programTrace, const TextbookTrace &textbookTrace)
{
    if (method == PracticeMethod::Program)
        return runWith<Policy, ProgramRun>(text, method, stackAfter, programTrace, textbookTrace);
    return runWith<Policy, TextbookRun>(text, method, stackAfter, programTrace, textbookTrace);
}

} // namespace

MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter, const ConversionTrace &programTrace,
                        const TextbookTrace &textbookTrace)
{
    if (!mistakeApplies(mistake, method))
        return {};
    using namespace method_variants;
    using M = QuizMistake;
    // A conversion mistake crossed with one of reading the stack runs as
    // the conversion mistake alone.
    const auto parts = crossedParts(mistake);
    // For a mistake that isn't crossed both are the same value, so none of the tests on second
    // below match and the plain policy runs.
    const M first = parts ? parts->first : mistake;
    const M second = parts ? parts->second : mistake;
    // The policy is a type and can't be deduced from an argument, so the calls below name
    // operator() to pass it.
    const auto run = [&]<class Policy>() {
        return runWith<Policy>(text, method, stackAfter, programTrace, textbookTrace);
    };
    switch (first) {
    case M::EqualStays:
        // Each pair needs its own Crossed type. EqualStaysBeforeHandling matches neither test and
        // runs as EqualStays.
        if (second == M::PopsOne)
            return run.operator()<Crossed<EqualStays, PopsOne>>();
        if (second == M::EndReversed)
            return run.operator()<Crossed<EqualStays, EndReversed>>();
        return run.operator()<EqualStays>();
    case M::PopsOne:
        if (second == M::EndReversed)
            return run.operator()<Crossed<PopsOne, EndReversed>>();
        return run.operator()<PopsOne>();
    case M::IgnoresPriority:
        if (second == M::EndReversed)
            return run.operator()<Crossed<IgnoresPriority, EndReversed>>();
        return run.operator()<IgnoresPriority>();
    case M::EndReversed: return run.operator()<EndReversed>();
    default: return {};
    }
}
