// The walk through the steps: opening it against a conversion of the same
// text, and one step at 32,767 characters against one at ten. A step must
// cost about the same at either length; opening, no more than converting.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "window/convert_action.h"
#include "window/step_walk.h"

#include <benchmark/benchmark.h>

namespace {

void openWalk(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const std::u16string text = shape(maxInputLength);
    for (auto _ : state)
        benchmark::DoNotOptimize(StepWalk(text));
}

void convertSameText(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const std::u16string text = shape(maxInputLength);
    for (auto _ : state)
        benchmark::DoNotOptimize(convertAction(text));
}

// Steps from all over the walk, as a timeline dragged about would ask.
void oneStep(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const StepWalk walk(shape(static_cast<std::size_t>(state.range(0))));
    const std::size_t count = walk.stepCount();
    std::size_t number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk.step(number));
        number = number * 7919 % count + 1;
    }
}

} // namespace

BENCHMARK_CAPTURE(openWalk, mixed, mixedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertSameText, mixed, mixedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWalk, digit_chain, digitChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertSameText, digit_chain, digitChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneStep, mixed, mixedExpression)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneStep, digit_chain, digitChain)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneStep, operands_only, operandsOnly)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
