/*
 * Replays a learner's mistake on a text and finds the first step at which it parts from the method
 * done right. The mistake picks a policy, a conversion state is stepped with it character by
 * character, and a recorder takes each state, moves the method's own trace on by the same step and
 * compares the two. Both sides must advance together, one step per character and then the end, on
 * a text the method converts whole. The tables that split crossed mistakes and say what applies to
 * a method decide which policy runs, if one does.
 */
#include "words/quiz/quiz_mistakes.h"

#include "engine/method_state.h"
#include "engine/method_variants.h"
#include "engine/textbook.h"
#include "engine/trace.h"
#include "words/explain/mistake_names.h"

#include <algorithm>
#include <utility>

namespace {

// The method's own state after each step, as its trace recorded it, kept
// one step at a time so that a comparison costs what the step changed.
class RightStates {
public:
    // Both traces are held by reference and must outlive the object; only the one for `traced` is
    // read.
    RightStates(PracticeMethod traced, const ConversionTrace &programTrace, const TextbookTrace &textbookTrace)
        : method(traced), program(programTrace), textbook(textbookTrace)
    {
        stack = u"#";
    }

    // Advances to step `at`; the size of the stack before it that the step
    // left in place.
    std::size_t advance(std::size_t at)
    {
        // Steps must be taken in order from 0, none twice: output is appended to, and the
        // textbook's stack is cut down from what the last step left.
        std::size_t kept = 0;
        if (method == PracticeMethod::Program) {
            const ConversionStep &s = program.steps[at];
            const std::u16string_view after = s.stack();
            kept = std::min(stack.size(), after.size());
            // This program's steps keep the whole stack after each; only
            // where it differs from the one before matters.
            std::size_t same = 0;
            // The "#" counts too: from "#+*" to "#+-" the first two characters agree, so kept is
            // 2.
            while (same < kept && stack[same] == after[same])
                ++same;
            kept = same;
            stack.assign(after);
            output += s.appended();
        } else {
            const TextbookStep &s = textbook.steps[at];
            // stackSize leaves out "#" but counts an operator this step pushed. If "#+*" loses
            // both operators and "-" is pushed, stackSize is 1 and kept is 1 + 1 - 1 = 1: the
            // stack is cut to "#" before "-" goes on.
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
    // The order in a pair matters: the first part chooses the policy, and a lookup by pair
    // compares both places. A crossed mistake without a line here would count as a single one,
    // with an empty name and no method it applies to.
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
    // BeforeHandling and OpenParenUncounted misread a stack rather than convert wrongly, so alone
    // they end at false below, yet they are allowed as a second part. EqualStaysBeforeHandling is
    // thus true for the textbook, and false for the program because its first part fails.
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
    // The parts are single mistakes, so the recursion goes one level deep and joins two names.
    if (const auto parts = crossedParts(mistake))
        return quizMistakeName(parts->first, method) + u"，又" + quizMistakeName(parts->second, method);
    switch (mistake) {
    case QuizMistake::OtherMethod: return otherMethodAnswer(method);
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
    return {};
}

MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter)
{
    // Only the method's own trace is made; the other is passed empty and not read. Both are
    // temporaries that last until the call returns, as long as the recorder's references need
    // them.
    const bool ours = method == PracticeMethod::Program;
    return runMistaken(text, method, mistake, stackAfter, ours ? traceInfix(text) : ConversionTrace{},
                       ours ? TextbookTrace{} : traceTextbook(text));
}

namespace {

// What a mistaken run records after each step of its variant, compared with
// the method's own state after the same step. Not a template, so that each
// mistake's run is only its own method's steps.
class MistakenRecorder {
public:
    MistakenRecorder(PracticeMethod method, std::optional<std::size_t> stackAfter, const ConversionTrace &programTrace,
                     const TextbookTrace &textbookTrace)
        : wanted(stackAfter), right(method, programTrace, textbookTrace)
    {
    }

    // `operators` is the stack above "#", `unchangedBelow` how many of its
    // entries at the bottom the step left as they were.
    void stepped(std::size_t at, std::u16string_view operators, std::size_t opens, std::size_t unchangedBelow,
                 std::u16string_view output, std::size_t outputBefore)
    {
        // Measured after the whole step, so an operator popped and one pushed in the same step are
        // not counted together. A stack of "+(*" gives 3 and, with one "(" taken off, 2.
        run.mostOperators = std::max(run.mostOperators, operators.size());
        run.mostBesidesOpen = std::max(run.mostBesidesOpen, operators.size() - opens);
        // With 2 wanted, step 1 fills stackBefore and step 2 stackAfter. With 0 wanted,
        // stackBefore stays empty, and a run that stops too early leaves empty what it did not
        // reach.
        if (wanted && *wanted == at)
            run.stackAfter = u"#" + std::u16string(operators);
        if (wanted && *wanted == at + 1)
            run.stackBefore = u"#" + std::u16string(operators);
        compare(at, operators, unchangedBelow, output, outputBefore);
    }

    MistakenRun finished(std::size_t at, std::u16string_view operators, std::u16string_view output,
                         std::size_t outputBefore)
    {
        // The end may change the stack down to its bottom, so 0 entries are taken as unchanged.
        // Here `at` is the text's length, the step after the last character.
        compare(at, operators, 0, output, outputBefore);
        run.output = output;
        run.whole = true;
        return std::move(run);
    }

    // Hands over what was recorded so far, with whole still false and output empty. The run is
    // moved out, so the recorder is used up after this, as after finished.
    MistakenRun stopped() { return std::move(run); }

private:
    // Both were the same before the step: only what it changed is compared.
    void compare(std::size_t at, std::u16string_view operators, std::size_t unchangedBelow, std::u16string_view output,
                 std::size_t outputBefore)
    {
        const std::size_t kept = right.advance(at);
        // Past the first difference the two sides may differ in parts no later step touches, so
        // comparing only what changed would no longer tell whether they agree.
        if (run.shows)
            return;
        const std::u16string_view rightOperators = std::u16string_view(right.stack).substr(1);
        // kept counts the "#" and unchangedBelow does not, hence the 1 taken off. If the variant
        // left 2 entries alone and the method kept "#+", `from` is min(2, 2 - 1) = 1: one entry
        // was equal before and neither side touched it.
        const std::size_t from = std::min(unchangedBelow, kept == 0 ? 0 : kept - 1);
        // The sizes must be compared first: once they are equal, the substr calls on the right
        // texts cannot start past their ends.
        const bool same = operators.size() == rightOperators.size() && output.size() == right.output.size() &&
                          output.substr(outputBefore) == std::u16string_view(right.output).substr(outputBefore) &&
                          operators.substr(from) == rightOperators.substr(from);
        if (!same)
            run.shows = at;
    }

    MistakenRun run;
    std::optional<std::size_t> wanted;
    RightStates right;
};

template <class Policy> MistakenRun runProgram(std::u16string_view text, MistakenRecorder &recorder)
{
    ProgramState state;
    const auto operators = [&] { return state.stack().substr(1); };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t outputBefore = state.output().size();
        // A failed step is not recorded: the counts, the stacks and shows stay as the step before
        // left them.
        if (state.step<Policy>(text[at]) == StepAction::Failed)
            return recorder.stopped();
        const auto opens = static_cast<std::size_t>(std::count(operators().begin(), operators().end(), u'('));
        // This program's stack is small: compared whole.
        recorder.stepped(at, operators(), opens, 0, state.output(), outputBefore);
    }
    const std::size_t outputBefore = state.output().size();
    state.finish<Policy>();
    return recorder.finished(text.size(), operators(), state.output(), outputBefore);
}

template <class Policy> MistakenRun runTextbook(std::u16string_view text, MistakenRecorder &recorder)
{
    TextbookState state;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t outputBefore = state.output().size();
        const TextbookAction action = state.step<Policy>(text[at]);
        if (action == TextbookAction::Problem)
            return recorder.stopped();
        // A step may pop several entries and then push one; what lies under the pushed one was
        // left alone. "+(*" just after a push gives 3 - 1 = 2.
        const std::size_t pushed = action == TextbookAction::OperatorPushed ? 1 : 0;
        recorder.stepped(at, state.stack(), state.openParentheses(), state.stack().size() - pushed, state.output(),
                         outputBefore);
    }
    const std::size_t outputBefore = state.output().size();
    // The end can be a Problem too; the run is then not whole, though what its steps recorded is
    // kept.
    if (state.finish<Policy>() == TextbookAction::Problem)
        return recorder.stopped();
    return recorder.finished(text.size(), state.stack(), state.output(), outputBefore);
}

template <class Policy>
MistakenRun runWith(std::u16string_view text, PracticeMethod method, std::optional<std::size_t> stackAfter,
                    const ConversionTrace &programTrace, const TextbookTrace &textbookTrace)
{
    MistakenRecorder recorder(method, stackAfter, programTrace, textbookTrace);
    // This program never pops an equal priority: EqualStays is the
    // textbook's alone (mistakeApplies).
    if constexpr (Policy::popsEqual) {
        // Where popsEqual is false this branch is not compiled, and a Program run would fall
        // through to the textbook's state; runMistaken turns such a call away beforehand.
        if (method == PracticeMethod::Program)
            return runProgram<Policy>(text, recorder);
    }
    return runTextbook<Policy>(text, recorder);
}

} // namespace

MistakenRun runMistaken(std::u16string_view text, PracticeMethod method, QuizMistake mistake,
                        std::optional<std::size_t> stackAfter, const ConversionTrace &programTrace,
                        const TextbookTrace &textbookTrace)
{
    // A mistake that does not apply gives an empty run: whole false, no stacks and no shows.
    if (!mistakeApplies(mistake, method))
        return {};
    using namespace method_variants;
    using M = QuizMistake;
    // A conversion mistake crossed with one of reading the stack runs as
    // the conversion mistake alone.
    const auto parts = crossedParts(mistake);
    // A single mistake stands in both places, so it matches none of the tests on second and runs
    // its plain policy. EqualStaysBeforeHandling splits into EqualStays and BeforeHandling and
    // also runs plain EqualStays; the caller gets the second part by reading stackBefore.
    const M first = parts ? parts->first : mistake;
    const M second = parts ? parts->second : mistake;
    // The policy cannot be deduced from an argument, so each call names it through operator().
    const auto run = [&]<class Policy>() {
        return runWith<Policy>(text, method, stackAfter, programTrace, textbookTrace);
    };
    switch (first) {
    case M::EqualStays:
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
