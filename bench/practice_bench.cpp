// The practice: an action with its undo, and a step graded (with the state
// set right where the learner did nothing), at 32,767 characters against
// ten; a wrong step matched against every named mistake; a step of reading a form back by hand, at an operand and at
// the last operator, on the form of a text of either length. Each must cost about the same at either length: what the
// step itself changes and what the learner typed, not the text.

#include "bench/long_inputs.h"
#include "engine/characters.h"
#include "engine/convert.h"
#include "engine/postfix_reading.h"
#include "engine/textbook.h"
#include "words/practice/misconceptions.h"
#include "words/practice/practice.h"
#include "words/practice/reading_practice.h"
#include "words/u16text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Pushed and taken back, at a step halfway through the text.
void actionAndUndo(benchmark::State &state, std::u16string (*shape)(std::size_t), PracticeMethod method)
{
    const std::u16string text = shape(static_cast<std::size_t>(state.range(0)));
    Practice practice(text, method);
    while (practice.step() <= text.size() / 2)
        practice.next();
    for (auto _ : state) {
        benchmark::DoNotOptimize(practice.act(PracticeAction::Push));
        benchmark::DoNotOptimize(practice.undo());
    }
}

// Every step graded in turn, each set right. Practices are made ahead, enough
// for about 65,536 grades, so that remaking them is rare at either length
// and left out of the time.
void gradeAStep(benchmark::State &state, std::u16string (*shape)(std::size_t), PracticeMethod method)
{
    const std::u16string text = shape(static_cast<std::size_t>(state.range(0)));
    const std::size_t made = std::max<std::size_t>(1, 65536 / (text.size() + 1));
    std::vector<Practice> practices;
    std::size_t at = made;
    for (auto _ : state) {
        if (at == made || practices[at].finished()) {
            if (++at >= made) {
                state.PauseTiming();
                practices.assign(made, Practice(text, method));
                at = 0;
                state.ResumeTiming();
            }
        }
        benchmark::DoNotOptimize(practices[at].next());
    }
}

// A wrong step halfway through the text (its character pushed) matched
// against every named mistake from both methods' states before it.
void matchAgainstMistakes(benchmark::State &state, std::u16string (*shape)(std::size_t), PracticeMethod method)
{
    const std::u16string text = shape(static_cast<std::size_t>(state.range(0)));
    const std::size_t half = text.size() / 2;
    const ProgramState program = ProgramState::after(text, half);
    const TextbookState textbook = TextbookState::after(text, half);
    const std::u16string learnerStack = (method == PracticeMethod::Program ? std::u16string(program.stack())
                                                                           : u"#" + std::u16string(textbook.stack())) +
                                        text[half];
    for (auto _ : state)
        benchmark::DoNotOptimize(diagnoseStep(method, program, textbook, true, text[half], learnerStack, u""));
}

// The textbook's form of the text read back up to the step that reads
// character `at`: for digits each operator's value written right; for
// letters each entry written wrong (and set right), which costs what a
// short entry costs where the right one would cost its whole length.
ReadingPractice readTo(std::u16string_view form, std::size_t at)
{
    const PostfixReading reading = readPostfix(form);
    ReadingPractice practice(u"教科书算法", form);
    while (practice.step() < at) {
        const std::size_t i = practice.step();
        if (characters::isOperand(form[i]))
            practice.push();
        else
            practice.enter(reading.numeric ? decimal(reading.values[i].value) : u"0");
    }
    return practice;
}

// One step, taken again and again on a copy of the reading before it: an
// operand's 入栈 halfway, or the last operator's entry.
void readingStep(benchmark::State &state, std::u16string (*shape)(std::size_t), bool lastOperator,
                 std::u16string_view typed)
{
    const std::u16string form = textbookInfix(shape(static_cast<std::size_t>(state.range(0)))).output;
    std::size_t at = lastOperator ? form.size() - 1 : form.size() / 2;
    while (!lastOperator && !characters::isOperand(form[at]))
        ++at;
    const ReadingPractice ready = readTo(form, at);
    std::optional<ReadingPractice> practice;
    for (auto _ : state) {
        // The copy before, made and freed outside the time.
        state.PauseTiming();
        practice.emplace(ready);
        state.ResumeTiming();
        benchmark::DoNotOptimize(lastOperator ? practice->enter(typed) : practice->push());
    }
}

void lengths(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(static_cast<int>(maxInputLength));
}

} // namespace

BENCHMARK_CAPTURE(actionAndUndo, mixed_textbook, mixedExpression, PracticeMethod::Textbook)->Apply(lengths);
BENCHMARK_CAPTURE(actionAndUndo, digit_chain_program, digitChain, PracticeMethod::Program)->Apply(lengths);
BENCHMARK_CAPTURE(gradeAStep, mixed_textbook, mixedExpression, PracticeMethod::Textbook)->Apply(lengths);
BENCHMARK_CAPTURE(gradeAStep, mixed_program, mixedExpression, PracticeMethod::Program)->Apply(lengths);
BENCHMARK_CAPTURE(gradeAStep, digit_chain_program, digitChain, PracticeMethod::Program)->Apply(lengths);
BENCHMARK_CAPTURE(matchAgainstMistakes, mixed_textbook, mixedExpression, PracticeMethod::Textbook)->Apply(lengths);
BENCHMARK_CAPTURE(matchAgainstMistakes, mixed_program, mixedExpression, PracticeMethod::Program)->Apply(lengths);

BENCHMARK_CAPTURE(readingStep, operand_letters, mixedExpression, false, u"")->Apply(lengths);
BENCHMARK_CAPTURE(readingStep, last_operator_digits_value, digitChain, true, u"-1")->Apply(lengths);
BENCHMARK_CAPTURE(readingStep, last_operator_letters_short_entry, mixedExpression, true, u"a+b")->Apply(lengths);

BENCHMARK_MAIN();
