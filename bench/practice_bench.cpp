// The practice: an action with its undo, and a step graded (with the state
// set right where the learner did nothing), at 32,767 characters against
// ten. Each must cost about the same at either length: what the step itself
// changes, not the text.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "window/practice/practice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

BENCHMARK_MAIN();
