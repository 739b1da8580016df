#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/LevelFields.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"

namespace {

constexpr float kRowHeight = 0.866f;
constexpr float kSettled = 0.2165f;  // a quarter row

float HeightOf(const CellControl* cell) {
    return cell && cell->gameObject() ? cell->gameObject()->transform()->position().y : 0.0f;
}

// A goal bubble is one the player must clear: a plain or two-colour bubble, whatever covers it.
bool IsGoalBubble(const CellControl& cell) {
    const int base = cell.specialBubbleNumber[0];
    return cell.BubbleOn && (base == static_cast<int>(BaseSpecialType::none) || base == static_cast<int>(BaseSpecialType::duet));
}

}  // namespace

void CellManager::SetSquareIndex(int gridX) { bottomSquareIndex = (gridX - 1) * 65; }

void CellManager::CellBoxPositionSet(bool gameStart) {
    if (hooks.showLog && hooks.showLog()) Debug::Log("");
    StopCoroutine(ieCellBoxMoveCoroutine);
    LevelLoader::LevelInitialize();

    std::vector<CellControl*>& cells = poolManager->cellControlPool;
    if (cells.empty()) return;
    const LevelFields* level = hooks.level ? hooks.level() : nullptr;
    const int width = LevelWidth();
    // A pixel level keeps its whole square in view, outside the editor's landscape mode.
    const bool keepSquare = level && level->isPixelLevel && !(hooks.landscapeMode && hooks.landscapeMode());

    for (int i = static_cast<int>(cells.size()) - 1; i >= 0; --i) {
        if (!cells[static_cast<std::size_t>(i)]->BubbleOn) continue;
        bottomCellIndex = i - i % CellControl::kColumns + width - 1;
        if (keepSquare && bottomCellIndex < bottomSquareIndex && bottomSquareIndex < static_cast<int>(cells.size())) {
            bottomCellIndex = bottomSquareIndex;
            bottomCell = cells[static_cast<std::size_t>(bottomSquareIndex)];
            bottomBubbleTransform = bottomCell;
        } else {
            bottomCell = cells[static_cast<std::size_t>(bottomCellIndex)];
            bottomBubbleTransform = cells[static_cast<std::size_t>(i)];
        }
        break;
    }
    topCellIndex = 0;
    topCell = cells.front();

    // Rows from the roof to the lowest bubble; nearbyint rounds halves to even.
    const float rows = (HeightOf(cells.front()) - HeightOf(bottomCell ? bottomCell : cells.front())) / kRowHeight + 1.0f;
    if (hooks.setTotalLines) hooks.setTotalLines(static_cast<int>(std::nearbyint(rows)));

    int goals = 0;
    for (const CellControl* cell : cells)
        if (IsGoalBubble(*cell)) ++goals;
    if (hooks.setMissionLabel) hooks.setMissionLabel(Format("{0:N0}", goals));

    if (goals == 0) {
        // Won: whatever is left (stones, irons, clouds, black holes) falls, and the camera returns to the roof.
        {
            const DropSweep sweep(*this);
            for (auto it = cells.rbegin(); it != cells.rend(); ++it) (*it)->Drop(this);
        }
        bottomBubbleTransform = cells.front();
        if (hooks.levelClear) hooks.levelClear();
    }
    ieCellBoxMoveCoroutine = StartCoroutine(cellBoxMoveCoroutine(gameStart));
}

engine::Routine CellManager::cellBoxMoveCoroutine(bool gameStart) {
    const LevelFields* level = hooks.level ? hooks.level() : nullptr;
    const bool keepSquare = level && level->isPixelLevel && !(hooks.landscapeMode && hooks.landscapeMode());
    float factor = 1;
    if (gameStart) {
        // A new level start: the last level's picture, if it still waits for the board, is not taken.
        ieWaitForCapture.Stop();
        startCameraPosition = {0, 0};
        // A pixel level's camera comes down a whole row a frame at its start.
        factor = level && level->isPixelLevel ? 2.0f : 1.0f;
    }
    cellSpeedMultifier = factor;

    while (cameraTransform && bottomBubbleTransform) {
        const float cameraHeight = cameraTransform->position().y;
        const float d = HeightOf(bottomBubbleTransform) - (cameraHeight + bottomCellheight);
        if (std::fabs(d) <= kSettled) break;
        if (hooks.setShooterEnabled) hooks.setShooterEnabled(false);
        cellMove = true;
        if (d <= 0) {
            cameraTransform->Translate(-(cellBoxMoveValue * factor));
        } else if (cameraHeight < cameraMaxPosition && (!keepSquare || cameraHeight < startCameraPosition.y)) {
            cameraTransform->Translate(cellBoxMoveValue);
        } else {
            break;  // the camera may rise no further: it stays
        }
        co_await engine::WaitFrame{};
    }
    if (gameStart && cameraTransform) startCameraPosition = static_cast<engine::Vector2>(cameraTransform->position());

    std::vector<CellControl*>& cells = poolManager->cellControlPool;
    if (borderPointDown) borderTopCell = borderPointDown->position().y;
    for (int t = bottomCellIndex; t >= 0 && t < static_cast<int>(cells.size()); --t) {
        if (HeightOf(cells[static_cast<std::size_t>(t)]) >= borderTopCell) {
            topCellIndex = t + 1 < static_cast<int>(cells.size()) ? t + 1 : t;
            topCell = cells[static_cast<std::size_t>(topCellIndex)];
            break;
        }
    }
    if (gameStart && hooks.setCaptureAreaPosition) hooks.setCaptureAreaPosition(HeightOf(topCell) + 0.5f);
    if (hooks.showLog && hooks.showLog()) Debug::Log("topCell : {0} / bottomCell : {1}", topCellIndex, bottomCellIndex);
    cellMove = false;
    if (hooks.matchAbleCheck) hooks.matchAbleCheck();
    if (hooks.attachShooterToCamera) hooks.attachShooterToCamera();
    while (hooks.animatorIsPlaying && hooks.animatorIsPlaying()) co_await engine::WaitFrame{};
    if (hooks.setShooterEnabled) hooks.setShooterEnabled(true);
    if (hooks.isGameStarting && hooks.isGameStarting() && hooks.gameStarted) hooks.gameStarted();
}
