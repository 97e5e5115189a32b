// Time to build a whole step table for the clipboard, for texts as long as
// the input box takes, by either method: what a click on a copy entry costs
// the window's one thread before the clipboard takes the table. It must
// stay well under a second.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "words/explain/step_table_copy.h"

#include <benchmark/benchmark.h>

namespace {

void copyBench(benchmark::State &state, std::u16string (*shape)(std::size_t), StepMethod method)
{
    const std::u16string text = shape(maxInputLength);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const StepTableCopy copy = copyStepTable(text, method, LineEnd::CrLf);
        bytes = copy.plainText.size() * sizeof(char16_t) + copy.html.size();
        benchmark::DoNotOptimize(copy);
    }
    state.counters["copied_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK_CAPTURE(copyBench, program_operands_only, operandsOnly, StepMethod::Program)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyBench, program_mixed, mixedExpression, StepMethod::Program)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyBench, program_digit_chain, digitChain, StepMethod::Program)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyBench, textbook_operands_only, operandsOnly, StepMethod::Textbook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyBench, textbook_mixed, mixedExpression, StepMethod::Textbook)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyBench, textbook_invalid_heavy, invalidHeavy, StepMethod::Textbook)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
