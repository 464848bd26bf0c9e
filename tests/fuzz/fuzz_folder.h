#pragma once
// A folder of the fuzz run's own, made once and emptied by each input that writes files, for
// the readers that only read files. It goes, with what is in it, when the process ends
// normally: a fuzz run ends so when its time is up, and a run every few minutes would otherwise
// leave a folder behind each time. A finding ends the process at once and leaves it to look at.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace kv::fuzz {

class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kvfuzzXXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& ScratchFolder() {
    static const TemporaryFolder folder;
    return folder.path();
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                  static_cast<long>(bytes.size()));
}

}  // namespace kv::fuzz
