#pragma once
// What every benchmark program shares: how many runs a benchmark makes, and a main that fails
// when a benchmark reported an error (the library's own main exits with 0 after SkipWithError,
// so a benchmark that measures nothing would go unseen).

#include <cstdlib>

namespace kv::bench {

// True in the quick run the test suite makes of every benchmark program (KORVANEL_BENCH_QUICK
// set), which only shows that each benchmark still measures something: a slow benchmark that
// fixes its own iteration or repetition counts asks Runs for them. Read when the benchmarks are
// registered.
inline bool QuickRun() {
    static const bool quick = std::getenv("KORVANEL_BENCH_QUICK") != nullptr;
    return quick;
}

// `n` iterations or repetitions, or one in the quick run.
inline int Runs(int n) {
    return QuickRun() ? 1 : n;
}

// Runs the benchmarks the command line chose, after benchmark::Initialize, with the reporter
// its flags ask for. The exit code of the program: 1 when a benchmark reported an error or
// none ran, else 0.
int RunChosenBenchmarks();

// The main of a benchmark program: the flags read, then RunChosenBenchmarks.
int BenchmarkMain(int argc, char** argv);

}  // namespace kv::bench
