// The one composition root: reads the command line, picks the window or the headless backends (renderer,
// clock, audio, input), sets the folders, the log file and the preference store, registers the game's
// scenes and runs the frame loop.
//
//   plimberry --help lists the options (the table below).
//
// `--level N` is the developer start: the game scene at once, playing level N. `--test-panel` shows the
// developer panel in the game scene. A headless run's clock starts at the real local time and steps 1/60 s
// a frame; `--clock` fixes its start instead, so that a run of N frames draws the same pictures every day.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Heap.h"
#include "engine/platform/InstanceLock.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/WindowRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/Format.h"
#include "scenes/Scenes.h"
#include "scenes/TestPanel.h"
#include "ui/ScreenRatio.h"

namespace {

constexpr const char* kProgram = "plimberry";
constexpr const char* kTitleScene = "01.TitleScene";
constexpr const char* kEditorScene = "00.LevelEditor";

// Every option the game takes; the usage line, --help and the parser all read this one table.
const engine::CommandLine kCommandLine({
    {"--headless", "", "run without a window or sound; every frame is 1/60 s"},
    {"--frames", "N", "stop after N frames"},
    {"--screenshot", "FILE", "write the last frame to FILE as a PNG"},
    {"--data-dir", "DIR", "keep the saves and the log in DIR"},
    {"--resources", "DIR", "read Resources (and StreamingAssets) from DIR"},
    {"--screen", "WxH", "the screen size: a portrait phone or tablet shape (the editor: any window)"},
    {"--editor", "", "start in the level editor"},
    {"--level", "N", "the developer start: play level N at once"},
    {"--test-panel", "", "show the developer panel in the game scene"},
    {"--clock", "\"YYYY-MM-DD HH:MM[:SS]\"", "start a --headless run's clock at that local time"},
    {"--version", "", "print the version and exit"},
    {"--help", "", "print this help and exit", "-h"},
});

struct Options {
    bool headless = false;
    int frames = -1;  // -1: until the window closes
    std::string screenshot;
    std::string dataDir;
    std::string resources;
    int screenWidth = 720;
    int screenHeight = 1280;
    bool screenGiven = false;
    bool editor = false;
    int level = 0;  // 0: the title as usual; else the level the developer start plays
    bool testPanel = false;
    bool help = false;
    bool version = false;
    std::optional<engine::DateTime> clockStart;  // a headless run's first moment; unset: the real local time
};

// Whole positive or zero numbers only, read the same in every locale.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

bool ParseScreen(std::string_view text, Options& options) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto w = ParseCount(text.substr(0, x));
    const auto h = ParseCount(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1) return false;
    options.screenWidth = *w;
    options.screenHeight = *h;
    options.screenGiven = true;
    return true;
}

// The game is drawn for phones and tablets held upright; the editor is a desktop window of any shape.
bool ScreenFits(const Options& options) {
    if (!options.editor) return ScreenRatio::IsPlayableScreen(options.screenWidth, options.screenHeight);
    return options.screenWidth <= ScreenRatio::kMaxSide && options.screenHeight <= ScreenRatio::kMaxSide;
}

std::optional<engine::DateTime> ParseClockStart(std::string_view text) {
    engine::DateTime start;
    for (const std::string_view pattern : {"yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss"})
        if (ParseDate(text, pattern, start)) return start;
    return std::nullopt;
}

int Refuse(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n%s\n", kProgram, message.c_str(), kCommandLine.Usage(kProgram).c_str());
    return 2;
}

