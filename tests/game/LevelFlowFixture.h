#pragma once
// Levels started, reset, cleared and failed on the built game scene through the game manager's own road: the
// level files are small fixtures of this test, and the windows, banners, popups and fades the road opens are
// the scene's own, read from the shell and the popup register.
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
#include "foundation/GlobalDefine.h"
#include "tests/game/ShooterFixture.h"
#include "ui/ClearPopupSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"
#include "engine/ui/Image.h"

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
        game->levelCount = LevelLoader::LevelCount();
        bubbleShooter = engine::FindObjectOfType<BubbleShooter>(true);
        board = engine::FindObjectOfType<CellManager>(true);
        ASSERT_NE(bubbleShooter, nullptr);
        ASSERT_NE(board, nullptr);
        // Every bubble tutorial has been seen: the start popup hands straight over to the play.
        for (int kind = -1; kind < 30; ++kind) {
            UserData::SaveData("TUTORIAL_0_" + std::to_string(kind), true);
            UserData::SaveData("TUTORIAL_1_" + std::to_string(kind), true);
        }
        ui = UIManager::Instance();
        popups = PopupList::Instance();
    }

    template <class Done>
    bool StepUntil(Done done, int limit = kFrameLimit) {
        for (int frame = 0; frame < limit && !done(); ++frame) Step();
        return done();
    }

    // Starts level `num` as a play button does and steps until the Start banner has come and gone, the camera
    // has settled on the level and the first bubbles are loaded: the level is in play.
    bool Start(int num) {
        const int before = game->playCount;
        game->level = num;
        game->GameStart();
        return StepUntil([&] { return game->playCount > before && InPlay(); });
    }

    // A retry as the popups' retry buttons ask for it: a fade back, and the reset at its black.
    void Retry() {
        ui->BlackOnOff(0);
        game->DelayReset();
    }

    bool InPlay() const {
        return game->inGame && !game->isGameStarting && !board->cellMove && !bubbleShooter->bubbleColorChanging &&
               bubbleShooter->shootAble && !popups->currentSmallPopupSetter.Get() && ui->currentWindow == GlobalDefine::window_in_game;
    }

    // The middle popup on top, and its kind (NONE when there is none).
    MiddlePopupSetter* MiddlePopup() const { return dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get()); }
    PopupType MiddlePopupType() const {
        const MiddlePopupSetter* popup = MiddlePopup();
        return popup ? popup->popupType : PopupType::NONE;
    }
    // The clear's window, open and settled: the first-clear reward popup or the clear popup.
    bool ClearWindowShown() const {
        if (MiddlePopupType() == PopupType::GAME_REWARD) return ui->currentWindow == GlobalDefine::window_reward;
        return popups->currentClearPopupSetter.Get() != nullptr && ui->currentWindow == GlobalDefine::window_clear;
    }
    // The clear's window goes, as its buttons close it before they act.
    void CloseClearWindowPopups() {
        if (MiddlePopupSetter* popup = MiddlePopup()) popup->PopupClose();
        if (auto* clearPopup = dynamic_cast<ClearPopupSetter*>(popups->currentClearPopupSetter.Get())) clearPopup->PopupClose();
    }
    // A black fade is under way (it shows the black and clears blackComplete until its swap).
    bool Fading() const { return ui->blackImage->gameObject()->activeSelf() && !ui->blackComplete; }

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
    UIManager* ui = nullptr;
    PopupList* popups = nullptr;
};
