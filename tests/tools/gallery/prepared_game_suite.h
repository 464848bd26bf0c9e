#pragma once
// A test suite on the game the gallery prepares (a new game from the sample, four rounds played),
// with every window's control classes registered; what the windows write goes to a scratch copy
// of the sample, removed at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "screens/layouts/window_layouts.h"
#include "tools/gallery/gallery_windows.h"

namespace kv {

class PreparedGameSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const WindowLayout* layout : EveryWindowLayout())
            if (layout->register_classes) layout->register_classes();
        error_ = new std::string(gallery::PrepareGame(4, prepared_, Scratch()));
    }
    static void TearDownTestSuite() {
        delete error_;
        error_ = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(Scratch(), ignored);
    }
    static std::string Scratch() {
        return (std::filesystem::temp_directory_path() /
                ("korvanel-galeria-teste-" + std::to_string(getpid())))
            .string();
    }
    void SetUp() override { ASSERT_EQ(*error_, ""); }

    inline static gallery::Prepared prepared_;
    inline static std::string* error_ = nullptr;
};

}  // namespace kv
