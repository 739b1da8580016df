// The reward popup's button and panel: the clear bonus paid at once and the video bonus staged on the
// button until the video reward arrives, each shown in its layout (coins; one booster kind; two kinds with
// coins in the dual group; two kinds without coins in two single groups; no booster for three kinds).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BubbleShooter.h"
#include "tests/ui/ShellFixture.h"
#include "ui/ButtonRewardSetter.h"
#include "ui/PanelRewardSetter.h"
#include "ui/RewardDisplay.h"

namespace {

using engine::GameObject;

// The display parts of one reward, each a child object of its own.
struct DisplayParts {
    // Every part becomes a direct child of the given parent, so an item or a text is a sibling of
    // its group object and not inside it. The flag of a group and the flag of an item can then be
    // checked apart from each other.
    explicit DisplayParts(GameObject* parent) {
        const auto part = [parent](const std::string& name) { return GameObject::Create(name, parent, true); };
        const auto label = [&part](const std::string& name) { return part(name)->AddComponent<engine::Text>(); };
        display._coinObject = part("Coin");
        display._coinText = label("CoinText");
        display._singleBubbleObject1 = part("Single1");
        display._singleBubbleText1 = label("Single1Text");
        display._singleBubbleObject2 = part("Single2");
        display._singleBubbleText2 = label("Single2Text");
        display._dualBubbleObject = part("Dual");
        display._dualBubbleText = label("DualText");
        // The position in each array is the booster kind of a reward row: a row {3, 2} lights item
        // 3. Keep this order, since the tests compare lit items by index.
        for (std::size_t i = 0; i < 4; ++i) {
            display._singleBubbleItems1[i] = part("S1Item" + std::to_string(i));
            display._singleBubbleItems2[i] = part("S2Item" + std::to_string(i));
            display._dualBubbleItems[i] = part("DItem" + std::to_string(i));
        }
    }
    RewardDisplay display;
};

// An empty reference counts as off. activeSelf reads the object's own flag, so a hidden parent
// does not make the answer false.
bool On(const engine::Ref<GameObject>& object) { return object && object->activeSelf(); }

// Collects the indexes in rising order, so an expected list must be sorted too: items 0 and 3
// switched on give {0, 3}.
std::vector<int> ItemsOn(const RewardDisplay::Items& items) {
    std::vector<int> on;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (On(items[i])) on.push_back(static_cast<int>(i));
    return on;
}

class RewardSetterTest : public ShellTest {
protected:
    RewardSetterTest() {
        shooter = GameObject::Create("BubbleShooter")->AddComponent<BubbleShooter>();
        game->bubbleShooter = shooter;
        game->coin = 100;
        GameObject* buttonObject = GameObject::Create("RewardButton", canvas, true);
        button = buttonObject->AddComponent<ButtonRewardSetter>();
        buttonParts.emplace(buttonObject);
        button->display = buttonParts->display;
        button->display.Reset();
    }

    BubbleShooter* shooter = nullptr;
    ButtonRewardSetter* button = nullptr;
    // DisplayParts needs its parent when it is built, and the button object first exists in the
    // constructor body. The optional leaves the member empty until emplace fills it there.
    std::optional<DisplayParts> buttonParts;
};

TEST_F(RewardSetterTest, TheClearBonusIsPaidAtOnceAndTheVideoBonusOnlyWhenTheVideoPays) {
    // The adventure's clear table: 20 coins, a bomb and a laser; the video table doubles the coins.
    const std::array<RewardRow, 4> clear{{{-1, 20}, {0, 1}, {3, 1}, {7, 5}}};
    const std::array<RewardRow, 1> video{{{-1, 40}}};
    // A copy, taken before the payment, so the checks measure the change and do not depend on the
    // counts the shooter starts with.
    const auto before = shooter->specialBubbleCount;
    // The clear table is paid within this call: 100 + 20 coins, and one more each of kinds 0 and
    // 3. The row {7, 5} lies outside the four kinds the display has items for and adds nothing to
    // the coins.
    button->SetRewardItem(clear, RewardTable(video));
    EXPECT_EQ(game->coin, 120);
    EXPECT_EQ(shooter->specialBubbleCount[0], before[0] + 1);
    EXPECT_EQ(shooter->specialBubbleCount[1], before[1]);
    EXPECT_EQ(shooter->specialBubbleCount[3], before[3] + 1);
    EXPECT_EQ(button->clearCoin, 0);
    // Only the coins are on the button.
    EXPECT_TRUE(On(button->display._coinObject));
    EXPECT_EQ(button->display._coinText->text, "+40");
    EXPECT_FALSE(On(button->display._singleBubbleObject1));
    EXPECT_FALSE(On(button->display._dualBubbleObject));

    // Pays what was staged, 120 + 40 = 160, and leaves the stage empty. The 20 coins of the clear
    // bonus are not added a second time.
    button->GetRewardItem();
    EXPECT_EQ(game->coin, 160);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->rewardCoin, 0);
}

TEST_F(RewardSetterTest, AVideoTableWithNothingToPayHidesTheButtonAndNoTableLeavesIt) {
    const std::array<RewardRow, 1> odd{{{9, 3}}};
    // This call has to come first: without a video table the button keeps its state, and after the
    // next call it is hidden already and would prove nothing.
    button->SetRewardItem({}, std::nullopt);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    // A table is given, but kind 9 is neither coins nor one of the boosters, so there is nothing
    // to offer.
    button->SetRewardItem({}, RewardTable(odd));
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_EQ(game->coin, 100);
}

