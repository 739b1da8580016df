#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/UserData.h"
#include "game/BubbleTypes.h"
#include "game/GameManager.h"
#include "tests/game/ShooterBoardFixture.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace {

// These values double as indices into the stock, gauge and hint arrays and as the suffix of the
// stored keys: lightning is 2, hence SPECIAL_BUBBLE_ITEMCOUNT_2.
constexpr int kBomb = static_cast<int>(ItemType::bomb);
constexpr int kLightning = static_cast<int>(ItemType::lightning);
constexpr int kLaser = static_cast<int>(ItemType::laser);

class ShooterBoosterTest : public ShooterBoardTest {
protected:
    ShooterBoosterTest() {
        // A bare board has no outside services: the seam records what the shooter reports.
        shooter->hooks.analyticsEvent = [this](const std::string& name, const std::string&, const std::string& value, int count) {
            events.push_back(name + " " + value + " " + std::to_string(count));
        };
        for (auto& hint : shooter->specialBubbleTutorial) hint = engine::GameObject::Create("Hint");
        ui = UIManager::Instance();
        cancel = engine::GameObject::Create("CancelButton");
        // Starts hidden, so a visible button can only come from a selection.
        cancel->SetActive(false);
        ui->tweenBottomCancel = cancel;
        game = GameManager::Instance();
    }

    // The booster the booster popup was asked for (the popup argument it is opened with), -1 when none was.
    static int PopupAskedFor() { return MainButtonManager::Instance()->subIndex; }

    std::vector<std::string> events;
    UIManager* ui = nullptr;
    GameManager* game = nullptr;
    engine::GameObject* cancel = nullptr;
};

TEST_F(ShooterBoosterTest, StockIsReadShownAndStoredAndEveryChangeIsReported) {
    UserData::SaveData("SPECIAL_BUBBLE_ITEMCOUNT_2", 1);
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    shooter->specialBubbleLabel[2] = label;
    shooter->SpecialBubbleCountControl(2, -1);
    EXPECT_EQ(label->text, "+");
    // The default of 9 tells a stored zero from a missing key: 1 - 1 = 0 must really have been
    // written.
    EXPECT_EQ(UserData::LoadData("SPECIAL_BUBBLE_ITEMCOUNT_2", 9), 0);
    shooter->SpecialBubbleCountControl(2, 3);
    EXPECT_EQ(label->text, "3");
    // A change of zero reports nothing, which is why two events remain after three calls.
    shooter->SpecialBubbleCountControl(2, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"c_item_get 2 -1", "c_item_get 2 3"}));
    shooter->SpecialBubbleCountControl(7, 1);  // no such booster
    EXPECT_EQ(events.size(), 2u);
}

// One row of stock and gauge with the expected outcome. An unselected row must open the popup for
// that same booster, and only a selection paid from stock can be cancelled.
struct SelectCase {
    int booster;
    int stock;
    float gauge;
    bool selected;
    bool cancellable;
};

TEST_F(ShooterBoosterTest, ABoosterIsTakenFromStockOrAFullGaugeElseThePopupOpens) {
    const SelectCase cases[] = {
        {kLightning, 1, 0, true, true},
        {kLightning, 0, 1, false, false},  // only the bomb and the laser have a gauge
        {kBomb, 0, 1, true, false},        // taken from a full gauge: no cancel
        {kLaser, 2, 0.5f, true, true},
        {kLaser, 0, 0.5f, false, false},
    };
    for (const SelectCase& c : cases) {
        // The rows share one shooter, so the previous selection, events and popup request are
        // cleared first; -1 then means no popup was asked for in this row.
        shooter->SpecialBubbleCancel();
        events.clear();
        MainButtonManager::Instance()->subIndex = -1;
        shooter->specialBubbleCount[static_cast<std::size_t>(c.booster)] = c.stock;
        game->itemGaugeValue[static_cast<std::size_t>(c.booster)] = c.gauge;
        shooter->SpecialBubbleReady(c.booster);
        EXPECT_EQ(shooter->specialBubbleNumber, c.selected ? c.booster : -1) << c.booster << " stock " << c.stock;
        EXPECT_EQ(PopupAskedFor(), c.selected ? -1 : c.booster);
        EXPECT_EQ(events.size(), c.selected ? 1u : 0u);
        EXPECT_EQ(cancel->activeSelf(), c.cancellable);
    }
}

TEST_F(ShooterBoosterTest, ASelectionDuringTheTurnEndWaitsUntilTheShooterIsReady) {
    game->nextTurning = true;
    shooter->SpecialBubbleReady(kLightning);
    // The request is made once and must survive these frames unserved.
    Step(3);
    EXPECT_EQ(shooter->specialBubbleNumber, -1);
    EXPECT_TRUE(events.empty());
    // The turn end is over: the booster is selected once, with its one event.
    game->nextTurning = false;
    // Three frames but a single event: the waiting request is used up when it is served.
    Step(3);
    EXPECT_EQ(shooter->specialBubbleNumber, kLightning);
    EXPECT_EQ(events, (std::vector<std::string>{"c_item_use 2 1"}));
    // A tap while the shot flies waits the same way.
    shooter->SpecialBubbleCancel();
    shooter->isShooting = true;
    shooter->shootAble = false;
    shooter->SpecialBubbleReady(kBomb);
    Step();
    EXPECT_EQ(shooter->specialBubbleNumber, -1);
    shooter->isShooting = false;
    shooter->shootAble = true;
    Step();
    EXPECT_EQ(shooter->specialBubbleNumber, kBomb);
}

TEST_F(ShooterBoosterTest, TheHintAccompaniesTheFirstThreeSelectionsAndCancelWaitsForTheSwap) {
    // Enough stock that none of the four selections falls through to the popup.
    shooter->specialBubbleCount[kLightning] = 9;
    for (int selection = 1; selection <= 4; ++selection) {
        shooter->SpecialBubbleCancel();
        EXPECT_FALSE(shooter->specialBubbleTutorial[kLightning]->activeSelf());
        shooter->SpecialBubbleReady(kLightning);
        EXPECT_EQ(shooter->specialBubbleTutorial[kLightning]->activeSelf(), selection <= 3) << selection;
    }
    // The stored counter stops at 3 although the booster was selected four times.
    EXPECT_EQ(UserData::LoadData("SPECIAL_BUBBLE_TUTORIAL_2", 0), 3);
    shooter->bubbleColorChanging = true;
    // During the swap the cancel is refused and the booster stays selected.
    shooter->SpecialBubbleCancel();
    EXPECT_EQ(shooter->specialBubbleNumber, kLightning);
}

}  // namespace
