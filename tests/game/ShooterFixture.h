#pragma once
// A game-scene test with the shooter ready to aim: the store is built, a small level is loaded into it and
// the pointer is moved by scripted input to aim from the shooter at a given angle.
#include <cmath>
#include <numbers>

#include "editor/LevelFileWriter.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/BubbleShooter.h"
#include "game/CellCode.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/LevelLoader.h"
#include "tests/game/GameSceneFixture.h"

class ShooterTest : public GameSceneTest {
protected:
    // An 11-column level whose first `rows` rows are full of bubbles of the colours in turn.
    static LevelData FilledLevel(int rows, std::vector<int> colors = {0, 1, 2}) {
        LevelData data;
        data.level = 1;
        data.gridX = 11;
        data.gridY = 64;
        data.cells.assign(static_cast<std::size_t>(data.gridX * data.gridY), CellCode{});
        for (int k = 0; k < rows * data.gridX; ++k)
            data.cells[static_cast<std::size_t>(k)] = CellCode{true, -1, -1, colors[static_cast<std::size_t>(k) % colors.size()], -1};
        data.bubbleCount = 30;
        data.launchColors = {0, 1};
        data.starScore = {100, 200, 300};
        data.starMax = 400;
        return data;
    }

    void LoadLevel(const LevelData& data) {
        BuildStore();
        const LevelSetResult result = LevelLoader::LevelSetFromRows(
            1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, level, shooter, *pool, maker);
        ASSERT_TRUE(result.loaded) << result.error;
        maker->SetCellBoxPosition(level.gridSizeX);  // the level's columns between the walls
        bubbleShooter = engine::FindObjectOfType<BubbleShooter>(true);
        ASSERT_NE(bubbleShooter, nullptr);
        GameManager::Instance()->inGame = true;  // the shooter aims only while a level is played
        bubbleShooter->shootAble = true;
        bubbleShooter->leftBubbleCount = data.bubbleCount;
        Step();  // the moved cells' colliders and layers settle
    }

    // Moves the pointer so that it lies `degrees` from the shooter's right, counter-clockwise.
    void PointAt(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector3 at = bubbleShooter->transform()->position();
        const engine::Vector3 world{at.x + 6 * std::cos(radians), at.y + 6 * std::sin(radians), 0};
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        engine::ScriptedInput::PointerMove({screen.x, screen.y});
        Step();
    }

    // Presses at the angle: the guide is drawn and the landing cell predicted.
    void AimAt(float degrees) {
        PointAt(degrees);
        bubbleShooter->PointerDown();
    }

    int TargetNumber() const { return bubbleShooter->targetCellControl ? bubbleShooter->targetCellControl->cellNumber : -1; }

    BubbleShooter* bubbleShooter = nullptr;
};
