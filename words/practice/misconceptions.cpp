/*
 * Runs the named mistakes as variants of a method from the state it has before a step, and
 * compares the stack and output each gives with the method's result and the learner's.
 * diagnoseStep() is the core: mistakeChances() calls it along a whole text done right, and
 * targetedProblem() draws texts until those chances suit. MisconceptionTally sums such sets and
 * decides what is held. Callers pass both method states and whether they agree, as they stand
 * before the step.
 */
#include "words/practice/misconceptions.h"

#include "engine/method_variants.h"
#include "words/explain/mistake_names.h"
#include "words/u16text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace method_variants;
using StepResult = std::pair<std::u16string, std::u16string>;

template <class Policy, class State> StepResult attemptWith(const State &state, char16_t ch)
{
    return state.template attempt<Policy>(ch);
}

// Marks the mistake's chance where its step differs from the method's, and
// the learner's step where it equals the mistake's.
void compare(StepDiagnosis &d, NamedMistake m, const StepResult &mistaken, const StepResult &taught,
             std::u16string_view learnerStack, std::u16string_view appended)
{
    // An empty stack stands for no result, since a real one has at least "#". A result equal to
    // the method's can't be told from a right step, so it is no chance either; counting it would
    // lower the share that held() tests.
    if (mistaken.first.empty() || mistaken == taught)
        return;
    // The chance is marked first and made only after it, so made stays a subset of chances.
    d.chances |= mistakeBit(m);
    if (mistaken.first == learnerStack && mistaken.second == appended)
        d.made |= mistakeBit(m);
}

// Each of the method's own mistakes at the step, with what it gives.
template <class State>
std::vector<std::pair<NamedMistake, StepResult>> ownMistakes(PracticeMethod method, const State &state, char16_t ch)
{
    // 结尾顺序反了 takes the stack out bottom first, which the practice's
    // 出栈 cannot: only the quiz gives it a chance.
    if (ch == 0)
        return {};
    std::vector<std::pair<NamedMistake, StepResult>> results;
    // On the textbook's method 只弹一个 always gives what 同级不弹出 gives;
    // on this program's, 同级不弹出 is the method itself.
    if (method == PracticeMethod::Textbook)
        results.emplace_back(NamedMistake::EqualStays, attemptWith<EqualStays>(state, ch));
    else
        results.emplace_back(NamedMistake::PopsOne, attemptWith<PopsOne>(state, ch));
    results.emplace_back(NamedMistake::IgnoresPriority, attemptWith<IgnoresPriority>(state, ch));
    results.emplace_back(NamedMistake::OperandPushed, attemptWith<OperandPushed>(state, ch));
    results.emplace_back(NamedMistake::CloseParenPushed, attemptWith<CloseParenPushed>(state, ch));
    results.emplace_back(NamedMistake::OpenParenKept, attemptWith<OpenParenKept>(state, ch));
    // A second form of the same mistake. compare() sets bits, so where both forms differ from the
    // method the step still counts as one chance, and matching either one marks it made.
    results.emplace_back(NamedMistake::OpenParenKept, attemptWith<OpenParenWritten>(state, ch));
    return results;
}

template <class State, class Other>
StepDiagnosis diagnose(PracticeMethod method, const State &state, const Other &other, bool statesAgree, char16_t ch,
                       std::u16string_view learnerStack, std::u16string_view appended)
{
    StepDiagnosis d;
    const StepResult taught = attemptWith<AsTaught>(state, ch);
    const auto own = ownMistakes(method, state, ch);
    for (const auto &[mistake, result] : own)
        compare(d, mistake, result, taught, learnerStack, appended);
    // The other method's step is named where no mistake of the method
    // practised gives it: most of where the two part, one of them does.
    if (statesAgree) {
        // From unequal states the two results could differ because of earlier steps and not
        // because of this one, so the comparison needs equal states.
        const StepResult theirs = attemptWith<AsTaught>(other, ch);
        if (std::none_of(own.begin(), own.end(), [&](const auto &r) { return r.second == theirs; }))
            compare(d, NamedMistake::OtherMethod, theirs, taught, learnerStack, appended);
    }
    return d;
}

} // namespace

std::u16string namedMistakeName(NamedMistake mistake, PracticeMethod method)
{
    switch (mistake) {
    case NamedMistake::EqualStays: return std::u16string(mistake_names::equalStays);
    case NamedMistake::PopsOne: return std::u16string(mistake_names::popsOne);
    case NamedMistake::IgnoresPriority: return std::u16string(mistake_names::ignoresPriority);
    case NamedMistake::EndReversed: return std::u16string(mistake_names::endReversed);
    case NamedMistake::OtherMethod: return otherMethodAnswer(method);
    case NamedMistake::OperandPushed: return std::u16string(mistake_names::operandPushed);
    case NamedMistake::CloseParenPushed: return std::u16string(mistake_names::closeParenPushed);
    case NamedMistake::OpenParenKept: return std::u16string(mistake_names::openParenKept);
    case NamedMistake::OperandsSwapped: return std::u16string(mistake_names::operandsSwapped);
    case NamedMistake::ParenthesesLeftOut: return std::u16string(mistake_names::parenthesesLeftOut);
    }
    return {};
}

