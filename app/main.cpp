// The program: one title window on the SDL back end, with the game's data beside the executable.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "core/picture_paths.h"
#include "core/random.h"
#include "core/screen_size.h"
#include "platform/base/fresh_memory.h"
#include "platform/window/screen.h"
#include "platform/window/sdl_backend.h"
#include "platform/window/window_report.h"
#include "screens/routes/window_routes.h"
#include "screens/start/title_window.h"

namespace {

// teams/, img/, sons/ and sav/ sit beside the executable, wherever it is started from.
std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// With KORVANEL_SEED=N (a whole number), the game is seeded with N instead of the clock: a run
// driven by a script meets the same game every time. False, with a message, for another value.
bool SeedFromEnvironment() {
    const char* text = std::getenv("KORVANEL_SEED");
    if (!text || !*text) return true;
    const std::string_view seed(text);
    std::uint64_t value = 0;
    const auto [end, fault] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (fault != std::errc() || end != seed.data() + seed.size()) {
        std::fprintf(stderr, "KORVANEL_SEED deve ser um número inteiro, sem sinal: \"%s\" não é.\n",
                     text);
        return false;
    }
    kv::SetStartSeed(value);
    return true;
}

}  // namespace

int main() {
    kv::KeepFreedMemoryForReuse();
    if (!SeedFromEnvironment()) return 2;
    const std::string title = "Korvanel 2014";
    std::string error;
    auto backend = kv::SdlBackend::Open(title, &error);
    if (!backend) {
        std::fprintf(stderr, "%s: não foi possível abrir a janela (%s).\n", title.c_str(),
                     error.c_str());
        return 1;
    }
    kv::Screen screen(*backend);
    screen.title = title;
    kv::ReportScreenFromEnvironment(screen);
    kv::SetGameFolder(ProgramFolder());
    kv::SetScreenSize({screen.Width(), screen.Height()});
    kv::ConnectGameWindows();
    kv::TForm1& title_window = screen.Create<kv::TForm1>();
    // A window's handler that fails is reported by the loop and the game goes on; what still
    // gets here (painting, the back end) ends the program, but never silently.
    try {
        screen.Run(title_window);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: erro inesperado, o jogo foi fechado (%s).\n", title.c_str(),
                     e.what());
        return 1;
    }
    return 0;
}
