#pragma once
// A game-scene test for the hits: the store is built, a small level drawn as rows of cell codes is loaded
// into it (so that the area queries meet the cells' colliders and the roof's), and the score is read from
// the scene's game manager. The turn end is left out.
//
//   '.' empty   '0'-'5' a plain bubble of that colour   'I' iron
#include <string>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/Transform.h"
#include "game/BubbleShooter.h"
#include "game/CellCode.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/LevelLoader.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/game/TurnEndHold.h"

class HitTest : public GameSceneTest {
protected:
    static constexpr int kWidth = 11;

    void SetUp() override {
        GameSceneTest::SetUp();
        BuildStore();
        manager = engine::FindObjectOfType<CellManager>(true);
        ASSERT_NE(manager, nullptr);
        game = GameManager::Instance();
        // The turn end would drop what the hits cut off and score the drops: here only the hits count.
        hold = engine::GameObject::Create("TurnEndHold")->AddComponent<TurnEndHold>();
    }

    static int At(int row, int column) { return row * CellControl::kColumns + column; }
    static CellCode Plain(int color) { return CellCode{true, -1, -1, color, -1}; }
    static CellCode Covered(int overlay, int color = 0) { return CellCode{true, -1, overlay, color, -1}; }

    // An 11-column level whose first rows are drawn by `rows`.
    static LevelData Draw(const std::vector<std::string>& rows) {
        LevelData data;
        data.level = 1;
        data.gridX = kWidth;
        data.gridY = 64;
        data.cells.assign(static_cast<std::size_t>(data.gridX * data.gridY), CellCode{});
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size() && static_cast<int>(c) < kWidth; ++c) {
                const char ch = rows[r][c];
                CellCode code;
                if (ch == 'I') code = CellCode{true, 1, -1, 0, -1};
                else if (ch != '.') code = Plain(ch - '0');
                data.cells[r * kWidth + c] = code;
            }
        data.bubbleCount = 30;
        data.launchColors = {0, 1};
        data.starScore = {100, 200, 300};
        data.starMax = 400;
        return data;
    }
    static void Put(LevelData& data, int row, int column, CellCode code) {
        data.cells[static_cast<std::size_t>(row * kWidth + column)] = code;
    }

    void Load(const LevelData& data) {
        const LevelSetResult result = LevelLoader::LevelSetFromRows(
            1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, level, shooter, *pool, maker);
        ASSERT_TRUE(result.loaded) << result.error;
        maker->SetCellBoxPosition(level.gridSizeX);
        Step();  // the moved cells' colliders and layers settle
        ResetScore(1, 1);
    }

    // A fresh score with the shot's combo `combo` already counted and `popCellCount` cells in the shot.
    void ResetScore(int popCellCount, int combo) {
        game->score = 0;
        game->displayScore = 0;
        game->popCount = 0;
        game->comboCount = combo;
        game->comboCountUp = true;
        manager->cellPopCount = popCellCount;
    }

    // Score labels showing, at the cell's place.
    int LabelsAt(const CellControl& cell) const {
        int count = 0;
        const engine::Vector3 at = cell.gameObject()->transform()->position();
        for (const auto& label : pool->plusScorePool)
            if (label->activeSelf() && (label->transform()->position() - at).Magnitude() < 1e-3f) ++count;
        return count;
    }

    CellManager* manager = nullptr;
    GameManager* game = nullptr;
    TurnEndHold* hold = nullptr;
    // The turn ends begun: those held so far and one that has just begun.
    int TurnsEnded() const { return hold->begun + (game->nextTurning ? 1 : 0); }
    // The shooter's colour, which the shot that lands has.
    void ShotColor(int color) { game->bubbleShooter->bubbleColorNum[0] = color; }
};
