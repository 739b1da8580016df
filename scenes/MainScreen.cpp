#include "scenes/MainScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "scenes/GameHud.h"
#include "scenes/HudPainting.h"
#include "scenes/LevelMap.h"
#include "scenes/MainScreenBonus.h"
#include "scenes/MainEventsBar.h"
#include "scenes/MainScreenFit.h"
#include "scenes/MainScreenMapFocus.h"
#include "scenes/MainScreenPainting.h"
#include "scenes/MainScreenRow.h"
#include "scenes/MainTabs.h"
#include "scenes/PopupPainting.h"
#include "scenes/PopupParts.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/CoinButtonSetter.h"
#include "ui/LanguageManager.h"
#include "ui/MainButtonManager.h"
#include "ui/PopupList.h"
#include "ui/SaveNotice.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using popup::Caption;
using popup::Picture;

// Text indexes of the string table.
constexpr int kTextComingSoon = 7;
constexpr int kTextProgressNotSaved = 251;
// The marks' captions: "Pixel Art", "Hard", "Very Hard", "Super Hard", "Reward".
constexpr int kMarkTexts[5] = {77, 74, 75, 76, 78};

constexpr float kBoosterSlot = 78;
constexpr float kBoosterStep = 84;
constexpr float kEdge = 20;  // from the screen's sides to what stands on the bars
constexpr Vector2 kPlayButtonSize{375, 120};  // the popups' go button, grown in its own proportions
constexpr float kPlayButtonY = 18;  // over the footer, which the bar stands on

// A bar across the whole width of the screen, against its top or bottom edge.
GameObject* EdgeBar(const char* name, GameObject* parent, bool atTop, float height) {
    GameObject* bar = GameObject::Create(name, parent, true);
    engine::RectTransform* rect = RectOf(bar);
    const float y = atTop ? 1.f : 0.f;
    rect->anchorMin = {0, y};
    rect->anchorMax = {1, y};
    rect->pivot = {0.5f, y};
    rect->sizeDelta = {0, height};
    AddEdgeBarPlate(bar, atTop);
    return bar;
}

void BuildCoinButton(GameObject* topBar, MainScreenObjects& objects) {
    GameObject* button = PlacedChild("CoinButton", topBar, {0, 1}, kCoinPlateSize, {kEdge, -(kMainTopBarHeight - kCoinPlateSize.y) / 2});
    Picture(button, MainSpriteNames::coinPlate);
    Picture(PlacedChild("CoinIcon", button, {0, 0.5f}, {60, 60}, {8, 0}), PopupSpriteNames::coin);
    GameObject* count = PlacedChild("CoinText", button, {0, 0.5f}, {kCoinPlateSize.x - 80, 56}, {70, 1});
    engine::Text* text = AddLabel(count, 34, engine::TextAlign::MiddleCenter, popup::kGoldText, true);
    objects.coinButton = button->AddComponent<CoinButtonSetter>();
    objects.coinButton->coinText = text;
}

// The four booster stocks, held to the right in booster order, each a booster in its dish with its count.
void BuildBoosterCounts(GameObject* topBar, MainScreenObjects& objects) {
    const float y = -(kMainTopBarHeight - kBoosterSlot) / 2;
    for (std::size_t i = 0; i < objects.boosterCounts.size(); ++i) {
        const float x = -kEdge - static_cast<float>(objects.boosterCounts.size() - 1 - i) * kBoosterStep;
        GameObject* slot = PlacedChild("MyItem_" + std::to_string(i), topBar, {1, 1}, {kBoosterSlot, kBoosterSlot}, {x, y});
        Picture(slot, HudSpriteNames::boosterSlot);
        auto* icon = PlacedChild("Icon", slot, {0.5f, 0.5f}, {54, 54})->AddComponent<engine::Image>();
        icon->sprite = popup::BoosterIcon(static_cast<int>(i));
        icon->raycastTarget = false;
        GameObject* badge = PlacedChild("Counter", slot, {0.5f, 0.5f}, {34, 34}, {27, -27});
        Picture(badge, HudSpriteNames::countBadge);
        objects.boosterCounts[i] =
            AddLabel(PlacedChild("Count", badge, {0.5f, 0.5f}, {40, 30}), 19, engine::TextAlign::MiddleCenter, Color::White(), true);
    }
}

// The level map between the bars, clipped to that part of the screen so that no row shows under a bar
// or takes a tap there.
void BuildMapArea(GameObject* canvas, MainScreenObjects& objects) {
    objects.mapArea = popup::Stretched("MapArea", canvas);
    RectOf(objects.mapArea)->SetOffsetMin({0, kMainBottomBarHeight});
    RectOf(objects.mapArea)->SetOffsetMax({0, -(kMainTopBarHeight + kMainEventsBarHeight + kBonusShelfHeight)});
    objects.mapArea->AddComponent<engine::RectMask>();
    objects.levelMap = BuildLevelMap(objects.mapArea);
}

// A mark: its picture and its caption on a tag, shown by the shell when the next level has it.
GameObject* BuildMark(GameObject* row, std::size_t index) {
    GameObject* tag = PlacedChild("Mark_" + std::to_string(index), row, {0, 0.5f}, kTagSize);
    Picture(tag, MainSpriteNames::tag);
    Picture(PlacedChild("Icon", tag, {0, 0.5f}, {40, 40}, {8, 0}), kLevelMarkSprites[index]);
    Caption(PlacedChild("Caption", tag, {0, 0.5f}, {kTagSize.x - 60, kTagSize.y - 8}, {50, 1}), kMarkTexts[index], 21);
    tag->SetActive(false);
    return tag;
}

