// What a later launch costs from the engine's start to the "main" window taking input: the engine and its
// services as the app makes them, the title scene, the load of the game scene, the grid blocks, the level
// map of a saved progress (level 12 cleared) and every frame drawn at 720 x 1280 on the way. The game's own
// pacing (the splash's show and fade, the grid's pauses, the window's settling delay, the black fade) is
// design, not cost: the manual clock moves half a second a frame (game time at most a third of a second),
// so each of those waits passes in a frame or a few and only the work of the frames is timed. The loading
// gauge still fills by a step a frame, as it is drawn; `frames` says how many frames the launch took.
// Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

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

void BM_LaterLaunchToMainWindow(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const fs::path data = fs::temp_directory_path() / ("plimberry-bench-startup-" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::Application::SetPaths(
        {data.string(), PLIMBERRY_SOURCE_DIR "/Resources", PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
    CSVReader::isLevelEditor = false;
    CSVReader::levelFolder = "LevelData";
    const fs::path seed = data / "seed";
    SaveProgress(seed);
    engine::OffscreenRenderer renderer(kWidth, kHeight);
    engine::SetCurrentRenderer(&renderer);
    int frames = 0;
    for (auto _ : state) {
        // Every launch starts from the same saved progress (a launch writes its session counts).
        state.PauseTiming();
        const fs::path run = data / "run";
        fs::remove_all(run);
        fs::copy(seed, run, fs::copy_options::recursive);
        state.ResumeTiming();

        std::unique_ptr<engine::Engine> engine = MakeEngine(run);
        engine::ScriptedInput::SetScreenSize({kWidth, kHeight});
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(kTitleScene);
        for (frames = 0; frames < kFrameLimit && !MainIsInteractive(); ++frames) engine->Step();
        if (!MainIsInteractive()) {
            state.SkipWithError("the main window never became interactive");
            break;
        }

        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    engine::SetCurrentRenderer(nullptr);
    fs::remove_all(data);
}
BENCHMARK(BM_LaterLaunchToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
