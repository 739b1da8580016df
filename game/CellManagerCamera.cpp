#include <cmath>

#include "editor/EditorStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/LevelFields.h"
#include "game/LevelLoader.h"
#include "game/PoolManager.h"
#include "meta/CalendarManager.h"
#include "meta/EventManager.h"

namespace {

constexpr float kRowHeight = 0.866f;
// The band from -0.2165 to 0.2165 is 0.433 wide, the same as one default camera step, so half-row
// steps come to rest in it instead of swinging across.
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

// With rows of 64 cells, one row down and one column right adds 65: width 11 gives 650, which is
// row 10, column 10.
void CellManager::SetSquareIndex(int gridX) { bottomSquareIndex = (gridX - 1) * 65; }

void CellManager::CellBoxPositionSet(bool gameStart) {
    if (ShowLog()) Debug::Log("");
    StopCoroutine(ieCellBoxMoveCoroutine);
    LevelLoader::LevelInitialize();

    std::vector<CellControl*>& cells = poolManager->cellControlPool;
    if (cells.empty()) return;
    const int width = LevelWidth();
    // A pixel level keeps its whole square in view, outside the editor's landscape mode.
    const bool keepSquare = Level().isPixelLevel && !EditorStatic::landscapeMode;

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
    GameManager& game = Game();
    game.totalLines = static_cast<int>(std::nearbyint(rows));

    int goals = 0;
    for (const CellControl* cell : cells)
        if (IsGoalBubble(*cell)) ++goals;
    if (game.missionLabel) game.missionLabel->text = Format("{0:N0}", goals);

    if (goals == 0) {
        // Won: whatever is left (stones, irons, clouds, black holes) falls, and the camera returns to the roof.
        {
            const DropSweep sweep(*this);
            for (auto it = cells.rbegin(); it != cells.rend(); ++it) (*it)->Drop(this);
        }
        bottomBubbleTransform = cells.front();
        game.LevelClear();
    }
    ieCellBoxMoveCoroutine = StartCoroutine(cellBoxMoveCoroutine(gameStart));
}

engine::Routine CellManager::cellBoxMoveCoroutine(bool gameStart) {
    const bool pixelLevel = Level().isPixelLevel;
    const bool keepSquare = pixelLevel && !EditorStatic::landscapeMode;
    float factor = 1;
    if (gameStart) {
        // A new level start: the last level's picture, if it still waits for the board, is not taken.
        ieWaitForCapture.Stop();
        startCameraPosition = {0, 0};
        // A pixel level's camera comes down a whole row a frame at its start.
        factor = pixelLevel ? 2.0f : 1.0f;
    }
    cellSpeedMultifier = factor;

    while (cameraTransform && bottomBubbleTransform) {
        const float cameraHeight = cameraTransform->position().y;
        const float d = HeightOf(bottomBubbleTransform) - (cameraHeight + bottomCellheight);
        if (std::fabs(d) <= kSettled) break;
        EnableShooter(false);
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
    if (gameStart) hooks.setCaptureAreaPosition(HeightOf(topCell) + 0.5f);
    if (ShowLog()) Debug::Log("topCell : {0} / bottomCell : {1}", topCellIndex, bottomCellIndex);
    cellMove = false;
    if (BubbleShooter* shooter = Shooter()) {
        // The queue draws only the colours still in view; the shooter rides with the camera again.
        shooter->MatchAbleCheck(topCellIndex, bottomCellIndex);
        if (engine::Camera* camera = engine::Camera::main()) shooter->transform()->SetParent(camera->transform(), true);
    }
    // The scene has no change animation to wait for: the shooter is enabled at once.
    EnableShooter(true);
    if (Game().isGameStarting) GameStarted();
}

void CellManager::EnableShooter(bool enabled) {
    BubbleShooter* shooter = Shooter();
    if (!shooter) return;
    if (enabled) {
        shooter->ShootAbleTrue();
        shooter->ShootingFalse();
    } else {
        shooter->ShootAbleFalse();
        shooter->ShootingTrue();
    }
}

void CellManager::GameStarted() {
    GameManager& game = Game();
    if (BubbleShooter* shooter = game.bubbleShooter) {
        shooter->specialBubbleNumber = -1;
        shooter->ShootReady();
    }
    game.isGameStarting = false;
    StartCaptureIfMissing(game.fileName);
    // A calendar level brings the player back to the month and day played.
    if (GameMode::Instance()->currentType == GameType::Calendar)
        if (CalendarManager* calendar = EventManager::Instance()->calendarManager.Get()) calendar->stayCurrent = true;
    Debug::Log("===== GAME START : {0} =====", game.level);
}
