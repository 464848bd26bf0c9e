#include "platform/base/fresh_memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace kv {
namespace {

// The advice must leave what is already written as it was, inside and around the range, and the
// memory writable: ranges that start and end off a page, shorter than a huge page, and empty.
TEST(FreshMemory, AdviceKeepsContentsInsideAndAroundTheRange) {
    constexpr std::size_t kSize = std::size_t{9} << 20;
    struct Range {
        std::size_t offset;
        std::size_t length;
    };
    const Range ranges[] = {{0, kSize}, {12345, kSize - 2 * 12345}, {100, 4096}, {77, 0}};
    for (const Range& r : ranges) {
        for (void (*advise)(void*, std::size_t) :
             {&AdviseHugePages, &PrepareForFilling, &PrepareForGrowth}) {
            std::vector<std::uint8_t> buffer(kSize);
            for (std::size_t i = 0; i < kSize; i += 997) buffer[i] = static_cast<std::uint8_t>(i / 997 + 1);
            advise(buffer.data() + r.offset, r.length);
            bool kept = true;
            for (std::size_t i = 0; i < kSize; i += 997)
                kept = kept && buffer[i] == static_cast<std::uint8_t>(i / 997 + 1);
            EXPECT_TRUE(kept) << "offset " << r.offset << " length " << r.length;
            buffer[r.offset] = 0xAB;
            buffer[kSize - 1] = 0xCD;
            EXPECT_EQ(buffer[r.offset], 0xAB);
            EXPECT_EQ(buffer[kSize - 1], 0xCD);
        }
    }
    AdviseHugePages(nullptr, kSize);
    PrepareForGrowth(nullptr, kSize);
}

// Blocks of the sizes a large game's tables take, more in all than a thread's own heap holds
// (64 MiB), allocated and written on a thread of their own and freed as it ends, as the
// read-back does with its scratch game in every save: how many pages that thread faulted in.
long FaultsOfAThreadFillingAndFreeing() {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    std::vector<std::size_t> sizes = {24 * kMiB, 24 * kMiB, 8 * kMiB, 6 * kMiB, 6 * kMiB};
    for (int i = 0; i < 12; ++i) sizes.push_back(kMiB + i * 4096);
    for (int i = 0; i < 40; ++i) sizes.push_back(200 * 1024 + i * 512);
    long faults = 0;
    std::thread([&faults, &sizes] {
        rusage before{};
        getrusage(RUSAGE_THREAD, &before);
        std::vector<std::unique_ptr<char[]>> blocks;
        for (const std::size_t size : sizes) {
            blocks.emplace_back(new char[size]);
            volatile char* bytes = blocks.back().get();
            for (std::size_t i = 0; i < size; i += 4096) bytes[i] = 1;
        }
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        faults = after.ru_minflt - before.ru_minflt;
    }).join();
    return faults;
}

// The second save's thread gets the memory the first one freed back as it was, mapped: under
// the allocator's defaults it faults in most of its 88 MiB afresh.
TEST(FreshMemory, AThreadGetsBackWhatAnEarlierThreadFreedWithoutFaulting) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator holds freed memory back";
#endif
    KeepFreedMemoryForReuse();
    FaultsOfAThreadFillingAndFreeing();
    EXPECT_LT(FaultsOfAThreadFillingAndFreeing(), 100);
}

}  // namespace
}  // namespace kv
