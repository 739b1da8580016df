// What one frame of aiming costs on a full board: the guide line's ray casts, the landing search and the
// booster preview that the shooter redraws every frame while the pointer is held, on the 64 x 64 store
// with a 64-column level whose rows are full but for the last one. Goal: under 50 microseconds a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "editor/LevelFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/CellCode.h"
#include "game/CellControl.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/LevelFields.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kSize = 64;
constexpr float kRowHeight = 0.866f;

struct Board {
    std::unique_ptr<engine::Engine> engine;
    BubbleShooter* shooter = nullptr;
    LevelFields level;
    ShooterLevelFields fields;
};

std::unique_ptr<Board> FullBoard() {
    engine::Log::SetEchoToStderr(false);
    auto board = std::make_unique<Board>();
    engine::EngineOptions options;
    options.headless = true;
    options.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 10, 12, 0, 0}, 0.1);
    board->engine = std::make_unique<engine::Engine>(std::move(options));
    CSVReader::isLevelEditor = false;
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
    board->engine->Step();
    CellMaker* maker = engine::FindObjectOfType<CellMaker>(true);
    maker->CreateGrid(kSize, kSize);
    for (int frames = 0; (maker->isGridLoading || maker->isLoading) && frames < 3000; ++frames) board->engine->Step();

    LevelData data;
    data.level = 1;
    data.gridX = kSize;
    data.gridY = kSize;
    data.cells.assign(static_cast<std::size_t>(kSize * kSize), CellCode{});
    for (int k = 0; k < (kSize - 1) * kSize; ++k) data.cells[static_cast<std::size_t>(k)] = CellCode{true, -1, -1, k % 6, -1};
    data.bubbleCount = 30;
    data.launchColors = {0, 1};
    data.starScore = {100, 200, 300};
    data.starMax = 400;
    PoolManager* pool = engine::FindObjectOfType<PoolManager>(true);
    LevelLoader::LevelSetFromRows(1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, board->level, board->fields,
                                  *pool, maker);
    maker->SetCellBoxPosition(kSize);

    // The shooter below the last row (the empty one, wherever the level's placement put the store), the
    // camera on it, as the camera stands after following the board down.
    board->shooter = engine::FindObjectOfType<BubbleShooter>(true);
    const CellControl& lastRow = *pool->cellControlPool[static_cast<std::size_t>((kSize - 1) * kSize)];
    const float y = lastRow.transform()->position().y - kRowHeight - 8;
    board->shooter->transform()->SetPosition({0, y, 0});
    engine::Camera* camera = engine::Camera::main();
    camera->transform()->SetPosition({0, y + 7.6f, -10});
    engine::FindObjectOfType<GameManager>(true)->inGame = true;  // the shooter aims only while a level is played
    board->shooter->shootAble = true;
    board->shooter->leftBubbleCount = 30;
    board->engine->Step();
    return board;
}

void AimAt(Board& board, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 at = board.shooter->transform()->position();
    const engine::Vector3 screen =
        engine::Camera::main()->WorldToScreenPoint({at.x + 6 * std::cos(radians), at.y + 6 * std::sin(radians), 0});
    engine::ScriptedInput::PointerMove({screen.x, screen.y});
    board.engine->Step();
    board.shooter->PointerDown();
}

// One frame of aiming at the given angle (degrees from the right): 90 goes straight up, 10 meets walls.
void BM_AimFrame(benchmark::State& state) {
    std::unique_ptr<Board> board = FullBoard();
    AimAt(*board, static_cast<float>(state.range(0)));
    for (auto _ : state) {
        board->shooter->DrawGuideLine();
        benchmark::DoNotOptimize(board->shooter->targetCellControl);
    }
    state.counters["bounces"] = board->shooter->wallBounceCount;
    state.counters["landed"] = board->shooter->targetCellControl ? 1 : 0;
}
BENCHMARK(BM_AimFrame)->Arg(90)->Arg(60)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same with the physics' once-a-frame shape sync that the first query of a real frame pays.
void BM_AimFrameWithShapeSync(benchmark::State& state) {
    std::unique_ptr<Board> board = FullBoard();
    AimAt(*board, static_cast<float>(state.range(0)));
    for (auto _ : state) {
        engine::Physics2D::Current().SyncTransforms();
        board->shooter->DrawGuideLine();
        benchmark::DoNotOptimize(board->shooter->targetCellControl);
    }
}
BENCHMARK(BM_AimFrameWithShapeSync)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace
