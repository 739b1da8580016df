// What the aiming costs on a full board: 4096 cells (11 across, rows 0.866 apart, the top 40 rows holding
// bubbles, the rest empty), two side walls, the shooter far below. The aiming goal is under 50 microseconds
// per frame for the whole landing prediction. Read:
//   BM_RaycastClosest    one closest-hit ray on the bubble and wall layers (the shapes already synced)
//   BM_OverlapCircle     one landing-search circle around a probe point on the empty-cell layer
//   BM_FullSync          placing every collider anew: paid once when the board is built or moved
//   BM_EmptyFrame        a frame of the engine with this board and no query (what the frame costs anyway)
//   BM_FrameCheck        the same frame and one ray: the first query of a frame checks that no still
//                        collider moved (subtract BM_EmptyFrame)
//   BM_LandingPrediction a frame of aiming: the frame and its check, two segments with a wall ray and a
//                        cell ray each, and ten growing circles of the landing search
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::Physics2D;
using engine::Vector2;

constexpr int kCells = 4096;
constexpr int kColumns = 11;
constexpr int kFilledRows = 40;
constexpr int kCellOn = 8, kCellOff = 9, kWall = 10;

struct Board {
    engine::Engine engine;
    Vector2 shooter;
    Board() {
        engine::GameObject* grid = engine::GameObject::Create("Grid");
        for (int i = 0; i < kCells; ++i) {
            const int row = i / kColumns, column = i % kColumns;
            engine::GameObject* cell = engine::GameObject::Create("CELL", grid);
            cell->transform()->localPosition = {static_cast<float>(column) - 5 + (row % 2 ? 0.5f : 0.f),
                                                -0.866f * static_cast<float>(row), 0};
            cell->layer = row < kFilledRows ? kCellOn : kCellOff;
            cell->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
        }
        for (float x : {-6.25f, 6.25f}) {
            engine::GameObject* wall = engine::GameObject::Create("Wall");
            wall->transform()->localPosition = {x, -200, 0};
            wall->layer = kWall;
            wall->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 1000};
        }
        shooter = {0, -0.866f * (kCells / kColumns) - 5};
        Physics2D::Current().SyncTransforms();
    }
};

const Vector2 kAim = Vector2{0.35f, 1}.Normalized();

void BM_RaycastClosest(benchmark::State& state) {
    Board board;
    const int mask = (1 << kCellOn) | (1 << kWall);
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast(board.shooter, kAim, 1000, mask));
}
BENCHMARK(BM_RaycastClosest);

void BM_OverlapCircle(benchmark::State& state) {
    Board board;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics2D::OverlapCircleAll({0.3f, -36}, 0.5f, 1 << kCellOff));
}
BENCHMARK(BM_OverlapCircle);

void BM_FullSync(benchmark::State& state) {
    Board board;
    for (auto _ : state) Physics2D::Current().SyncTransforms();
}
BENCHMARK(BM_FullSync);

void BM_EmptyFrame(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.engine.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameCheck(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.engine.Step();
        benchmark::DoNotOptimize(Physics2D::Raycast(board.shooter, kAim, 1000, 1 << kWall));
    }
}
BENCHMARK(BM_FrameCheck);

void BM_LandingPrediction(benchmark::State& state) {
    Board board;
    const int cellMask = (1 << kCellOn) | (1 << kWall);
    for (auto _ : state) {
        board.engine.Step();
        Vector2 start = board.shooter, dir = kAim;
        for (int segment = 0; segment < 2; ++segment) {
            const auto wall = Physics2D::Raycast(start + dir * 0.001f, dir, 1000, 1 << kWall);
            const auto cell = Physics2D::Raycast(start + dir * 0.001f, dir, 1000, cellMask);
            benchmark::DoNotOptimize(cell);
            if (wall) start = wall.point;
            dir = {-dir.x, dir.y};
        }
        for (int j = 0; j < 10; ++j)
            benchmark::DoNotOptimize(Physics2D::OverlapCircleAll({0.3f, -36}, 0.2f + 0.01f * j, 1 << kCellOff));
    }
}
BENCHMARK(BM_LandingPrediction);

}  // namespace

BENCHMARK_MAIN();