// 0 when the command line was read; otherwise the exit code (the message is printed already).
int ParseOptions(int argc, char** argv, Options& options) {
    std::string error;
    const auto given = kCommandLine.Parse(argc, argv, error);
    if (!given) return Refuse(error);
    std::string screen;  // as given, for the message
    for (const auto& [option, value] : *given) {
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--editor") {
            options.editor = true;
        } else if (option == "--test-panel") {
            options.testPanel = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--frames") {
            const auto frames = ParseCount(value);
            if (!frames) return Refuse("--frames needs a whole number of frames, not \"" + value + "\"");
            options.frames = *frames;
        } else if (option == "--level") {
            const auto level = ParseCount(value);
            if (!level || *level < 1) return Refuse("--level needs a level number from 1, not \"" + value + "\"");
            options.level = *level;
        } else if (option == "--screen") {
            screen = value;
            if (!ParseScreen(value, options)) return Refuse("--screen needs a size such as 720x1280, not \"" + value + "\"");
        } else if (option == "--clock") {
            options.clockStart = ParseClockStart(value);
            if (!options.clockStart)
                return Refuse("--clock needs a local time such as \"2024-05-10 12:00\", not \"" + value + "\"");
        } else if (option == "--screenshot") {
            options.screenshot = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--resources") {
            options.resources = value;
        }
    }
    if (!ScreenFits(options)) {
        if (options.editor) return Refuse(Format("--screen needs at most {0} pixels a side, not \"{1}\"", ScreenRatio::kMaxSide, screen));
        return Refuse(Format("--screen needs a portrait size such as 720x1280, its height / width from {0}:{1} (a tablet) "
                             "to {2}:{3} (a phone) and at most {4} pixels a side, not \"{5}\"",
                             ScreenRatio::kWidestTabletHeight, ScreenRatio::kWidestTabletWidth,
                             ScreenRatio::kNarrowestPhoneHeight, ScreenRatio::kNarrowestPhoneWidth, ScreenRatio::kMaxSide,
                             screen));
    }
    // A window's clock is the device's own.
    if (options.clockStart && !options.headless) return Refuse("--clock fixes the clock of a --headless run only");
    return 0;
}

// What stands behind the engine's interfaces for this run. Made before the engine's scenes exist and
// freed after the engine has gone.
struct Backends {
    std::unique_ptr<engine::Renderer> renderer;

    bool Make(const Options& options) {
        if (options.headless) {
            auto offscreen = std::make_unique<engine::OffscreenRenderer>(options.screenWidth, options.screenHeight);
            if (!offscreen->ok()) return false;
            renderer = std::move(offscreen);
        } else {
            auto window = std::make_unique<engine::WindowRenderer>(options.screenWidth, options.screenHeight);
            if (!window->ok()) return false;
            renderer = std::move(window);
        }
        engine::SetCurrentRenderer(renderer.get());
        return true;
    }
    ~Backends() { engine::SetCurrentRenderer(nullptr); }
};

std::unique_ptr<engine::AudioBackend> MakeAudio(bool headless) {
    if (headless) return std::make_unique<engine::RecordingAudioBackend>();
    if (auto mixer = engine::MakeMixerAudioBackend()) return mixer;
    engine::Log::Warning("Audio: no sound device could be opened; the game runs silent");
    return std::make_unique<engine::RecordingAudioBackend>();
}

void SetUpServices(engine::Engine& run, const Options& options, engine::Renderer& renderer) {
    // Input first, so that every later input hook sees this frame's events; the world's drawing before any
    // canvas, so that the interface draws over it.
    engine::InputState& input = engine::InputState::Of(run);
    input.UsePlatformEvents(!options.headless);
    input.SetScreenSize({static_cast<float>(renderer.width()), static_cast<float>(renderer.height())});
    engine::CameraSystem::Of(run);
    run.SetService<engine::AudioBackend>(MakeAudio(options.headless));
    // The editor keeps a store of its own: a test play never touches the player's progress.
    engine::UsePrefStore(run, engine::MakeFilePrefStore(engine::Files::JoinPath(
                                  engine::Application::persistentDataPath(), options.editor ? "editor-prefs.sqlite" : "prefs.sqlite")));
}

