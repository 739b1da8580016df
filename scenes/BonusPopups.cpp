/*
 * Builds the daily bonus popup and registers the templates of all three bonus popups. Registration
 * turns each name into a path and stores a builder under it, which later runs with the parent the
 * popup is to stand in. The daily builder makes the frame, adds one DailyBonusSetter to its root
 * and passes that to the functions for the day grid, the buttons and the reward view, which fill
 * its fields with the objects they make. Alternatives such as the collect and locked buttons are
 * all built at once, and the setter holds the references needed to switch them.
 */
#include "scenes/BonusPopups.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "scenes/BonusPainting.h"
#include "scenes/BonusPopupParts.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/DailyBonusSetter.h"
#include "ui/DailyItemSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/RewardVideo.h"
#include "ui/UIManager.h"

namespace scenes {

namespace bonus {

namespace {

constexpr int kTextDailyBonus = 0;
constexpr int kTextCollect = 40;
constexpr int kTextComeBack = 79;  // "Come back every day for bigger rewards!"
constexpr int kTextToday = 80;
constexpr int kTextDoubleOffer = 83;

// The grid's three rows end 118 + 3 * 128 + 2 * 10 = 522 below the top, which leaves 248 for the
// countdown and the button.
constexpr float kPanelHeight = 770;
constexpr float kFirstButton = 48;
// Five cells of 100 with gaps of 8 make a row 532 wide.
constexpr int kColumns = 5;
constexpr float kCellGap = 8;
constexpr float kRowGap = 10;
constexpr float kGridTop = 118;  // below the panel's top edge

using popup::Caption;
using popup::Picture;

GameObject* Layer(const std::string& name, GameObject* parent, std::string_view sprite) {
    GameObject* layer = popup::Stretched(name, parent);
    Picture(layer, sprite);
    return layer;
}

// The strip at the top of a plate that holds the day's number or the word for today; all three
// layers share it, so the text keeps its place when the layer changes.
GameObject* Band(GameObject* parent) { return PlacedChild("Band", parent, {0.5f, 1}, {kDayCellSize.x - 12, 34}, {0, -2}); }

// One day's cell: the plate of a day to come with its number, today's gold plate, the prize, and the veil
// with the tick of a day collected.
DailyItemSetter* DayCell(GameObject* grid, int day, Vector2 position) {
    GameObject* cell = PlacedChild("Day_" + std::to_string(day), grid, {0.5f, 1}, kDayCellSize, position);
    auto* setter = cell->AddComponent<DailyItemSetter>();
    // The index counts from zero, as the reward table does, while the number shown is one higher:
    // index 0 reads "1".
    setter->itemIndex = day;
    const std::string number = std::to_string(day + 1);

    GameObject* later = Layer("Default", cell, BonusSpriteNames::dayCell);
    AddLabel(Band(later), 22, engine::TextAlign::MiddleCenter, Color::White(), true)->text = number;
    GameObject* today = Layer("Today", cell, BonusSpriteNames::dayToday);
    Caption(Band(today), kTextToday, 18, Color::FromRGBA8(90, 40, 10));

    const RewardTable rows = GlobalDefine::presentListDailyBonus[static_cast<std::size_t>(day)];
    // Three prizes share the plate's width with room for their counts inside its rim.
    const float icon = rows.size() == 1 ? 50.f : rows.size() == 2 ? 38.f : 25.f;
    // The prize is a child of the cell and not of a plate, so it stays whichever plate is shown.
    // It is built after the two plates and before the collected layer, which puts it in front of
    // them and under the veil.
    Prize(cell, "Prize", rows, {0, -12}, icon, rows.size() == 3 ? 15 : 19, Color::White());

    GameObject* done = Layer("Collected", cell, BonusSpriteNames::dayDone);
    AddLabel(Band(done), 22, engine::TextAlign::MiddleCenter, Color(1, 1, 1, 0.5f), true)->text = number;
    Picture(PlacedChild("Check", done, {0.5f, 0.5f}, {kCheckSize, kCheckSize}, {0, -10}), BonusSpriteNames::check);

    setter->defaultObject = later;
    setter->todayObject = today;
    setter->collectedObject = done;
    return setter;
}

// The fourteen days in rows of five, the last row centred.
void DayGrid(GameObject* panel, DailyBonusSetter& setter) {
    GameObject* grid = popup::Stretched("Days", panel);
    for (int day = 0; day < GlobalDefine::DAILYBONUS_COUNT; ++day) {
        const int row = day / kColumns;
        // The third row has min(5, 14 - 10) = 4 cells, so its x runs from 108 * -1.5 = -162 to
        // 162, where a full row runs from -216 to 216.
        const int inRow = std::min(kColumns, GlobalDefine::DAILYBONUS_COUNT - row * kColumns);
        const float step = kDayCellSize.x + kCellGap;
        const float x = step * (static_cast<float>(day % kColumns) - 0.5f * static_cast<float>(inRow - 1));
        // Offsets go down from the top edge: rows start at -118, -256 and -394.
        const float y = -kGridTop - static_cast<float>(row) * (kDayCellSize.y + kRowGap);
        setter.dailyItemSetters[static_cast<std::size_t>(day)] = DayCell(grid, day, {x, y});
    }
}

// Both buttons occupy the same spot and neither is hidden here; slot 0 is the one that collects
// and slot 1 the locked one, an order the setter relies on.
void CollectButtons(GameObject* panel, DailyBonusSetter& setter) {
    GameObject* collect = popup::ButtonFace("CollectButton", panel, PopupSpriteNames::buttonGo, kFirstButton);
    Caption(PlacedChild("Label", collect, {0.5f, 0.5f}, {270, 60}, {0, 4}), kTextCollect, 36);
    BindTo(collect, &setter, &DailyBonusSetter::OnButton_DailyBonusGet);
    setter.collectButton[0] = collect;
    setter.collectButton[1] = LockedButton(panel, "LockedButton", kFirstButton, kTextLocked);

    // The text sits in a layer of its own, so the setter can hold the whole countdown as one
    // object and its text apart from it.
    GameObject* waiting = popup::Stretched("RemainTime", panel);
    setter.remainTimeText = Line(waiting, "Text", kFirstButton + kPopupButtonSize.y + 22, 44, 30, popup::kGoldText);
    setter.remainTimeObject = waiting;
}

// What the collect paid, with the video that pays the next day twice and the OK back to the days.
void DailyRewardView(GameObject* panel, DailyBonusSetter& setter) {
    const RewardView view = AddRewardView(panel, kPanelHeight);
    for (int day = 0; day < GlobalDefine::DAILYBONUS_COUNT; ++day) {
        const RewardTable rows = GlobalDefine::presentListDailyBonus[static_cast<std::size_t>(day)];
        // All the days' prizes are stacked at the same centre, indexed by day, for the setter to
        // show the one that was paid. Three pictures at 92 span 2 * 105.8 + 92 = 303.6, about the
        // width of the shine behind them.
        setter.rewardItems[static_cast<std::size_t>(day)] =
            Prize(view.root, "Reward_" + std::to_string(day), rows, view.prizeCentre, rows.size() == 1 ? 120.f : 92.f, 40);
    }
    const VideoOffer twice = AddVideoOffer(view, kTextDoubleOffer, RewardVideo::dailyBonusTwice);
    setter.rewardButton[0] = twice.offer;
    setter.rewardButton[1] = twice.paid;

    // The OK button is a child of the reward view, so it comes and goes with it, and takes the
    // lowest place that AddVideoOffer left free.
    GameObject* ok = popup::ButtonFace("OkButton", view.root, PopupSpriteNames::buttonGo, kFirstButton);
    Caption(PlacedChild("Label", ok, {0.5f, 0.5f}, {270, 60}, {0, 4}), kTextOk, 36);
    BindTo(ok, &setter, &DailyBonusSetter::OnButton_DailyBonusOK);
    setter.rewardObject = view.root;
}

}  // namespace

// The order matters: the frame comes first because the video button searches upward for the
// popup's setter, the reward view follows the contents it has to cover, and RaiseFrame comes after
// the view, which would otherwise hide the ribbon and the close button.
GameObject* BuildDailyBonus(GameObject* parent, const std::string& path) {
    RegisterBonusSprites();
    popup::Frame f = popup::PanelFrame(path, parent, kPanelHeight, kTextDailyBonus, -1);
    f.setter->popupType = PopupType::DAILY_BONUS;
    popup::CloseButton(f, [](MiddlePopupSetter& s) { s.OnButton_Main_Close(""); });
    // The line's bottom is 110 below the panel's top, 8 above the first row of days.
    Note(f.root, "Contents", kPanelHeight - 110, 56, kTextComeBack, 26);
    auto* setter = f.root->AddComponent<DailyBonusSetter>();
    DayGrid(f.root, *setter);
    CollectButtons(f.root, *setter);
    DailyRewardView(f.root, *setter);
    RaiseFrame(f.root);
    FitToWidth(f.root, parent);
    return f.root;
}

}  // namespace bonus

namespace {

void Register(const std::string& format, const char* name, engine::GameObject* (*build)(engine::GameObject*, const std::string&)) {
    const std::string path = Format(format, name);
    // The path is captured by value because the builder runs long after this function has
    // returned.
    engine::Templates::Register(path, [path, build](engine::GameObject* parent) {
        engine::GameObject* popup = build(parent, path);
        // Every translated text keeps inside its place in every language.
        if (popup) popup::FitTranslatedTexts(popup);
        return popup;
    });
}

}  // namespace

void RegisterBonusPopups(PopupList& popups) {
    RegisterBonusSprites();
    Register(popups.middle_Main_Format, BonusPopupNames::dailyBonus, bonus::BuildDailyBonus);
    Register(popups.middle_Main_Format, BonusPopupNames::luckySpin, bonus::BuildLuckySpin);
    Register(popups.middle_Main_Format, BonusPopupNames::freeCoin, bonus::BuildFreeCoin);
    // The list gets the same bare names that went into the paths above; if the two differed, a
    // name in the list would lead to no template.
    popups.middle_DailyBonus = BonusPopupNames::dailyBonus;
    popups.middle_LuckySpin = BonusPopupNames::luckySpin;
    popups.middle_FreeCoin = BonusPopupNames::freeCoin;
}

}  // namespace scenes
