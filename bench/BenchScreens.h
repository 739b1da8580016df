#pragma once
// The screens the frame benchmarks stand on: a level whose 11 columns and 40 rows are all bubbles, played
// through the developer start, and the main screen of a returning player. Each runs on a headless engine
// with the app's services, on a manual clock that the benchmark may stop (a frame step of 0: nothing moves).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "editor/LevelFileWriter.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/render/CameraSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellCode.h"
#include "game/CellMaker.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "scenes/Scenes.h"
#include "ui/UIManager.h"

namespace benchscreens {

namespace fs = std::filesystem;
inline constexpr int kWidth = 720, kHeight = 1280;
inline constexpr int kColumns = 11, kRows = 40;
inline constexpr int kStartFrameLimit = 4000;

// A folder of this run's own under the temporary folder, emptied.
inline fs::path Scratch(const std::string& name) {
    const fs::path path = fs::temp_directory_path() / ("plimberry-bench-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

// A resources folder that is the shipped one but for a level folder holding the full level as level 1: its
// first `filledRows` rows all bubbles, the rest of its 40 rows empty.
inline fs::path FullLevelResources(int filledRows = kRows) {
    const fs::path root = Scratch("full-level");
    fs::create_directories(root / "BenchLevels");
    for (const fs::directory_entry& entry : fs::directory_iterator(PLIMBERRY_SOURCE_DIR "/Resources"))
        fs::create_symlink(entry.path(), root / entry.path().filename());
    LevelData data;
    data.level = 1;
    data.gridX = kColumns;
    data.gridY = kRows;
    data.cells.assign(static_cast<std::size_t>(kColumns * kRows), CellCode{});
    for (int k = 0; k < kColumns * filledRows; ++k) data.cells[static_cast<std::size_t>(k)] = CellCode{true, -1, -1, k % 6, -1};
    data.bubbleCount = 30;
    data.launchColors = {0, 1};
    data.starScore = {100, 200, 300};
    data.starMax = 400;
    std::ofstream(root / "BenchLevels" / "LevelData_1.csv") << LevelFileWriter::ToText(data);
    return root;
}

// The level is on and the shooter may fire (no popup holds the time).
inline bool Playable() {
    GameManager* game = engine::FindObjectOfType<GameManager>(true);
    BubbleShooter* shooter = engine::FindObjectOfType<BubbleShooter>(true);
    return game && shooter && game->inGame && !game->isGameStarting && !game->nextTurning && shooter->shootAble &&
           !shooter->isShooting && !shooter->bubbleColorChanging && !game->cellManager->cellMove &&
           engine::Time::timeScale() == 1;
}

// The main window has settled and the title panel has gone.
inline bool MainIsInteractive() {
    const GameManager* game = engine::FindObjectOfType<GameManager>(true);
    const UIManager* ui = game ? game->uiManager : nullptr;
    return ui && ui->currentWindow == GlobalDefine::window_main && !ui->titlePanel && game->cellMaker &&
           !game->cellMaker->isLoading;
}

// An engine with the app's services on a manual clock of 1/60 s a frame.
struct Run {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;

    explicit Run(const fs::path& data) {
        engine::EngineOptions options;
        options.headless = true;
        auto manual = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 10, 12, 0, 0}, 1.0 / 60);
        clock = manual.get();
        options.clock = std::move(manual);
        engine = std::make_unique<engine::Engine>(std::move(options));
        engine::InputState::Of(*engine).SetScreenSize({kWidth, kHeight});
        engine::ScriptedInput::SetScreenSize({kWidth, kHeight});
        engine::CameraSystem::Of(*engine);
        engine->SetService<engine::AudioBackend>(std::make_unique<engine::RecordingAudioBackend>());
        engine->SetService<engine::PrefStore>(engine::MakeFilePrefStore((data / "prefs.sqlite").string()));
    }

    // Steps until `ready` holds; false when it never did.
    template <class Ready> bool StepUntil(Ready ready, int limit = kStartFrameLimit) {
        for (int frame = 0; frame < limit && !ready(); ++frame) engine->Step();
        return ready();
    }
};

// The level of `resources`, playable; `data` is the player's folder.
inline std::unique_ptr<Run> StartFullLevel(const fs::path& resources, const fs::path& data) {
    engine::Log::SetEchoToStderr(false);
    engine::Application::SetPaths({data.string(), resources.string(), PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
    CSVReader::isLevelEditor = false;
    CSVReader::levelFolder = "BenchLevels";
    auto run = std::make_unique<Run>(data);
    scenes::RegisterScenes();
    scenes::LoadGameSceneAtLevel(1);
    if (!run->StepUntil(Playable)) return nullptr;
    return run;
}

}  // namespace benchscreens
