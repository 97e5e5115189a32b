// Time for what a click on Crun computes, natively, for texts as long as
// the input box takes: the conversion, its steps and the comparison with
// the textbook method, as every window gets them from convertAction. The
// page runs the same code in WebAssembly (make bench-web compares).

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "words/convert/convert_action.h"

#include <benchmark/benchmark.h>

namespace {

void actionBench(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const std::u16string text = shape(maxInputLength);
    for (auto _ : state)
        benchmark::DoNotOptimize(convertAction(text));
}

} // namespace

BENCHMARK_CAPTURE(actionBench, operands_only, operandsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(actionBench, mixed, mixedExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(actionBench, digit_chain, digitChain)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
