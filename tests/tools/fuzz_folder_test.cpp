// The scratch folder of the fuzz harnesses (tests/fuzz/fuzz_folder.h): made in the system's
// temporary folder on first use, gone with what was written in it once the process ends.

#include "tests/fuzz/fuzz_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(FuzzFolder, TheScratchFolderGoesWithTheProcessThatMadeIt) {
    const fs::path temporary = fs::path(KORVANEL_TEST_OUTPUT_DIR) / "fuzz_folder";
    fs::remove_all(temporary);
    fs::create_directories(temporary);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    // A harness's run: a folder of files written, then the normal end a fuzz run's time gives.
    EXPECT_EXIT(
        {
            fuzz::WriteBytes(fuzz::ScratchFolder() / "teams" / "selecoes" / "0.s11", "bytes");
            if (!fs::exists(fuzz::ScratchFolder() / "teams" / "selecoes" / "0.s11")) std::exit(1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(fs::is_empty(temporary)) << fs::begin(fs::directory_iterator(temporary))->path();
}

}  // namespace
}  // namespace kv
