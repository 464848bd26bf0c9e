// The main of the benchmark programs that need no main of their own.
#include "bench/bench_main.h"

int main(int argc, char** argv) {
    return kv::bench::BenchmarkMain(argc, argv);
}
