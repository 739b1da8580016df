/*
 * Plays the level as a person would, by pressing, moving and releasing a scripted pointer and
 * running frames through the step callback. TakeShot reads the board, sweeps the aim across a fan
 * of angles with the pointer held down, lets Choose weigh the cells the shooter predicted, then
 * aims and releases. It stores the board it expects, and Unforeseen compares that with the real
 * one. A turn therefore goes WaitForTurn, TakeShot, WaitForTurn again so the board can settle,
 * then Unforeseen. LastShotText puts the shots so far into words for a failure message.
 */
#include "tests/e2e/AimingPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"

namespace {

// A shot that takes the last goal bubble off the board ends the level: nothing else comes near it.
constexpr int kClearWorth = 100000;
// Where the sweep presses: straight up, well inside the board, away from the buttons beside the shooter.
constexpr float kPressDegrees = 90;

// The longest run of neighbouring aims of the fan (positions in `positions`, ascending) and its middle.
float MiddleOfLongestRun(const std::vector<AimingPlayer::Aim>& fan, const std::vector<std::size_t>& positions,
                         std::size_t& runLength) {
    // Positions must not be empty, as the result is read from the fan without a check. For
    // positions 3, 4, 5 and 9 the longest run is 3 to 5, its length is 3 and the aim returned is
    // fan[4]. The middle leaves the most room on both sides for a small error in the angle.
    std::size_t bestStart = 0, bestLength = 0;
    for (std::size_t k = 0; k < positions.size();) {
        std::size_t end = k + 1;
        while (end < positions.size() && positions[end] == positions[end - 1] + 1) ++end;
        // Of runs equally long, the first one is kept.
        if (end - k > bestLength) {
            bestStart = k;
            bestLength = end - k;
        }
        k = end;
    }
    runLength = bestLength;
    return fan[positions[bestStart + bestLength / 2]].degrees;
}

}  // namespace

AimingPlayer::AimingPlayer(GameManager& game, std::function<void()> step) : game(game), step(std::move(step)) {}

// Tries each cell the fan reaches as the landing place of the current bubble and keeps the best.
// If no cell qualifies, the returned choice keeps its default cell, which TakeShot tests for being
// negative.
AimingPlayer::Choice AimingPlayer::Choose(const AimingPlayerBoard& board, const std::vector<Aim>& fan, int current,
                                          int next) {
    // The board's index of each cell the fan reaches, with the aims that reach it.
    std::map<int, std::vector<std::size_t>> aimsOfCell;
    for (std::size_t k = 0; k < fan.size(); ++k)
        if (fan[k].cell >= 0) aimsOfCell[fan[k].cell].push_back(k);
    // Cell numbers count kColumns to a row whatever the board's width, so they are split into row
    // and column before the board can be asked. A cell outside the board gives -1.
    auto indexOf = [&board](int cell) {
        const int row = cell / CellControl::kColumns, column = cell % CellControl::kColumns;
        return column < board.width() && row < board.rows() ? board.Index(row, column) : -1;
    };

    Choice best;
    std::size_t bestRun = 0;
    for (const auto& [cell, positions] : aimsOfCell) {
        const int index = indexOf(cell);
        if (index < 0 || board.At(index).on) continue;
        AimingPlayerBoard::Landing landing = board.Land(index, current);
        const AimingPlayerBoard after = board.After(landing);
        // The next bubble's best landing among the same cells, as the board will stand.
        int nextWorth = 0;
        for (const auto& [nextCell, unused] : aimsOfCell) {
            const int nextIndex = indexOf(nextCell);
            // Unlike the first shot, whose cells the shooter itself predicted, the next one is
            // only imagined, so its cell must also touch a bubble that is still there after the
            // first shot.
            if (nextIndex < 0 || after.At(nextIndex).on || !after.Touches(nextIndex)) continue;
            nextWorth = std::max(nextWorth, after.Land(nextIndex, next).worth);
        }
        // The shot in hand counts double: the look ahead only guesses at the cells the next aim will reach.
        int worth = 2 * landing.worth + nextWorth;
        // The bonus needs a goal on the board beforehand; without that test, each shot on a board
        // with no goals would earn it.
        if (board.GoalCount() > 0 && after.GoalCount() == 0) worth += kClearWorth;
        std::size_t run = 0;
        const float degrees = MiddleOfLongestRun(fan, positions, run);
        // Between shots worth the same, the one reached by more aims, then the higher cell.
        const bool better = best.cell < 0 || worth > best.worth ||
                            (worth == best.worth && (run > bestRun || (run == bestRun && index < best.index)));
        if (!better) continue;
        best.degrees = degrees;
        best.cell = cell;
        best.index = index;
        best.worth = worth;
        // The landing may be moved only here, after its worth and the resulting board have been
        // taken from it.
        best.landing = std::move(landing);
        bestRun = run;
    }
    return best;
}

