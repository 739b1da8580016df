#pragma once
// Turn ends on the built game scene: small levels put together cell by cell, the game manager wired to the
// scene's board and shooter, and turns run frame by frame until the turn end is over. The achievements are
// recorded; the clears, the out-of-shots popup and the fail are read from what the scene shows and stores.
#include <string>
#include <utility>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/LevelLoader.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "tests/game/GameSceneFixture.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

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
        // A bare board has no game services: the seam records the achievements.
        game->reportAchievement = [this](int achievement) { achievements.push_back(achievement); };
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
        achievements.clear();
        UserData::SaveData("CLEAR_COUNT", 0);
        // What the last case left open goes: the next one starts on the bare board.
        if (auto* popup = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get())) {
            Step();  // the popup has come up (and held the game) before it is closed, which lets the game go on
            popup->PopupClose();
        }
        engine::Time::SetTimeScale(1);
        UIManager::Instance()->currentWindowReport.clear();
    }

    // The clears the level booked (each stored at once).
    static int Clears() { return UserData::LoadData("CLEAR_COUNT", 0); }
    // The out-of-shots popups asked for, by continue step: the last one, as its window and its step.
    static std::vector<int> Offers() {
        if (UIManager::Instance()->currentWindowReport != GlobalDefine::window_out_of_shot) return {};
        return {MainButtonManager::Instance()->subIndex};
    }
    // The level was lost: the small "Fail" banner is up with the window "fail".
    static int Fails() {
        const bool banner = PopupList::Instance()->currentSmallPopupSetter.Get() != nullptr;
        return banner && UIManager::Instance()->currentWindowReport == GlobalDefine::window_fail ? 1 : 0;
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
    std::vector<int> achievements;
};
