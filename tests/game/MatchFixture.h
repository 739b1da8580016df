#pragma once
// A board with its cell manager and a shooter whose colour and booster the test sets: levels drawn as rows
// of characters, the hits seen as the bubbles they take off the board frame by frame, the falling copies
// from a small pool, and the turn end counted and held (the board stays as the shot left it).
//
//   '.' empty   '0'-'5' a plain bubble of that colour   'S' stone   'I' iron   'H' black hole   'C' cloud
#include <string>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/CSVReader.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/DropBubbleControl.h"
#include "game/FallingBubble.h"
#include "game/GameManager.h"
#include "game/LevelLoader.h"
#include "tests/game/BoardFixture.h"
#include "tests/game/TurnEndHold.h"

class MatchTest : public BoardTest {
protected:
    static constexpr int kFallingCopies = 8;

    MatchTest() {
        manager = engine::GameObject::Create("CellManager")->AddComponent<CellManager>();
        manager->poolManager = pool;
        manager->Initialize();
        game = GameManager::Instance();
        game->cellManager = manager;
        game->poolManager = pool;
        shooterObject = engine::GameObject::Create("BubbleShooter")->AddComponent<BubbleShooter>();
        shooterObject->poolManager = pool;
        game->bubbleShooter = shooterObject;
        hold = engine::GameObject::Create("TurnEndHold")->AddComponent<TurnEndHold>();
        for (int i = 0; i < kFallingCopies; ++i) {
            engine::GameObject* copy = engine::GameObject::Create("DropBubble");
            copy->SetActive(false);
            auto* control = copy->AddComponent<DropBubbleControl>();
            control->countBubbleLabel = copy->AddComponent<engine::Text>();
            pool->dropBubblePool.emplace_back(control);
        }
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

    // Loads the level into the game manager, as the level start does.
    void Load(const LevelData& data) {
        const LevelSetResult result =
            LevelLoader::LevelSetFromRows(1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, *game, shooter, *pool);
        ASSERT_TRUE(result.loaded) << result.error;
        manager->SetSquareIndex(game->gridSizeX);
        Watch();
    }

    // The shot lands at `cell` with the shooter's colour and booster.
    void Place(int cell) {
        shooterObject->bubbleColorNum[0] = shotColor;
        shooterObject->specialBubbleNumber = booster;
        Cell(cell).BubblePlace();
        Watch();
    }

    // Lands the shot at `cell` and runs the frames until its turn end begins (at most `frames`).
    void Land(int cell, int frames = 600) {
        Place(cell);
        for (int i = 0; i < frames && TurnsEnded() == 0; ++i) StepWatching();
        hold->Hold();
    }

    void StepWatching(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Watch();
        }
    }

    // Notes the bubbles that left the board since the last look, with the frame they were seen gone in.
    void Watch() {
        const std::vector<CellControl*>& cells = pool->cellControlPool;
        if (shown.size() != cells.size()) shown.assign(cells.size(), false);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (shown[i] && !cells[i]->BubbleOn) {
                popped.push_back(static_cast<int>(i));
                popFrames.push_back(engine::Time::frameCount());
            }
            shown[i] = cells[i]->BubbleOn;
        }
    }
    void ClearWatch() {
        popped.clear();
        popFrames.clear();
        hold->Hold();
        hold->begun = 0;
    }

    // The popped cells grouped by the frame they were seen gone in: one group a ring.
    std::vector<std::vector<int>> Rings() const {
        std::vector<std::vector<int>> rings;
        for (std::size_t i = 0; i < popped.size(); ++i) {
            if (i == 0 || popFrames[i] != popFrames[i - 1]) rings.emplace_back();
            rings.back().push_back(popped[i]);
        }
        return rings;
    }

    // The turn ends begun: those held so far and one that has just begun.
    int TurnsEnded() const { return hold->begun + (game->nextTurning ? 1 : 0); }

    // What the falling copies took, in the order they left (the pool's first free copy each time).
    std::vector<FallingBubble> Falling() const {
        std::vector<FallingBubble> falling;
        for (const auto& copy : pool->dropBubblePool)
            if (copy.Get() && copy->gameObject()->activeSelf()) {
                falling.push_back(copy->Bubble());
                falling.back().dropType = copy->dropType;
            }
        return falling;
    }

    CellManager* manager = nullptr;
    GameManager* game = nullptr;
    BubbleShooter* shooterObject = nullptr;
    TurnEndHold* hold = nullptr;
    int shotColor = 0;
    int booster = -1;
    std::vector<int> popped;
    std::vector<int> popFrames;
    std::vector<bool> shown;
};
