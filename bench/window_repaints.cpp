// A full repaint of every window of the game at 1280x800, each opened the way the gallery opens
// it on the gallery's prepared game: what the player waits for when a window is shown again
// whole. One benchmark a window (BM_FullRepaint1280x800/Form46 is the match day); each run opens
// the window in a child process of its own (some windows play the game on before they open),
// paints it a few times to warm up, and reports the median of the timed repaints.
//
// Times are noisy on a shared machine; instructions are not. Under callgrind
// (bench/repaint_instructions.sh) only the timed repaints are instrumented, and each window's
// count is dumped under its benchmark's name, so that a change is judged window by window.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "tools/gallery/gallery_windows.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

namespace kv {
namespace {

constexpr int kWidth = 1280, kHeight = 800;
constexpr int kWarmUp = 3;

// Under valgrind every repaint counts the same instructions: a few are enough.
int TimedRepaints() {
    return RUNNING_ON_VALGRIND ? 3 : 15;
}

gallery::Prepared g_prepared;

std::string BenchmarkName(const gallery::Entry& e) {
    return "BM_FullRepaint1280x800/" + e.id + e.variant;
}

// The median seconds of one full repaint of the window, opened in this process.
double MedianRepaint(const gallery::Entry& e) {
    double median = -1;
    gallery::OpenWindow(e, g_prepared, kWidth, kHeight, [&](Screen& screen, Form& form) {
        for (int i = 0; i < kWarmUp; ++i) {
            form.Invalidate();
            screen.Paint();
        }
        const int timed = TimedRepaints();
        std::vector<double> seconds;
        seconds.reserve(timed);
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < timed; ++i) {
            const auto start = std::chrono::steady_clock::now();
            form.Invalidate();
            screen.Paint();
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        const std::string dump = BenchmarkName(e) + " repaints=" + std::to_string(timed);
        CALLGRIND_DUMP_STATS_AT(dump.c_str());
        std::nth_element(seconds.begin(), seconds.begin() + timed / 2, seconds.end());
        median = seconds[timed / 2];
        return std::vector<std::string>{};
    });
    return median;
}

// The same in a child process, so that every window opens on the game as prepared; -1 when the
// window could not be opened.
double MedianRepaintInChild(const gallery::Entry& e) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return -1;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        double seconds = -1;
        try {
            seconds = MedianRepaint(e);
        } catch (...) {
        }
        [[maybe_unused]] const auto written = write(pipe_ends[1], &seconds, sizeof seconds);
        _exit(0);
    }
    close(pipe_ends[1]);
    double seconds = -1;
    if (child < 0 || read(pipe_ends[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(pipe_ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return seconds;
}

void FullRepaint(benchmark::State& state, const gallery::Entry& e) {
    for (auto _ : state) {
        const double seconds = MedianRepaintInChild(e);
        if (seconds < 0) {
            state.SkipWithError("the window did not open");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (const std::string error = kv::gallery::PrepareGame(4, kv::g_prepared); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    static const std::vector<kv::gallery::Entry> windows = kv::gallery::Windows();
    for (const kv::gallery::Entry& e : windows)
        benchmark::RegisterBenchmark(kv::BenchmarkName(e).c_str(), kv::FullRepaint, e)
            ->UseManualTime()
            ->Iterations(kv::bench::Runs(3))
            ->Unit(benchmark::kMillisecond);
    return kv::bench::RunChosenBenchmarks();
}