int Run(Options options) {
    engine::UseOneHeap();
    // The level editor is a desktop tool: a landscape window unless told otherwise.
    if (options.editor && !options.screenGiven) {
        options.screenWidth = 1600;
        options.screenHeight = 900;
    }
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!options.resources.empty() && !engine::Files::IsDirectory(options.resources))
        return Refuse("--resources names no folder: \"" + options.resources + "\"");
    engine::AppPaths paths = engine::DefaultAppPaths(options.dataDir, options.resources);
    // The level editor works on the levels the game reads: the folder it saves into, and that the game
    // inside it plays from, is the resources folder.
    if (options.editor) paths.streamingAssetsPath = paths.resourcesPath;
    engine::Application::SetPaths(paths);
    // The level folder is known once the resources are: only now can a level number be checked.
    if (options.level > 0) {
        const int count = scenes::PlayableLevelCount();
        if (options.level > count)
            return Refuse("--level needs a level from 1 to " + std::to_string(count) + ", not " + std::to_string(options.level));
    }
    // One game (and one editor) per data folder, taken before the log file so that a second start leaves the
    // first one's log be.
    const engine::InstanceLock lock =
        engine::InstanceLock::Take(engine::Application::persistentDataPath(), options.editor ? "editor.lock" : "plimberry.lock");
    if (lock.outcome() == engine::InstanceLock::Outcome::HeldByAnother) {
        const std::string holder = lock.holder() > 0 ? " (process " + std::to_string(lock.holder()) + ")" : "";
        std::fprintf(stderr, "plimberry: another Plimberry%s%s is already running on the data folder %s\n",
                     options.editor ? " editor" : "", holder.c_str(), engine::Application::persistentDataPath().c_str());
        return 1;
    }
    engine::Log::SetFile(engine::Files::JoinPath(engine::Application::persistentDataPath(), "plimberry.log"));
    if (lock.outcome() == engine::InstanceLock::Outcome::Unavailable)
        engine::Log::Warning("The data folder cannot be locked (" + lock.reason() + "): a second start on it is not stopped");

    Backends backends;
    if (!backends.Make(options)) {
        std::fprintf(stderr, "plimberry: nothing to draw on (see the log)\n");
        return 1;
    }
    int exitCode = 0;
    {
        engine::EngineOptions engineOptions;
        engineOptions.headless = options.headless;
        // Headless runs step exactly 1/60 s a frame from their start, so a run of N frames always comes out
        // the same from the same start; the start is now, unless --clock fixes it.
        // A run from the real time is in the device's zone too, so the moments it stores read right in a
        // window; a fixed start is in UTC, so its pictures come out the same on every machine.
        if (options.headless) {
            auto clock = std::make_unique<engine::ManualClock>(options.clockStart.value_or(engine::SystemClock::ReadLocalTime()));
            if (!options.clockStart) clock->SetUtcOffsetSeconds(engine::SystemClock::ReadUtcOffsetSeconds());
            engineOptions.clock = std::move(clock);
        } else {
            engineOptions.clock = std::make_unique<engine::SystemClock>();
        }
        engine::Engine run(std::move(engineOptions));
        SetUpServices(run, options, *backends.renderer);

        scenes::RegisterScenes();
        scenes::ShowTestPanelInGameScenes(options.testPanel);
        const char* first = options.editor ? kEditorScene : kTitleScene;
        if (!engine::SceneManager::IsRegistered(first)) {
            std::fprintf(stderr, "%s\n", options.editor ? "The level editor is not built yet."
                                                        : "The title scene is not built yet.");
            return 1;
        }
        if (options.level > 0 && !options.editor) scenes::LoadGameSceneAtLevel(options.level);
        else engine::SceneManager::LoadScene(first);

        engine::Renderer& renderer = *backends.renderer;
        engine::PixelImage shown;
        for (int frame = 0; !run.quitWasRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
            run.Step();
            // Read before presenting: a window's back buffer is undefined once shown.
            const bool last = run.quitWasRequested() || frame + 1 == options.frames;
            if (!options.screenshot.empty() && last) shown = renderer.ReadPixels();
            renderer.Present();
        }
        if (!options.screenshot.empty()) {
            if (shown.empty()) shown = renderer.ReadPixels();
            if (!engine::SavePng(shown, options.screenshot)) {
                std::fprintf(stderr, "plimberry: the screenshot could not be written to %s\n", options.screenshot.c_str());
                exitCode = 1;
            }
        }
    }
    engine::Log::SetFile("");
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int refused = ParseOptions(argc, argv, options)) return refused;
    if (options.help) {
        std::fputs(kCommandLine.Help(kProgram).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", kProgram, engine::Application::version().c_str());
        return 0;
    }
    return Run(options);
}
