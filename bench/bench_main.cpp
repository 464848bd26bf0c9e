#include "bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/fresh_memory.h"

namespace kv::bench {
namespace {

// Hands every report on to the reporter the flags chose, and keeps the errors it saw.
class ErrorKeepingReporter : public benchmark::BenchmarkReporter {
  public:
    explicit ErrorKeepingReporter(benchmark::BenchmarkReporter& shown) : shown_(shown) {}

    bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred)
                errors_.push_back(run.benchmark_name() + ": " + run.error_message);
        shown_.ReportRuns(runs);
    }
    void Finalize() override { shown_.Finalize(); }

    const std::vector<std::string>& errors() const { return errors_; }

  private:
    benchmark::BenchmarkReporter& shown_;
    std::vector<std::string> errors_;
};

}  // namespace

int RunChosenBenchmarks() {
    // The library keeps the reporter it makes for the flags and frees it itself.
    ErrorKeepingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    const std::size_t run = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& error : reporter.errors())
        std::fprintf(stderr, "benchmark error: %s\n", error.c_str());
    return run == 0 || !reporter.errors().empty() ? 1 : 0;
}

int BenchmarkMain(int argc, char** argv) {
    // Measured under the allocator's policy the game runs under.
    KeepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    return RunChosenBenchmarks();
}

}  // namespace kv::bench
