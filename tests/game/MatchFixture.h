#pragma once
// A board with its cell manager: levels drawn as rows of characters, the shooter's colour and booster set by
// the test, and the hits, falling copies and turn ends recorded.
//
//   '.' empty   '0'-'5' a plain bubble of that colour   'S' stone   'I' iron   'H' black hole   'C' cloud
#include <string>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/Time.h"
#include "foundation/CSVReader.h"
#include "game/CellManager.h"
#include "game/LevelLoader.h"
#include "tests/game/BoardFixture.h"

class MatchTest : public BoardTest {
protected:
    MatchTest() {
        manager = engine::GameObject::Create("CellManager")->AddComponent<CellManager>();
        manager->poolManager = pool;
        manager->Initialize();
        BoardHooks& hooks = manager->hooks;
        hooks.currentColor = [this] { return shotColor; };
        hooks.selectedBooster = [this] { return booster; };
        hooks.nextTurn = [this] { ++turnsEnded; };
        hooks.level = [this] { return &level; };
        hooks.pop = [this](CellControl& cell) {
            popped.push_back(cell.cellNumber);
            popFrames.push_back(engine::Time::frameCount());
            cell.BubbleOn = false;
            cell.CellSet();
        };
        hooks.launchFallingCopy = [this](const FallingBubble& bubble) {
            falling.push_back(bubble);
            return true;
        };
    }

    static int At(int row, int column) { return row * CellControl::kColumns + column; }

    // A level `width` columns wide (64 rows) whose first rows are drawn by `rows`.
    static LevelData Draw(int width, const std::vector<std::string>& rows) {
        LevelData data = MakeLevel(width, 64);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size() && static_cast<int>(c) < width; ++c)
                data.cells[r * static_cast<std::size_t>(width) + c] = CodeOf(rows[r][c]);
        return data;
    }
    static CellCode CodeOf(char ch) {
        switch (ch) {
            case 'S': return CellCode{true, 0, -1, 0, -1};
            case 'I': return CellCode{true, 1, -1, 0, -1};
            case 'H': return CellCode{true, 3, -1, 0, -1};
            case 'C': return CellCode{true, 4, -1, 0, -1};
            case '.': return CellCode{};
            default: return CellCode{true, -1, -1, ch - '0', -1};
        }
    }
    // Sets the code of the cell at (row, column) of a level `data.gridX` wide.
    static void Put(LevelData& data, int row, int column, CellCode code) {
        data.cells[static_cast<std::size_t>(row * data.gridX + column)] = code;
    }

    void Load(const LevelData& data) {
        const LevelSetResult result =
            LevelLoader::LevelSetFromRows(1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, level, shooter, *pool);
        ASSERT_TRUE(result.loaded) << result.error;
        manager->SetSquareIndex(level.gridSizeX);
    }

    // Lands the shot at `cell` and runs the frames until the turn ends (at most `frames`).
    void Land(int cell, int frames = 600) {
        Cell(cell).BubblePlace();
        for (int i = 0; i < frames && turnsEnded == 0; ++i) Step();
    }

    // The popped cells grouped by the frame they popped in: one group a ring.
    std::vector<std::vector<int>> Rings() const {
        std::vector<std::vector<int>> rings;
        for (std::size_t i = 0; i < popped.size(); ++i) {
            if (i == 0 || popFrames[i] != popFrames[i - 1]) rings.emplace_back();
            rings.back().push_back(popped[i]);
        }
        return rings;
    }

    CellManager* manager = nullptr;
    int shotColor = 0;
    int booster = -1;
    int turnsEnded = 0;
    std::vector<int> popped;
    std::vector<int> popFrames;
    std::vector<FallingBubble> falling;
};
