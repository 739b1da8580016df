// Every test program runs headless and with the same sanitizer settings, however it is started (ctest,
// by hand, from a debugger): the drivers are set before main, and the sanitizers read their defaults here.
#include <cstdlib>

extern "C" {

// Leaks of system libraries only (fontconfig, the SDL drivers, D-Bus); the game's own leaks stay fatal.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libSDL2\n"
           "leak:libdbus\n";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"

namespace {

struct HeadlessDrivers {
    HeadlessDrivers() {
        // Not overwriting: a developer may point a test at a real display on purpose.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const HeadlessDrivers headlessDrivers;

}  // namespace