// True only when a press would start a real aim: the level is running, nothing is moving or
// changing colour, and a bubble is left to shoot.
bool AimingPlayer::Ready() const {
    const BubbleShooter& shooter = *game.bubbleShooter;
    return game.inGame && !game.isGameStarting && !game.nextTurning && !game.clear && shooter.shootAble &&
           !shooter.isShooting && !shooter.bubbleColorChanging && !game.cellManager->cellMove &&
           shooter.leftBubbleCount > 0;
}

// Runs frames until a shot can be taken or none will follow, because the level is cleared or the
// bubbles are used up and the board is at rest. True therefore does not promise that Ready holds.
bool AimingPlayer::WaitForTurn() {
    const BubbleShooter& shooter = *game.bubbleShooter;
    auto over = [&] {
        const bool settled = !game.nextTurning && !shooter.isShooting && !game.cellManager->cellMove;
        return game.clear || Ready() || (shooter.leftBubbleCount == 0 && settled);
    };
    for (int frame = 0; frame < kTurnFrameLimit && !over(); ++frame) step();
    // Asked once more, so a turn that ends on the very last frame allowed still counts.
    return over();
}

// Takes a point 6 world units from the shooter and projects it to the screen. At 0 degrees it lies
// straight to the right, at 90 straight up.
engine::Vector2 AimingPlayer::ScreenAt(float degrees) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 at = game.bubbleShooter->transform()->position();
    const engine::Vector3 screen =
        engine::Camera::main()->WorldToScreenPoint({at.x + 6 * std::cos(radians), at.y + 6 * std::sin(radians), 0});
    return {screen.x, screen.y};
}

int AimingPlayer::PredictedCell() const {
    const CellControl* target = game.bubbleShooter->targetCellControl;
    return target ? target->cellNumber : -1;
}

// Returns with the pointer still held down when the press was taken; the caller has to release it.
// An empty fan means the press did not reach the shooter.
std::vector<AimingPlayer::Aim> AimingPlayer::Sweep() {
    std::vector<Aim> fan;
    engine::ScriptedInput::PointerDown(ScreenAt(kPressDegrees));
    step();
    if (!game.bubbleShooter->pointerDown) return fan;
    // Each aim is drawn, and its landing predicted, by the frame that sees the pointer there.
    for (float degrees = kFanFrom; degrees <= kFanTo; degrees += kFanStep) {
        engine::ScriptedInput::PointerMove(ScreenAt(degrees));
        step();
        fan.push_back({degrees, PredictedCell()});
    }
    return fan;
}

