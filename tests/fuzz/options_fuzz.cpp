// Any bytes as the options file: every option read lies within what the windows can show, and
// a key written to the file reads back as written, with the other lines kept, or when the file
// would outgrow what the reader takes, the file is kept as it was.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/options.h"
#include "core/picture_paths.h"
#include "platform/base/files.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    static const bool folder_set = [] {
        SetGameFolder(fuzz::ScratchFolder().string());
        return true;
    }();
    (void)folder_set;
    fuzz::WriteBytes(OptionsFilePath(), std::string_view(reinterpret_cast<const char*>(data), size));
    const LoadedOptions o = ReadOptionsFile();
    if (o.autosave_mode < 0 || o.autosave_mode > 3 || o.contract_notices < 0 ||
        o.contract_notices > 3 || o.match_delay < 0 || o.match_delay_no_humans < 0)
        std::abort();
    WriteOption("Opcoes", "fuzz", "7");
    // Written and read back, unless the file written would outgrow what the reader takes (a
    // rewrite at most doubles it, every line end becoming the file's CR LF, plus the key and its
    // section): then the file stays as it was.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadOption("Opcoes", "fuzz") != "7") {
        if (2 * size + 32 <= kMaxOptionsFileSize) std::abort();
        const FileContents now = ReadRegularFile(OptionsFilePath(), size + 1);
        if (!now.ok() || now.bytes != bytes) std::abort();
    }
    return 0;
}
