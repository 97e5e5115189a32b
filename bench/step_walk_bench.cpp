// The walk through the steps: opening it against a conversion of the same
// text, and one step at 32,767 characters against one at ten, both of the
// conversion and of reading the forms back, the last step's trees and its
// picture for the clipboard. A step must cost about the same at either
// length; opening, no more than converting.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "words/convert/convert_action.h"
#include "words/walk/step_picture.h"
#include "words/walk/step_walk.h"
#include "words/walk/walk_screen.h"

#include <benchmark/benchmark.h>

namespace {

void openWalk(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const std::u16string text = shape(maxInputLength);
    for (auto _ : state)
        benchmark::DoNotOptimize(StepWalk(text));
}

// Opened, then straight to the first step of reading the forms back, which
// reads them: what that first move into the reading costs beside opening.
void openWalkAtItsReading(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const std::u16string text = shape(maxInputLength);
    for (auto _ : state) {
        const StepWalk walk(text);
        benchmark::DoNotOptimize(walk.step(walk.readingStart().value_or(1)));
    }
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

// Steps of reading the forms back alone, from all over that part.
void oneReadingStep(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const StepWalk walk(shape(static_cast<std::size_t>(state.range(0))));
    const std::size_t first = walk.readingStart().value_or(1);
    const std::size_t count = walk.readingStepCount();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(walk.step(first + k));
        k = (k * 7919 + 1) % count;
    }
}

// The last step, each form's trees laid out and drawn in words, once the
// walk has found where they differ: the same at 32,767 characters as at ten.
void lastStep(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const StepWalk walk(shape(static_cast<std::size_t>(state.range(0))));
    benchmark::DoNotOptimize(walk.step(walk.stepCount()));
    for (auto _ : state)
        benchmark::DoNotOptimize(walk.step(walk.stepCount()));
}

// The first arrival there, which numbers every subtree of both forms once to
// find the first part each tree lacks in the other.
void firstArrivalAtTheTrees(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const std::u16string text = shape(maxInputLength);
    for (auto _ : state) {
        state.PauseTiming();
        const StepWalk walk(text);
        benchmark::DoNotOptimize(walk.step(walk.readingStart().value_or(1)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(walk.step(walk.stepCount()));
    }
}

// A step's picture for the clipboard at 192 dots per inch, laid out from
// the step and its screen: the trees' last step, the largest list, the same
// at 32,767 characters as at ten.
void lastStepPicture(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const StepWalk walk(shape(static_cast<std::size_t>(state.range(0))));
    const WalkStep step = walk.step(walk.stepCount());
    const WalkScreen screen = walkScreen(walk, step, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(stepPicture(*screen.stage, step, pictureDotsPerInch));
}

} // namespace

BENCHMARK_CAPTURE(openWalk, mixed, mixedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWalkAtItsReading, mixed, mixedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertSameText, mixed, mixedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWalk, digit_chain, digitChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWalkAtItsReading, digit_chain, digitChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convertSameText, digit_chain, digitChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneStep, mixed, mixedExpression)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneStep, digit_chain, digitChain)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneStep, operands_only, operandsOnly)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(oneReadingStep, mixed, mixedExpression)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneReadingStep, digit_chain, digitChain)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneReadingStep, operands_only, operandsOnly)
    ->Arg(10)
    ->Arg(maxInputLength)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(lastStep, mixed, mixedExpression)
    ->Arg(10)
    ->Arg(100)
    ->Arg(maxInputLength)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(lastStep, digit_chain, digitChain)
    ->Arg(10)
    ->Arg(100)
    ->Arg(maxInputLength)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(lastStep, operands_only, operandsOnly)
    ->Arg(10)
    ->Arg(100)
    ->Arg(maxInputLength)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(firstArrivalAtTheTrees, mixed, mixedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstArrivalAtTheTrees, digit_chain, digitChain)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(lastStepPicture, mixed, mixedExpression)->Arg(10)->Arg(maxInputLength)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
