// Speed of convertInfix against a loop that only copies the operand
// characters of the same text: the least any conversion has to do.
// Prints nanoseconds per character for each shape and length, then the
// ratio of each conversion to its baseline.

#include "bench/long_inputs.h"
#include "engine/convert.h"
#include "engine/trace.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Each shape is checked once to be what its name says.
std::u16string cleanMixedExpression(std::size_t length)
{
    // Registered in place of mixedExpression, so the check runs on each call, at the length asked
    // for, before any timed loop starts.
    std::u16string s = mixedExpression(length);
    const ConversionResult r = convertInfix(s);
    // Stopping the whole process keeps figures for a text that fails or holds invalid characters
    // out of the results.
    if (r.failure != ConversionFailure::None || r.invalidSeen) {
        std::fprintf(stderr, "mixed expression shape does not convert cleanly\n");
        std::abort();
    }
    return s;
}

// Covers the ASCII letters and digits alone, so the baseline copies "ab" from "(a+b" and drops
// every other character.
bool isOperand(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

void setCounters(benchmark::State &state, std::size_t length)
{
    // The library multiplies this value by the iteration count and divides by the elapsed time:
    // 4,096 characters in 1,000 iterations over 2 ms show as about 2.05 billion per second.
    state.counters["chars"] =
        benchmark::Counter(static_cast<double>(length), benchmark::Counter::kIsIterationInvariantRate);
    // A plain value, not a rate: ReportRuns divides by it and leaves out runs that lack it.
    state.counters["length"] = static_cast<double>(length);
}

// Interference from the rest of the machine only ever adds time, so the
// fastest repetition is the steadiest figure on a shared machine.
double fastest(const std::vector<double> &values)
{
    // Needs at least one value, since an empty vector has no element to dereference. The library
    // applies the same statistic to the counters, and "length" comes through unchanged because it
    // is equal in all repetitions.
    return *std::min_element(values.begin(), values.end());
}

// The text is built before the loop and so is not timed. Each iteration does include destroying
// its result.
void convertBench(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::u16string text = shape(length);
    for (auto _ : state) {
        ConversionResult r = convertInfix(text);
        benchmark::DoNotOptimize(r);
    }
    setCounters(state, length);
}

// Allocates a fresh string in each iteration, so the baseline pays for creating and freeing its
// output as well as for the copying.
void baselineBench(benchmark::State &state, std::u16string (*shape)(std::size_t))
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::u16string text = shape(length);
    for (auto _ : state) {
        std::u16string out;
        // The output can't outgrow the text, so this one reservation spares push_back from
        // reallocating inside the timed loop.
        out.reserve(text.size());
        for (char16_t c : text)
            if (isOperand(c))
                out.push_back(c);
        benchmark::DoNotOptimize(out);
    }
    setCounters(state, length);
}

// The step-by-step trace shown to learners: its time and its size.
void traceBench(benchmark::State &state)
{
    const std::u16string text = cleanMixedExpression(static_cast<std::size_t>(state.range(0)));
    // Declared outside the loop so that the size measured in the last iteration is still there for
    // the counter.
    std::size_t bytes = 0;
    for (auto _ : state) {
        ConversionTrace trace = traceInfix(text);
        // Capacity rather than size, so that reserved but unused room counts too. Only the step
        // array and the output buffer are added up.
        bytes = trace.steps.capacity() * sizeof(ConversionStep) + trace.result.output.capacity() * sizeof(char16_t);
        benchmark::DoNotOptimize(trace);
    }
    state.counters["trace_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Both lengths serve twice: as arguments at registration and as part of the keys printSummary
// looks up, so the two uses can't drift apart.
constexpr long shortLength = 4096;
constexpr long fullLength = static_cast<long>(maxInputLength);

// Registers the conversion and its baseline under one shape name with equal lengths, which is what
// lets printSummary pair them. The last statement has no semicolon because the caller supplies it.
#define INFIX_SHAPE(name, make)                                                                                        \
    BENCHMARK_CAPTURE(convertBench, name, make)                                                                        \
        ->Arg(shortLength)                                                                                             \
        ->Arg(fullLength)                                                                                              \
        ->Repetitions(15)                                                                                              \
        ->ComputeStatistics("fastest", fastest);                                                                       \
    BENCHMARK_CAPTURE(baselineBench, name, make)                                                                       \
        ->Arg(shortLength)                                                                                             \
        ->Arg(fullLength)                                                                                              \
        ->Repetitions(15)                                                                                              \
        ->ComputeStatistics("fastest", fastest)

// The first argument becomes part of the benchmark's name and must match the list in printSummary;
// the second is the function that makes the text.
INFIX_SHAPE(operandsOnly, operandsOnly);
INFIX_SHAPE(mixedExpression, cleanMixedExpression);
INFIX_SHAPE(invalidHeavy, invalidHeavy);
// Sets no "length" counter, so it appears in the console output but not in the summary.
BENCHMARK(traceBench)->Arg(fullLength);

// Keeps the console output and remembers ns per character for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Receives finished runs from the library, prints them through the base class, then stores one
    // figure per benchmark and length.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With 15 repetitions the individual runs fail this test and the "fastest" aggregate
            // supplies the figure; a benchmark run just once is taken directly.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool fastestRun = run.run_type == Run::RT_Aggregate && run.aggregate_name == "fastest";
            // The key joins function name and argument, such as "convertBench/operandsOnly/4096",
            // without the repetition count. A time of 8,192 ns at that length is stored as 2.0.
            if ((single || fastestRun) && !run.error_occurred && run.counters.count("length") != 0)
                nsPerChar[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime() / run.counters.at("length");
        }
    }

    void printSummary() const
    {
        std::printf("\n%-18s %8s %14s %14s %8s\n", "shape", "length", "convert ns/ch", "baseline ns/ch", "ratio");
        for (const char *shape : {"operandsOnly", "mixedExpression", "invalidHeavy"}) {
            for (long length : {shortLength, fullLength}) {
                const std::string suffix = std::string("/") + shape + "/" + std::to_string(length);
                const auto convert = nsPerChar.find("convertBench" + suffix);
                const auto baseline = nsPerChar.find("baselineBench" + suffix);
                // A command-line filter can leave out either half of a pair; without both there is
                // no ratio, so the row is skipped.
                if (convert == nsPerChar.end() || baseline == nsPerChar.end())
                    continue;
                std::printf("%-18s %8ld %14.3f %14.3f %8.2f\n", shape, length, convert->second, baseline->second,
                            convert->second / baseline->second);
            }
        }
    }

private:
    std::map<std::string, double> nsPerChar;
};

} // namespace

int main(int argc, char **argv)
{
    // Removes the flags the library knows from argv, so it must come before the check for
    // unrecognized ones.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The map is filled while the benchmarks run, so the summary has to follow them.
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
