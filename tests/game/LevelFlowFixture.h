#pragma once
// Levels started, reset, cleared and failed on the built game scene through the game manager's own road: the
// level files are small fixtures of this test, and every window, popup, fade and event the road reaches in
// the interface shell is recorded through the game manager's level hooks.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/LevelFileWriter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/UserData.h"
#include "game/BubbleControl.h"
#include "game/CellManager.h"
#include "game/DropBubbleControl.h"
#include "game/GameManager.h"
#include "game/LevelData.h"
#include "tests/game/ShooterFixture.h"

class LevelFlowTest : public ShooterTest {
protected:
    static constexpr int kFrameLimit = 2400;  // 40 s of game time
    // The fixture levels.
    static constexpr int kSmall = 1;       // two rows, 10 shots, stars 100 / 200 / 300, 30 coins on the first clear
    static constexpr int kNoFullScore = 2; // STAR_MAX 0
    static constexpr int kPixel = 3;       // 13 columns
    static constexpr int kBroken = 4;      // a cell code the board cannot read
    static constexpr int kMissing = 5;     // no file

    static constexpr int kSmallBubbles = 22;

    static LevelData SmallLevel(int width = 11) {
        LevelData data = FilledLevel(2, {3, 4});
        data.gridX = width;
        data.cells.assign(static_cast<std::size_t>(width * data.gridY), CellCode{});
        for (int k = 0; k < 2 * width; ++k) data.cells[static_cast<std::size_t>(k)] = CellCode{true, -1, -1, 3 + k % 2, -1};
        data.bubbleCount = 10;
        data.item = "XXXXX";  // no booster, so no booster tutorial stands in the way of the play
        data.rewardCoin = 30;
        return data;
    }

    // The levels played: the fixture levels above in place of the shipped ones. A test of the shipped levels
    // overrides this to keep them.
    virtual void UseLevels() {
        LevelData noFullScore = SmallLevel();
        noFullScore.starMax = 0;
        UseLevelFiles({{kSmall, LevelFileWriter::ToText(SmallLevel())},
                       {kNoFullScore, LevelFileWriter::ToText(noFullScore)},
                       {kPixel, LevelFileWriter::ToText(SmallLevel(13))},
                       {kBroken, "LEVEL,CELL,BUBBLE_COUNT\n4,Q-1-10x,10\n"}});
    }

    void SetUp() override {
        UseLevels();
        BuildStore();
        game = GameManager::Instance();
        bubbleShooter = engine::FindObjectOfType<BubbleShooter>(true);
        board = engine::FindObjectOfType<CellManager>(true);
        ASSERT_NE(bubbleShooter, nullptr);
        ASSERT_NE(board, nullptr);
        // Every bubble tutorial has been seen: the start popup hands straight over to the play.
        for (int kind = -1; kind < 30; ++kind) {
            UserData::SaveData("TUTORIAL_0_" + std::to_string(kind), true);
            UserData::SaveData("TUTORIAL_1_" + std::to_string(kind), true);
        }
        LevelHooks& hooks = game->levelHooks;
        hooks.uiManagerOpenWindow = [this](const std::string& name) { windows.push_back(name); };
        hooks.uiManagerBlackOnOff = [this](bool toGame) { fades.push_back(toGame); };
        hooks.popupListOpenSmall_Start = [this] {
            ++startPopups;
            if (onStartPopup) onStartPopup();
            // The start popup leaves at once.
            game->TutorialOpen();
        };
        hooks.popupListOpenSmall_Clear = [this] { ++clearBanners; };
        hooks.mainButtonManagerOpenPopup_GameReward = [this](int index, int count) { rewards.emplace_back(index, count); };
        hooks.popupListOpenFullscreen_Clear = [this] { ++clearPopups; };
        hooks.popupListOpenMiddle_Fail = [this] { ++failPopups; };
    }

    template <class Done>
    bool StepUntil(Done done, int limit = kFrameLimit) {
        for (int frame = 0; frame < limit && !done(); ++frame) Step();
        return done();
    }

    // Starts level `num` as a play button does and steps until the camera has settled on it and the first
    // bubbles are loaded.
    bool Start(int num) {
        const int before = startPopups;
        game->level = num;
        game->GameStart();
        return StepUntil([&] { return startPopups > before && !game->isGameStarting && !board->cellMove && !bubbleShooter->bubbleColorChanging;
        });
    }

    std::vector<BubbleControl*> FlyingShots() const {
        std::vector<BubbleControl*> flying;
        for (const auto& body : pool->bubbleRigidbodyPool)
            if (body.Get() && body->gameObject()->activeSelf()) flying.push_back(body->GetComponent<BubbleControl>());
        return flying;
    }

    int BubblesOnBoard() const {
        int count = 0;
        for (const CellControl* cell : pool->cellControlPool) count += cell->BubbleOn ? 1 : 0;
        return count;
    }

    GameManager* game = nullptr;
    CellManager* board = nullptr;
    std::function<void()> onStartPopup;
    std::vector<std::string> windows;
    std::vector<bool> fades;
    std::vector<std::pair<int, int>> rewards;
    int startPopups = 0;
    int clearBanners = 0;
    int clearPopups = 0;
    int failPopups = 0;
};
