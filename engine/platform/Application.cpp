#include "engine/platform/Application.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/HexText.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#ifndef PLIMBERRY_VERSION
#define PLIMBERRY_VERSION "0.0.0"
#endif

namespace engine {
namespace {

AppPaths& CurrentPaths() {
    static AppPaths paths;
    return paths;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Where files go when the desktop names no folder. (A function, not a literal: g++ 12 warns falsely when a
// one-character literal is assigned to a string.)
std::string WorkingFolder() { return std::string(1, '.'); }

// SDL hands out strings the caller frees; "" when SDL has no answer.
std::string TakeSdlString(char* text) {
    std::string copy = text ? WithoutTrailingSlash(text) : std::string();
    SDL_free(text);
    return copy;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Only addresses a browser or mail program should receive: a file:, javascript: or custom-scheme address
// from a downloaded text must not reach the desktop's opener. Control characters are never part of an
// address.
bool IsOpenableUrl(std::string_view url) {
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

// The address as it may go into the log: no control characters (no forged log lines), at most 200 bytes.
std::string Printable(std::string_view url) {
    std::string text(url.substr(0, 200));
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return text;
}

// Starts `program url` without a shell and without waiting for it: a child starts the opener as a
// grandchild and ends at once (so no zombie is left), and a close-on-exec pipe tells whether exec worked.
bool Launch(const char* program, const std::string& url) {
    int status[2];
    if (::pipe2(status, O_CLOEXEC) != 0) return false;
    std::string argument = url;
    char* argv[] = {const_cast<char*>(program), argument.data(), nullptr};
    pid_t child = ::fork();
    if (child < 0) {
        ::close(status[0]);
        ::close(status[1]);
        return false;
    }
    if (child == 0) {
        ::close(status[0]);
        pid_t opener = ::fork();
        if (opener == 0) {
            ::execvp(program, argv);
            int error = errno;
            ssize_t ignored = ::write(status[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    ::close(status[1]);
    int childStatus = 0;
    while (::waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(status[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(status[0]);
    bool forked = WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
    return forked && got == 0;  // end of pipe without a word: exec succeeded
}

}  // namespace

const std::string& Application::persistentDataPath() { return CurrentPaths().persistentDataPath; }
const std::string& Application::resourcesPath() { return CurrentPaths().resourcesPath; }
const std::string& Application::streamingAssetsPath() { return CurrentPaths().streamingAssetsPath; }
void Application::SetPaths(AppPaths paths) { CurrentPaths() = std::move(paths); }

std::string Application::version() { return PLIMBERRY_VERSION; }
// A setting of the build (PLIMBERRY_APP_IDENTIFIER).
std::string Application::identifier() {
    static const std::string id = FromHex(PLIMBERRY_APP_IDENTIFIER_HEX);
    return id;
}
std::string Application::productName() { return "Plimberry"; }
bool Application::isEditor() { return false; }

void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL refused an address that is not http:, https: or mailto: \"" + Printable(url) + "\"");
        return false;
    }
    if (Engine::HasCurrent() && Engine::Current().headless()) {
        Log::Info("OpenURL (headless, not opened): " + url);
        return true;
    }
    if (!Launch("xdg-open", url)) {
        Log::Warning("OpenURL could not start xdg-open for \"" + url + "\"");
        return false;
    }
    return true;
}

AppPaths DefaultAppPaths(const std::string& dataDirOverride, const std::string& resourcesOverride) {
    AppPaths paths;
    if (!dataDirOverride.empty()) {
        paths.persistentDataPath = WithoutTrailingSlash(dataDirOverride);
        if (!Files::CreateDirectories(paths.persistentDataPath)) {
            Log::Error("Cannot create the data folder \"" + paths.persistentDataPath + "\"");
        }
    } else {
        paths.persistentDataPath = TakeSdlString(SDL_GetPrefPath("corvane", "plimberry"));
        if (paths.persistentDataPath.empty()) {
            Log::Error(std::string("No data folder: ") + SDL_GetError() + "; saving in the working folder");
            paths.persistentDataPath = WorkingFolder();
        }
    }

    std::string base = resourcesOverride.empty() ? TakeSdlString(SDL_GetBasePath()) : WithoutTrailingSlash(resourcesOverride);
    if (base.empty()) base = WorkingFolder();
    if (!resourcesOverride.empty() && !Files::IsDirectory(Files::JoinPath(base, "Resources")) &&
        Files::IsDirectory(base)) {
        // --resources named the Resources folder itself.
        paths.resourcesPath = base;
        std::string parent = Files::ParentPath(base);
        paths.streamingAssetsPath = Files::JoinPath(parent.empty() ? WorkingFolder() : parent, "StreamingAssets");
        return paths;
    }
    paths.resourcesPath = Files::JoinPath(base, "Resources");
    paths.streamingAssetsPath = Files::JoinPath(base, "StreamingAssets");
    return paths;
}

}  // namespace engine
