/*
 * Builds three buttons from one table and leaves the parts that change at run time in the shell's
 * fields. BuildBonusButtons registers the sprites, runs Button for each table row, then hands the
 * returned labels and badges to UIManager by position and adds the gauge to the third face.
 * Nothing here refreshes those parts afterwards; a tap goes straight to the row's
 * MainButtonManager method.
 */
#include "scenes/MainScreenBonus.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BonusPainting.h"
#include "scenes/MainScreenPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kEdge = 14;       // from the screen's left side
constexpr float kFirstTop = 14;   // below the map's top edge
constexpr float kStep = 150;      // from one button's top to the next
constexpr Vector2 kTagSizeSmall{124, 34};

struct BonusButton {
    const char* name;
    std::string_view picture;
    void (MainButtonManager::*open)();
};

// The order matters: BuildBonusButtons takes rows 0, 1 and 2 as daily bonus, lucky spin and free
// coins, and the row number is also the index into bonusCanGetArray. Reordering the rows here
// alone would put the countdowns under the wrong buttons.
constexpr std::array<BonusButton, 3> kButtons{{
    {"DailyBonusButton", BonusSpriteNames::buttonDaily, &MainButtonManager::OnButton_DailyBonus},
    {"LuckySpinButton", BonusSpriteNames::buttonSpin, &MainButtonManager::OnButton_LuckySpin},
    {"FreeCoinButton", BonusSpriteNames::buttonCoins, &MainButtonManager::OnButton_FreeCoin},
}};

struct Built {
    engine::Text* label;
    GameObject* badge;
    // The face with the picture, not the root that carries the CleanButton; the gauge becomes its
    // child.
    GameObject* button;
};

Built Button(GameObject* mapArea, std::size_t index) {
    const BonusButton& kind = kButtons[index];
    const float top = kFirstTop + kStep * static_cast<float>(index);
    // The face hangs from the root's top and the tag stands on its bottom, so taking 6 off their
    // summed heights makes them overlap by 6. The tops fall at 14, 164 and 314.
    GameObject* root = PlacedChild(kind.name, mapArea, {0, 1}, {kTagSizeSmall.x, kBonusButtonSize + kTagSizeSmall.y - 6}, {kEdge, -top});
    GameObject* face = PlacedChild("Face", root, {0.5f, 1}, {kBonusButtonSize, kBonusButtonSize});
    popup::Picture(face, kind.picture, true);
    GameObject* tag = PlacedChild("Tag", root, {0.5f, 0}, kTagSizeSmall);
    popup::Picture(tag, MainSpriteNames::tag, true);
    engine::Text* label =
        AddLabel(PlacedChild("Time", tag, {0.5f, 0.5f}, {kTagSizeSmall.x - 12, kTagSizeSmall.y - 4}, {0, 1}), 21, engine::TextAlign::MiddleCenter,
                 popup::kGoldText, true);
    GameObject* badge = PlacedChild("Badge", root, {0.5f, 1}, {kBadgeSize, kBadgeSize}, {kBonusButtonSize * 0.36f, 4});
    popup::Picture(badge, BonusSpriteNames::badge);
    badge->SetActive(false);
    // The whole button takes the tap, tag included.
    auto* button = root->AddComponent<CleanButton>();
    // The listener keeps its own copy of the member pointer, and looks the manager up at each tap
    // rather than while the screen is built.
    const auto open = kind.open;
    button->onClicked.AddListener([open] { (MainButtonManager::Instance()->*open)(); });
    return {label, badge, face};
}

// Today's free-coin videos: a gauge across the bottom of the button's face with the count on it.
void FreeCoinGauge(GameObject* face, UIManager& ui) {
    GameObject* gauge = PlacedChild("Gauge", face, {0.5f, 0}, kBonusGaugeSize, {0, 9});
    popup::Picture(gauge, BonusSpriteNames::gaugeBack);
    GameObject* fill = popup::Stretched("Fill", gauge);
    engine::Image* image = popup::Picture(fill, BonusSpriteNames::gaugeFill);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = engine::FillOriginLeft;
    // Empty until the shell writes a share; 0.5 would show the left half.
    image->fillAmount = 0;
    ui.freeCoinGauge = image;
    ui.freeCoinCountLabel =
        AddLabel(PlacedChild("Count", gauge, {0.5f, 0.5f}, {kBonusGaugeSize.x, kBonusGaugeSize.y + 6}, {0, 1}), 15,
                 engine::TextAlign::MiddleCenter, engine::Color::White(), true);
}

}  // namespace

void BuildBonusButtons(GameObject* mapArea, UIManager& ui) {
    RegisterBonusSprites();
    RegisterMainSprites();
    std::array<Built, 3> built{};
    for (std::size_t i = 0; i < kButtons.size(); ++i) built[i] = Button(mapArea, i);
    ui.dailyBonusTimeCountLabel = built[0].label;
    ui.luckySpinTimeCountLabel = built[1].label;
    ui.freeCoinTimeCountLabel = built[2].label;
    for (std::size_t i = 0; i < built.size(); ++i) ui.bonusCanGetArray[i] = built[i].badge;
    FreeCoinGauge(built[2].button, ui);
}

}  // namespace scenes