bool AimingPlayer::TakeShot() {
    failure.clear();
    if (!Ready()) {
        failure = "the shooter is not ready";
        return false;
    }
    // Read before the press, so the choice and the later comparison start from the board at rest.
    lastBoard = AimingPlayerBoard::Read(game.poolManager->cellControlPool, game.gridSizeX);
    const std::vector<Aim> fan = Sweep();
    if (!game.bubbleShooter->pointerDown) {
        failure = "the press on the board did not reach the shooter";
        return false;
    }
    BubbleShooter& shooter = *game.bubbleShooter;
    lastColor = shooter.bubbleColorNum[0];
    lastChoice = Choose(lastBoard, fan, lastColor, shooter.bubbleColorNum[1]);
    if (lastChoice.cell < 0) {
        failure = "no aim of the fan reaches a landing cell";
        // Ends the press that Sweep left open, so the next attempt does not begin with the pointer
        // already down.
        engine::ScriptedInput::PointerUp(ScreenAt(0));
        step();
        return false;
    }
    engine::ScriptedInput::PointerMove(ScreenAt(lastChoice.degrees));
    step();
    // A changed prediction is noted but does not stop the shot, so failure can hold text even when
    // TakeShot returns true.
    if (PredictedCell() != lastChoice.cell)
        failure = "the aim at " + std::to_string(lastChoice.degrees) + " now lands in cell " +
                  std::to_string(PredictedCell()) + ", not " + std::to_string(lastChoice.cell);
    const int shotsBefore = shooter.leftBubbleCount;
    // Put together before the release, while the shooter's next colour is still the one the choice
    // was made with.
    const std::string line = std::to_string(lastColor) + " (next " + std::to_string(shooter.bubbleColorNum[1]) +
                             ") into " + std::to_string(lastChoice.cell) + " at " +
                             std::to_string(lastChoice.degrees) + ", worth " + std::to_string(lastChoice.worth) +
                             ", goals " + std::to_string(lastBoard.GoalCount()) + "\n";
    engine::ScriptedInput::PointerUp(ScreenAt(lastChoice.degrees));
    step();
    // A shot counts as fired only if the stock fell by exactly one, say from 20 to 19.
    if (shooter.leftBubbleCount != shotsBefore - 1) {
        if (failure.empty()) failure = "releasing the pointer fired nothing";
        return false;
    }
    ++shotsFired;
    foreseen = lastBoard.After(lastChoice.landing);
    history += std::to_string(shotsFired) + ": " + line;
    return true;
}

// Gives an empty string when the board matches. It has meaning only after a TakeShot that returned
// true, since only then is foreseen renewed.
std::string AimingPlayer::Unforeseen() const {
    const CellControl* landed = game.cellManager->lastLandCellControl;
    if (!landed || landed->cellNumber != lastChoice.cell)
        return "the shot came to rest in cell " + std::to_string(landed ? landed->cellNumber : -1) +
               ", not in the outlined cell " + std::to_string(lastChoice.cell);
    const AimingPlayerBoard now = AimingPlayerBoard::Read(game.poolManager->cellControlPool, game.gridSizeX);
    // Rows that one board lacks count as empty. At width 11, with 2 rows now and 3 foreseen,
    // indexes 22 to 32 are still compared, and a bubble foreseen there is reported as missing.
    const int rows = std::max(now.rows(), foreseen.rows());
    for (int index = 0; index < rows * now.width(); ++index) {
        const bool isNow = index < now.rows() * now.width() && now.At(index).on;
        const bool wasForeseen = index < foreseen.rows() * foreseen.width() && foreseen.At(index).on;
        // Colours are compared only where both boards hold a bubble; elsewhere the difference in
        // occupancy decides.
        const bool sameColor = !isNow || !wasForeseen || now.At(index).colors[0] == foreseen.At(index).colors[0];
        if (isNow != wasForeseen || !sameColor)
            return "row " + std::to_string(index / now.width()) + ", column " + std::to_string(index % now.width()) +
                   (isNow ? " holds a bubble of colour " + std::to_string(now.At(index).colors[0]) : " is empty") +
                   "; the board now:\n" + now.Dump() + "foreseen:\n" + foreseen.Dump();
    }
    return "";
}

std::string AimingPlayer::LastShotText() const {
    std::string text = history + "last shot: colour " + std::to_string(lastColor) + " at " +
                       std::to_string(lastChoice.degrees) + " degrees into cell " + std::to_string(lastChoice.cell) +
                       " (worth " + std::to_string(lastChoice.worth) + ")";
    if (!failure.empty()) text += "; " + failure;
    // The dump shows the board as it stood before the shot, and is given the index of the chosen
    // cell.
    return text + "\n" + lastBoard.Dump(lastChoice.index);
}
