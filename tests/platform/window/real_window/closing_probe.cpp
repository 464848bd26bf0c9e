// Opens the real SDL window (the game's back end) on the X display and closes it, the way the game
// leaves, in one of two ways:
//   late-wake-up  SDL sends its wake-ups to the window while the server is busy with the window's
//                 own connection (held by a server grab), so the server comes to them only after
//                 the window is gone: the closing must still end cleanly.
//   other-error   a request of our own to a window that never existed: a real error, which must
//                 still end the program with Xlib's report.
// Exit code 0 when the window closed cleanly; 77 when there is no X display.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/window/input_event.h"
#include "platform/window/sdl_backend.h"

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "late-wake-up" && mode != "other-error") {
        std::fprintf(stderr, "uso: closing_probe late-wake-up|other-error\n");
        return 2;
    }
    std::string error;
    auto backend = kv::SdlBackend::Open("probe", &error);
    if (!backend) {
        std::fprintf(stderr, "closing_probe: sem tela (%s)\n", error.c_str());
        return 77;
    }
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        std::fprintf(stderr, "closing_probe: a janela não é do X\n");
        return 77;
    }
    Display* display = info.info.x11.display;
    if (mode == "other-error") {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.format = 8;
        XSendEvent(display, 0x1fffff, False, NoEventMask, &event);
        XSync(display, False);
        return 0;
    }
    XGrabServer(display);
    XSync(display, False);
    // Events pushed from another thread while the loop waits: each wait woken that way sends one
    // wake-up, which the grab holds back until the window's connection closes.
    std::atomic<bool> done{false};
    std::thread pusher([&] {
        while (!done) {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            SDL_PushEvent(&e);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    kv::InputEvent event;
    for (int i = 0; i < 20; ++i) backend->WaitEvent(event, 20);
    done = true;
    pusher.join();
    backend.reset();
    return 0;
}