std::u16string namedMistakesNames(MistakeSet mistakes, PracticeMethod method)
{
    std::u16string names;
    // Walks the bits from the lowest, so names come in the enumeration's order: a set of 5 holds
    // bits 0 and 2 and gives the names of EqualStays and IgnoresPriority with 或 between.
    for (std::size_t m = 0; m < namedMistakeCount; ++m) {
        if ((mistakes & mistakeBit(static_cast<NamedMistake>(m))) == 0)
            continue;
        if (!names.empty())
            names += u"或";
        names += namedMistakeName(static_cast<NamedMistake>(m), method);
    }
    return names;
}

StepDiagnosis diagnoseStep(PracticeMethod method, const ProgramState &program, const TextbookState &textbook,
                           bool statesAgree, char16_t ch, std::u16string_view learnerStack,
                           std::u16string_view appended)
{
    if (method == PracticeMethod::Program)
        return diagnose(method, program, textbook, statesAgree, ch, learnerStack, appended);
    return diagnose(method, textbook, program, statesAgree, ch, learnerStack, appended);
}

std::vector<std::size_t> mistakeChances(std::u16string_view text, PracticeMethod method, NamedMistake mistake)
{
    std::vector<std::size_t> at;
    ProgramState program;
    TextbookState textbook;
    bool agree = true;
    // One step more than there are characters: a text of 3 gives steps 0 to 3, and step 3 reads 0
    // for the end.
    for (std::size_t step = 0; step <= text.size(); ++step) {
        const char16_t ch = step < text.size() ? text[step] : char16_t{0};
        const StepResult ours = program.attempt<AsTaught>(ch);
        const StepResult theirs = textbook.attempt<AsTaught>(ch);
        const StepResult &taught = method == PracticeMethod::Program ? ours : theirs;
        // The method's own result is passed as the learner's, so nothing is marked made and only
        // the chances matter.
        const StepDiagnosis d = diagnoseStep(method, program, textbook, agree, ch, taught.first, taught.second);
        if ((d.chances & mistakeBit(mistake)) != 0)
            at.push_back(step);
        // Updated after the diagnosis, which needs the agreement before the step, and from results
        // taken before the states move on. Once false it stays false, even if later steps give
        // equal results.
        agree = agree && !ours.first.empty() && ours == theirs;
        if (ch == 0)
            break;
        program.step(ch);
        textbook.step(ch);
    }
    return at;
}

std::u16string targetedProblem(ProblemSource &problems, NamedMistake mistake, PracticeMethod method)
{
    std::u16string text;
    // Most shapes give most mistakes their chances within a few draws; the
    // last one drawn stands where none did.
    for (int tries = 0; tries < 5000; ++tries) {
        text = problems.next(ProblemShape{});
        const std::vector<std::size_t> at = mistakeChances(text, method, mistake);
        // Two chances are the fewest that can make a mistake held. The size is tested first
        // because front() needs an element. With 9 characters there are 10 steps: a first chance
        // at step 4 passes (8 < 10), at step 5 it doesn't (10 < 10).
        if (at.size() >= 2 && 2 * at.front() < text.size() + 1)
            break;
    }
    return text;
}

void MisconceptionTally::record(MistakeSet chances, MistakeSet made)
{
    for (std::size_t m = 0; m < namedMistakeCount; ++m) {
        const MistakeSet bit = mistakeBit(static_cast<NamedMistake>(m));
        counts[m].chances += (chances & bit) != 0 ? 1 : 0;
        counts[m].made += (made & bit) != 0 ? 1 : 0;
    }
}

bool MisconceptionTally::held(NamedMistake m) const
{
    const Count &c = counts[index(m)];
    // Doubling made avoids a division that would round. 3 made of 4 chances is held (6 >= 4), 2 of
    // 5 isn't (4 < 5), and 1 of 1 fails the floor of two.
    return c.made >= 2 && 2 * c.made >= c.chances;
}

std::vector<NamedMistake> MisconceptionTally::heldMistakes() const
{
    std::vector<NamedMistake> held;
    // The local vector hides the member function of the same name, hence this->.
    for (std::size_t m = 0; m < namedMistakeCount; ++m)
        if (this->held(static_cast<NamedMistake>(m)))
            held.push_back(static_cast<NamedMistake>(m));
    return held;
}

std::vector<NamedMistake> MisconceptionTally::madeOnce() const
{
    std::vector<NamedMistake> made;
    for (std::size_t m = 0; m < namedMistakeCount; ++m)
        if (counts[m].made > 0)
            made.push_back(static_cast<NamedMistake>(m));
    return made;
}

std::u16string MisconceptionTally::summary(bool anyWrong, PracticeMethod method) const
{
    std::u16string line;
    for (const NamedMistake m : heldMistakes()) {
        // An empty line means this is the first held mistake, which gets the lead-in; later ones
        // get the comma.
        line += line.empty() ? u"可能的误解：" : u"，";
        line += namedMistakeName(m, method) + u"（" + decimal(static_cast<std::int64_t>(made(m))) + u" / " +
                decimal(static_cast<std::int64_t>(chances(m))) + u" 次）";
    }
    if (line.empty() && anyWrong)
        line = noMisconception;
    return line;
}
