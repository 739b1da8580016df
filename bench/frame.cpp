// What one whole frame of play costs: the update of every object and the software render at 720 x 1280,
// on an 11-column level whose 40 rows are all bubbles, started through the developer start and held with
// the pointer down so that the guide line and the landing prediction are redrawn every frame too.
// Goal: under 4 ms median, a quarter of the 60 fps budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "editor/LevelFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "foundation/CSVReader.h"
#include "game/BubbleShooter.h"
#include "game/CellCode.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 720, kHeight = 1280;
constexpr int kColumns = 11, kRows = 40;
constexpr int kStartFrameLimit = 4000;

// A resources folder that is the shipped one but for a level folder holding the full level as level 1.
fs::path FullLevelResources() {
    const fs::path root = fs::temp_directory_path() / ("plimberry-bench-frame-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "BenchLevels");
    for (const fs::directory_entry& entry : fs::directory_iterator(PLIMBERRY_SOURCE_DIR "/Resources"))
        fs::create_symlink(entry.path(), root / entry.path().filename());
    LevelData data;
    data.level = 1;
    data.gridX = kColumns;
    data.gridY = kRows;
    data.cells.assign(static_cast<std::size_t>(kColumns * kRows), CellCode{});
    for (int k = 0; k < kColumns * kRows; ++k) data.cells[static_cast<std::size_t>(k)] = CellCode{true, -1, -1, k % 6, -1};
    data.bubbleCount = 30;
    data.launchColors = {0, 1};
    data.starScore = {100, 200, 300};
    data.starMax = 400;
    std::ofstream(root / "BenchLevels" / "LevelData_1.csv") << LevelFileWriter::ToText(data);
    return root;
}

bool Playable() {
    GameManager* game = engine::FindObjectOfType<GameManager>(true);
    BubbleShooter* shooter = engine::FindObjectOfType<BubbleShooter>(true);
    return game && shooter && game->inGame && !game->isGameStarting && !game->nextTurning && shooter->shootAble &&
           !game->cellManager->cellMove;
}

void BM_WholeFrameOfAFullBoard(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const fs::path resources = FullLevelResources();
    const fs::path data = fs::temp_directory_path() / ("plimberry-bench-frame-data-" + std::to_string(::getpid()));
    engine::Application::SetPaths({data.string(), resources.string(), PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
    CSVReader::isLevelEditor = false;
    CSVReader::levelFolder = "BenchLevels";
    engine::EngineOptions options;
    options.headless = true;
    options.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 10, 12, 0, 0}, 1.0 / 60);
    engine::Engine engine(std::move(options));
    engine::ScriptedInput::SetScreenSize({kWidth, kHeight});
    scenes::RegisterScenes();
    scenes::LoadGameSceneAtLevel(1);
    for (int frame = 0; frame < kStartFrameLimit && !Playable(); ++frame) engine.Step();
    if (!Playable()) {
        state.SkipWithError("the level never became playable");
        return;
    }
    // The pointer held up and to the right of the shooter: the player aims every frame.
    BubbleShooter* shooter = engine::FindObjectOfType<BubbleShooter>(true);
    const engine::Vector3 at = shooter->transform()->position();
    const engine::Vector3 aim = engine::Camera::main()->WorldToScreenPoint({at.x + 3, at.y + 5, 0});
    engine::ScriptedInput::PointerDown({aim.x, aim.y});
    engine.Step();

    engine::OffscreenRenderer renderer(kWidth, kHeight);
    engine::SetCurrentRenderer(&renderer);
    for (auto _ : state) engine.Step();
    engine::SetCurrentRenderer(nullptr);
    engine::ScriptedInput::PointerUp({aim.x, aim.y});
    fs::remove_all(resources);
    fs::remove_all(data);
}
BENCHMARK(BM_WholeFrameOfAFullBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
