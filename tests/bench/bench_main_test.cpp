// The benchmark programs' main fails the run when a benchmark reports an error or none runs:
// the library's own main exits with 0 after SkipWithError, and a benchmark that measures
// nothing went unseen.
#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include "bench/bench_main.h"

namespace kv {
namespace {

TEST(BenchmarkMain, FailsWhenABenchmarkReportsAnErrorOrNoneRuns) {
    benchmark::RegisterBenchmark("BM_Measures", [](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    })->Iterations(1);
    benchmark::RegisterBenchmark("BM_Refused", [](benchmark::State& state) {
        state.SkipWithError("Arquivo de jogo salvo inválido");
    })->Iterations(1);
    const struct {
        const char* filter;
        int exit_code;
    } cases[] = {
        {"BM_Measures", 0},
        {"BM_Refused", 1},
        {"BM_Measures|BM_Refused", 1},
        {"BM_Nothing", 1},
    };
    for (const auto& c : cases) {
        benchmark::SetBenchmarkFilter(c.filter);
        EXPECT_EQ(bench::RunChosenBenchmarks(), c.exit_code) << c.filter;
    }
}

}  // namespace
}  // namespace kv
