// The quiz: a question of each kind and its four options made on the
// learner's own text, at 32,767 characters against ten, beside a
// conversion of the same text traced, which is what opening the walk
// costs. Each mistake is one pass over the text: a question costs a few
// conversions' time at either length, never more.

#include "bench/long_inputs.h"
#include "engine/trace.h"
#include "words/quiz/quiz_question.h"
#include "words/quiz/quiz_sets.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void askAQuestion(benchmark::State &state, QuizKind kind, PracticeMethod method)
{
    const std::u16string text = mixedExpression(static_cast<std::size_t>(state.range(0)));
    std::uint32_t draws = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(askQuestion(text, method, kind, false, ++draws));
}

void askAValue(benchmark::State &state)
{
    const std::u16string text = digitChain(static_cast<std::size_t>(state.range(0)));
    std::uint32_t draws = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(askQuestion(text, PracticeMethod::Textbook, QuizKind::Value, false, ++draws));
}

// A made-up question of a set: problems weighed until one's options give
// least away, the kind each index of set 4242 asks.
void makeUpAQuestion(benchmark::State &state)
{
    std::uint32_t set = 0;
    const auto index = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(madeUpQuestion(++set, index, u""));
}

// What a conversion traced costs, for comparing.
void traceAConversion(benchmark::State &state)
{
    const std::u16string text = mixedExpression(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(traceInfix(text));
}

void lengths(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(static_cast<int>(maxInputLength))->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(traceAConversion)->Apply(lengths);
BENCHMARK_CAPTURE(askAQuestion, postfix_textbook, QuizKind::Postfix, PracticeMethod::Textbook)->Apply(lengths);
BENCHMARK_CAPTURE(askAQuestion, postfix_program, QuizKind::Postfix, PracticeMethod::Program)->Apply(lengths);
BENCHMARK_CAPTURE(askAQuestion, stack_textbook, QuizKind::Stack, PracticeMethod::Textbook)->Apply(lengths);
BENCHMARK_CAPTURE(askAQuestion, most_textbook, QuizKind::Most, PracticeMethod::Textbook)->Apply(lengths);
BENCHMARK_CAPTURE(askAQuestion, reading_textbook, QuizKind::Reading, PracticeMethod::Textbook)->Apply(lengths);
BENCHMARK_CAPTURE(askAQuestion, reading_stack_textbook, QuizKind::ReadingStack, PracticeMethod::Textbook)
    ->Apply(lengths);
BENCHMARK(askAValue)->Apply(lengths);
BENCHMARK(makeUpAQuestion)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
