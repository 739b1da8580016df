#include "engine/render/DrawingChoice.h"

#include <SDL.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr Uint64 kProbeMilliseconds = 3000;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The name of the renderer behind the display's OpenGL, or "" when there is none to be had.
std::string AskOpenGl() {
    SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* text = get(kGlRenderer)) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// A software OpenGL, once loaded, stays in the process for good (Mesa's llvmpipe brings some 50 MB of code
// generator with it): the question is asked in a child process, which opens the display on its own. The
// answer is "=" and the name (empty for no OpenGL) and a line end; nothing when it could not be asked.
std::optional<std::string> OpenGlRendererName() {
    // The child must open its own connection to the display: the video must not be up here yet.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return std::nullopt;
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(channel[0]);
        std::string name = "=";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) name += AskOpenGl();
        name += '\n';
        const char* at = name.c_str();
        for (std::size_t left = name.size(); left > 0;) {
            const ssize_t wrote = write(channel[1], at, left);
            if (wrote <= 0) break;
            at += wrote;
            left -= static_cast<std::size_t>(wrote);
        }
        _exit(0);  // nothing of the parent's is flushed or torn down twice
    }
    close(channel[1]);
    std::string name;
    // A display that does not answer in time leaves the question open.
    const Uint64 deadline = SDL_GetTicks64() + kProbeMilliseconds;
    pollfd wait{channel[0], POLLIN, 0};
    char buffer[256];
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= deadline || poll(&wait, 1, static_cast<int>(deadline - now)) <= 0) break;
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        if (got <= 0) break;
        name.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (name.size() < 2 || name.front() != '=' || name.back() != '\n') return std::nullopt;
    return name.substr(1, name.size() - 2);
}

}  // namespace

bool IsSoftwareOpenGl(std::string_view rendererName) {
    const std::string name = Lower(rendererName);
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

DrawingChoice ChooseWindowDrawing() {
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) {
        const bool software = Lower(asked) == "software";
        return {software, std::string("SDL_RENDER_DRIVER asks for ") + asked};
    }
    const std::optional<std::string> gl = OpenGlRendererName();
    if (!gl) return {false, "the display's OpenGL could not be asked what it draws on"};
    if (gl->empty()) return {true, "the display has no OpenGL"};
    if (IsSoftwareOpenGl(*gl)) return {true, "the display's only OpenGL is a software one (" + *gl + ")"};
    return {false, "the display's OpenGL draws on " + *gl};
}

}  // namespace engine