void BuildPlayArea(GameObject* bottomBar, MainScreenObjects& objects) {
    GameObject* row = GameObject::Create("LevelSummary", bottomBar, true);
    engine::RectTransform* rect = RectOf(row);
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {-2 * kEdge, kTagSize.y};
    rect->anchoredPosition = {0, -12};
    row->AddComponent<MarkRow>();
    for (std::size_t i = 0; i < objects.marks.size(); ++i) objects.marks[i] = BuildMark(row, i);

    GameObject* play = PlacedChild("PlayButton", bottomBar, {0.5f, 0}, kPlayButtonSize, {0, kPlayButtonY});
    Picture(play, PopupSpriteNames::buttonGo, true);
    GameObject* label = PlacedChild("Text", play, {0.5f, 0.5f}, {kPlayButtonSize.x - 40, 84}, {0, 6});
    // The shell writes "Level" and the level's number here, in the player's language.
    objects.playButtonText = AddLabel(label, 50, engine::TextAlign::MiddleCenter, Color::White(), true);
    // The main play button plays the level map's levels: the normal mode, whatever was played before.
    play->AddComponent<CleanButton>()->onClicked.AddListener([] {
        GameMode::Instance()->ChangeMode(GameType::Normal);
        MainButtonManager::Instance()->OnButton_Shortcut();
    });
    objects.playButton = play;

    GameObject* soon = PlacedChild("ComingSoon", bottomBar, {0.5f, 0}, {540, 126}, {0, kPlayButtonY - 3});
    Picture(soon, PopupSpriteNames::banner);
    Caption(PlacedChild("Text", soon, {0.5f, 0.5f}, {480, 96}, {0, 2}), kTextComingSoon, 32, popup::kGoldText)->wrap = true;
    soon->SetActive(false);
    objects.comingSoon = soon;
}

// The notice that this run's progress is not being saved, on a banner just below the top bar, where it is
// read before the first tap; it takes no taps itself, so the map under it still answers.
void BuildSaveNotice(GameObject* canvas) {
    GameObject* plate = PlacedChild("SaveNotice", canvas, {0.5f, 1}, {640, 126}, {0, -kMainTopBarHeight - 8});
    Picture(plate, PopupSpriteNames::banner);
    Caption(PlacedChild("Text", plate, {0.5f, 0.5f}, {580, 96}, {0, 2}), kTextProgressNotSaved, 26, popup::kGoldText)->wrap = true;
    plate->SetActive(false);
    canvas->AddComponent<SaveNotice>()->notice = plate;
}

void HandToShell(const MainScreenObjects& objects, UIManager& ui) {
    ui.myItemCoin = objects.coinButton->coinText;
    for (std::size_t i = 0; i < objects.boosterCounts.size(); ++i) ui.myItemBubble[i] = objects.boosterCounts[i];
    ui.m_oShortcutBtnText = objects.playButtonText;
    ui.mainPlayButton = objects.playButton;
    ui.mainComingSoon = objects.comingSoon;
    for (std::size_t i = 0; i < objects.marks.size(); ++i) ui.levelSummaryButtons[i] = objects.marks[i];

    // Whoever changes the coins refreshes the top bar's coin button.
    if (PopupList* popups = engine::FindObjectOfType<PopupList>(true)) popups->coinButtonSetter = objects.coinButton;
}

}  // namespace

MainScreenObjects BuildMainScreen(engine::GameObject* mainCanvas, UIManager& ui, GameManager& game) {
    RegisterMainSprites();
    RegisterHudSprites();
    MainScreenObjects objects;
    // The home tab holds the map and the play button; the top bar with the coins stays over every tab.
    objects.homeTab = BuildTabArea(mainCanvas);
    // The map first, so the bars lie over its ends.
    BuildMapArea(objects.homeTab, objects);
    // The day's goals and the event buttons belong to the home tab too, under the top bar.
    GameObject* events = BuildMainEventsBar(objects.homeTab, kMainTopBarHeight);
    objects.topBar = EdgeBar("TopBar", mainCanvas, true, kMainTopBarHeight);
    BuildCoinButton(objects.topBar, objects);
    BuildBoosterCounts(objects.topBar, objects);
    objects.bottomBar = EdgeBar("BottomBar", objects.homeTab, false, kMainBottomBarHeight);
    BuildPlayArea(objects.bottomBar, objects);
    GameObject* shelf = BuildBonusShelf(objects.homeTab, kMainTopBarHeight + kMainEventsBarHeight, ui);
    BuildSaveNotice(mainCanvas);
    HandToShell(objects, ui);

    auto* fit = mainCanvas->AddComponent<MainScreenFit>();
    BuildMainTabs(mainCanvas, ui);
    fit->screen = RectOf(mainCanvas);
    fit->mapArea = RectOf(objects.mapArea);
    fit->eventsBar = RectOf(events);
    fit->bonusShelf = RectOf(shelf);
    fit->topBarHeight = kMainTopBarHeight;
    if (GameObject* backdrop = mainCanvas->Find("Backdrop/Background")) fit->backdrop = RectOf(backdrop);
    mainCanvas->AddComponent<MainScreenMapFocus>()->map = objects.levelMap->GetComponent<engine::ScrollRect>();
    return objects;
}

}  // namespace scenes