TEST_F(RewardSetterTest, TheBoostersAreLaidOutByHowManyKindsThereAre) {
    struct Case {
        std::vector<RewardRow> table;
        // Indexes of the items that must be lit in each group. An empty list also means that the
        // group object itself is off.
        std::vector<int> single1, single2, dual;
        std::string single1Text, single2Text, dualText;
    };
    // The second case has coins and two kinds, so the kinds share the dual group and its one
    // label, which reads +2 for counts of 1 and 2. Without coins, the third case gives each kind a
    // group and a label of its own.
    const std::vector<Case> cases{
        {{{1, 2}}, {1}, {}, {}, "+2", "", ""},
        {{{-1, 20}, {0, 1}, {3, 2}}, {}, {}, {0, 3}, "", "", "+2"},
        {{{0, 1}, {2, 3}}, {0}, {2}, {}, "+1", "+3", ""},
        {{{0, 1}, {1, 1}, {2, 1}}, {}, {}, {}, "", "", ""},
    };
    for (const Case& c : cases) {
        DisplayParts parts(canvas);
        parts.display.Reset();
        parts.display.Show(RewardSum::Of(c.table));
        EXPECT_EQ(ItemsOn(parts.display._singleBubbleItems1), c.single1) << c.table.size();
        EXPECT_EQ(ItemsOn(parts.display._singleBubbleItems2), c.single2) << c.table.size();
        EXPECT_EQ(ItemsOn(parts.display._dualBubbleItems), c.dual) << c.table.size();
        EXPECT_EQ(On(parts.display._singleBubbleObject1), !c.single1.empty());
        EXPECT_EQ(On(parts.display._singleBubbleObject2), !c.single2.empty());
        EXPECT_EQ(On(parts.display._dualBubbleObject), !c.dual.empty());
        EXPECT_EQ(parts.display._singleBubbleText1->text, c.single1Text);
        EXPECT_EQ(parts.display._singleBubbleText2->text, c.single2Text);
        EXPECT_EQ(parts.display._dualBubbleText->text, c.dualText);
    }
}

TEST_F(RewardSetterTest, ThePanelShowsTheClearBonusAndTheVideoBonusOnlyOnceItArrives) {
    GameObject* panelObject = GameObject::Create("RewardPanel", canvas, true);
    auto* panel = panelObject->AddComponent<PanelRewardSetter>();
    DisplayParts clearParts(panelObject), videoParts(panelObject);
    panel->clearDisplay = clearParts.display;
    panel->rewardDisplay = videoParts.display;
    panel->clearGroup = GameObject::Create("ClearGroup", panelObject, true);
    panel->rewardGroup = GameObject::Create("RewardGroup", panelObject, true);
    GameObject* description = GameObject::Create("Description", panelObject, true);
    panel->_descriptionText = description->AddComponent<engine::Text>();
    // The cast gives null for a plain transform, so the description must be created as an
    // interface object for its position to be checked.
    panel->_descriptionTransform = dynamic_cast<engine::RectTransform*>(description->transform());

    const std::array<RewardRow, 3> clear{{{-1, 20}, {0, 1}, {3, 1}}};
    const std::array<RewardRow, 1> video{{{1, 2}}};
    panel->SetRewardItem(clear, RewardTable(video));
    // Shown, not paid: the button pays.
    EXPECT_EQ(game->coin, 100);
    EXPECT_TRUE(On(panel->clearGroup));
    EXPECT_TRUE(On(panel->clearDisplay._dualBubbleObject));
    // The video table is already known here, yet its group stays hidden until SetRewardGroup. The
    // description stands at -140 meanwhile and moves down to -200 when the group appears.
    EXPECT_FALSE(On(panel->rewardGroup));
    EXPECT_EQ(panel->_descriptionTransform->anchoredPosition.y, -140);

    panel->SetRewardGroup(true);
    EXPECT_TRUE(On(panel->rewardGroup));
    EXPECT_TRUE(On(panel->rewardDisplay._singleBubbleObject1));
    EXPECT_EQ(panel->_descriptionTransform->anchoredPosition.y, -200);

    panel->SetDescription("Picture complete!");
    panel->SetDescription("");
    EXPECT_EQ(panel->_descriptionText->text, "Picture complete!");
}

TEST_F(RewardSetterTest, ThePanelAnswersTheBackKeyOnlyOnItsOwnWindow) {
    ui->OpenWindow("complete_reward");
    GameObject* panelObject = GameObject::Create("RewardPanel", canvas, true);
    auto* popup = panelObject->AddComponent<Popup>();
    auto* panel = panelObject->AddComponent<PanelRewardSetter>();
    Settle();
    ui->currentWindow = "quit";  // a popup over it took the window
    // Nothing but currentWindow differs between the two calls to BackButton, so the name is what
    // decides: with another window in front the popup stays open.
    panel->BackButton();
    EXPECT_FALSE(popup->isClosing());
    ui->currentWindow = "complete_reward";
    panel->BackButton();
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(ui->currentWindow, "");
}

}  // namespace
