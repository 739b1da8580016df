// What a later launch costs from the engine's start to the "main" window taking input: the engine and its
// services as the app makes them, the title scene, the load of the game scene, the grid blocks, the level
// map of a saved progress (level 12 cleared) and every frame drawn at 720 x 1280 on the way. The game's own
// pacing (the splash's show and fade, the grid's pauses, the window's settling delay, the black fade) is
// design, not cost: the manual clock moves half a second a frame (game time at most a third of a second),
// so each of those waits passes in a frame or a few and only the work of the frames is timed. The loading
// gauge still fills by a step a frame, as it is drawn; `frames` says how many frames the launch took.
// Each launch runs in a process of its own (forked before anything of the game is made), as a later launch
// of the app is one: whatever the game makes once per run (its pictures and sounds) is paid every time.
// Only the process start itself (loading the program, starting SDL) is left out. Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "scenes/Scenes.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 720, kHeight = 1280;
constexpr double kFrameStep = 0.5;  // seconds a frame: longer than any of the game's single waits
constexpr int kFrameLimit = 2000;
constexpr const char* kTitleScene = "01.TitleScene";

std::unique_ptr<engine::Engine> MakeEngine(const fs::path& data) {
    engine::EngineOptions options;
    options.headless = true;
    options.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 10, 12, 0, 0}, kFrameStep);
    auto run = std::make_unique<engine::Engine>(std::move(options));
    engine::InputState::Of(*run).SetScreenSize({kWidth, kHeight});
    engine::CameraSystem::Of(*run);
    run->SetService<engine::AudioBackend>(std::make_unique<engine::RecordingAudioBackend>());
    run->SetService<engine::PrefStore>(engine::MakeFilePrefStore((data / "prefs.sqlite").string()));
    return run;
}

// The saved progress of a player who has played before: past the first launch, level 12 cleared.
void SaveProgress(const fs::path& data) {
    std::unique_ptr<engine::Engine> run = MakeEngine(data);
    UserData::SaveData("FIRST_START", false);
    UserData::SaveData("CLEAR_LEVEL", 12);
    UserData::SaveData("COIN", 40);
    UserData::SaveData("FIRST_INSTALL_DATE", std::string("20240105"));
}

// The main window has settled and the title panel has gone: the player's taps now reach the map.
bool MainIsInteractive() {
    const GameManager* game = engine::FindObjectOfType<GameManager>(true);
    const UIManager* ui = game ? game->uiManager : nullptr;
    return ui && ui->currentWindow == GlobalDefine::window_main && !ui->titlePanel && game->cellMaker &&
           !game->cellMaker->isLoading;
}

struct Launch {
    double seconds = 0;
    double cpuSeconds = 0;  // of the launch's process: what the launch costs when other programs share the cores
    int frames = 0;
    bool interactive = false;
};

double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One launch on the saved progress in `run`, from the engine's start to the main window taking input.
Launch LaunchToMainWindow(const fs::path& run) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    std::unique_ptr<engine::Engine> engine = MakeEngine(run);
    engine::ScriptedInput::SetScreenSize({kWidth, kHeight});
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(kTitleScene);
    Launch launch;
    for (; launch.frames < kFrameLimit && !MainIsInteractive(); ++launch.frames) engine->Step();
    launch.interactive = MainIsInteractive();
    launch.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    launch.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    return launch;
}

// The launch in a child process; what it measured comes back through a pipe.
bool LaunchInChild(const fs::path& run, Launch& launch) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(pipeEnds[0]);
        const Launch measured = LaunchToMainWindow(run);
        const bool written = ::write(pipeEnds[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
        ::_exit(written ? 0 : 1);  // the app's teardown is no part of its start
    }
    ::close(pipeEnds[1]);
    const bool read = ::read(pipeEnds[0], &launch, sizeof launch) == static_cast<ssize_t>(sizeof launch);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_LaterLaunchToMainWindow(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // The saved data lives in memory where it can: the fast clock has the game store its play time every
    // other frame (80 times in a launch in which a player's game stores it about five times), and what a
    // write waiting for the disk costs is the preference store benchmark's to measure.
    const fs::path memory = "/dev/shm";
    const fs::path data = (fs::is_directory(memory) ? memory : fs::temp_directory_path()) /
                          ("plimberry-bench-startup-" + std::to_string(::getpid()));
    fs::remove_all(data);
    // The build's Resources, with the pictures and sounds it baked, as the app finds them beside itself.
    engine::Application::SetPaths(
        {data.string(), PLIMBERRY_BINARY_DIR "/Resources", PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
    CSVReader::isLevelEditor = false;
    CSVReader::levelFolder = "LevelData";
    const fs::path seed = data / "seed";
    SaveProgress(seed);
    engine::OffscreenRenderer renderer(kWidth, kHeight);
    engine::SetCurrentRenderer(&renderer);
    // The launch before: it leaves what every start of the game stores, as a player's last session did.
    Launch launch;
    if (!LaunchInChild(seed, launch) || !launch.interactive) {
        state.SkipWithError("the launch before did not reach the main window");
        return;
    }
    double cpuSeconds = 0;
    for (auto _ : state) {
        // Every launch starts from the same saved progress (a launch writes its session counts).
        const fs::path run = data / "run";
        fs::remove_all(run);
        fs::copy(seed, run, fs::copy_options::recursive);
        if (!LaunchInChild(run, launch)) {
            state.SkipWithError("the launch did not finish");
            break;
        }
        if (!launch.interactive) {
            state.SkipWithError("the main window never became interactive");
            break;
        }
        state.SetIterationTime(launch.seconds);
        cpuSeconds += launch.cpuSeconds;
    }
    state.counters["frames"] = launch.frames;
    state.counters["cpu_ms"] = state.iterations() > 0 ? cpuSeconds * 1e3 / static_cast<double>(state.iterations()) : 0;
    engine::SetCurrentRenderer(nullptr);
    fs::remove_all(data);
}
BENCHMARK(BM_LaterLaunchToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
