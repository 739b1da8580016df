#pragma once
// Turn ends on the built game scene: small levels put together cell by cell, the game manager wired to the
// scene's board and shooter, and turns run frame by frame until the turn end is over. The level clear, the
// achievements and the out-of-shots popups are recorded.
#include <string>
#include <utility>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/LevelLoader.h"
#include "tests/game/GameSceneFixture.h"

class TurnEndTest : public GameSceneTest {
public:
    // Open to the tables of cases, whose checks take the fixture.
    using GameSceneTest::Cell;
    using GameSceneTest::maker;
    using GameSceneTest::pool;
    static constexpr int kTurnFrameLimit = 600;

    void SetUp() override {
        BuildStore();
        board = engine::FindObjectOfType<CellManager>(true);
        shooterObject = engine::FindObjectOfType<BubbleShooter>(true);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(shooterObject, nullptr);
        game = GameManager::Instance();
        game->cellManager = board;
        game->poolManager = pool;
        game->bubbleShooter = shooterObject;
        game->cellMaker = maker;
        game->useAchievement = true;
        game->reportAchievement = [this](int achievement) { achievements.push_back(achievement); };
        game->openOutOfShots = [this](int step) { offers.push_back(step); };
        game->openFail = [this] { ++fails; };
        BoardHooks& hooks = board->hooks;
        hooks.level = [this] { return static_cast<const LevelFields*>(game); };
        hooks.levelClear = [this] {
            ++clears;
            game->LevelClear();
        };
        if (!hooks.currentColor) hooks.currentColor = [this] { return shooterObject->bubbleColorNum[0]; };
        // Every row of the board is in view unless a test lowers the top border.
        border = engine::GameObject::Create("BorderPointDown");
        border->transform()->SetPosition({0, 1000, 0});
        board->borderPointDown = border->transform();
    }

    static int At(int row, int column) { return row * CellControl::kColumns + column; }

    static constexpr CellCode Plain(int color) { return CellCode{true, -1, -1, color, -1}; }
    static constexpr CellCode Overlay(int overlay, int color = 0, int color2 = -1) {
        return CellCode{true, color2 >= 0 ? 2 : -1, overlay, color, color2};
    }
    static constexpr CellCode Base(int base) { return CellCode{true, base, -1, 0, -1}; }

    // An empty level `width` x `height` with `shots` shots and the cells given (row, column, code).
    static LevelData Level(const std::vector<std::pair<std::pair<int, int>, CellCode>>& cells, int width = 11,
                           int height = 64, int shots = 30) {
        LevelData data;
        data.level = 1;
        data.gridX = width;
        data.gridY = height;
        data.cells.assign(static_cast<std::size_t>(width * height), CellCode{});
        data.bubbleCount = shots;
        data.launchColors = {0, 1};
        data.starScore = {100, 200, 300};
        data.starMax = 400;
        for (const auto& [place, code] : cells)
            data.cells[static_cast<std::size_t>(place.first * width + place.second)] = code;
        return data;
    }

    // Loads the level as a level start does: the store and the fields, the shooter's shots and colours, and the
    // board settled with its camera.
    void Load(const LevelData& data) {
        pool->ClearKindPools();
        ShooterLevelFields shots;
        const LevelSetResult result =
            LevelLoader::LevelSetFromRows(1, CSVReader::ReadText(LevelFileWriter::ToText(data)), true, *game, shots, *pool, maker);
        ASSERT_TRUE(result.loaded) << result.error;
        board->SetSquareIndex(game->gridSizeX);
        shooterObject->leftBubbleCount = shots.leftBubbleCount;
        shooterObject->maxBubbleCount = shots.maxBubbleCount;
        shooterObject->levelBubbleColorNum = shots.levelBubbleColorNum;
        shooterObject->bubbleColorNum = shots.bubbleColorNum;
        shooterObject->shootCount = 0;
        shooterObject->specialBubbleNumber = -1;
        game->inGame = true;
        game->clear = false;
        game->plusBubble = false;
        game->moveMoreCount = 0;
        game->popCount = 0;
        board->cellPopCount = 0;
        board->UnconnectedCellCheck();
        board->CellBoxPositionSet(true);
        for (int i = 0; i < kTurnFrameLimit && board->cellMove; ++i) Step();
        clears = 0;
        achievements.clear();
        offers.clear();
        fails = 0;
    }

    // One turn end, run to its end; whether it ended within the frame limit.
    bool Turn(bool delay = false) {
        game->NextTurn(delay);
        return Settle();
    }
    bool Settle() {
        for (int i = 0; i < kTurnFrameLimit && game->nextTurning; ++i) Step();
        return !game->nextTurning;
    }

    GameManager* game = nullptr;
    CellManager* board = nullptr;
    BubbleShooter* shooterObject = nullptr;
    engine::GameObject* border = nullptr;
    int clears = 0;
    int fails = 0;
    std::vector<int> achievements;
    std::vector<int> offers;
};
