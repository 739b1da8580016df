#include "scenes/MainTabs.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/GameType.h"
#include "meta/EventManager.h"
#include "scenes/GameHud.h"
#include "scenes/MainScreenFit.h"
#include "scenes/MainTabScreens.h"
#include "scenes/PopupParts.h"
#include "scenes/TabPages.h"
#include "scenes/TabPainting.h"
#include "scenes/UiTree.h"
#include "ui/CanvasTransition.h"
#include "ui/CleanButton.h"
#include "ui/LocalizingText.h"
#include "ui/MainButtonManager.h"
#include "ui/SelectionSupport.h"
#include "ui/ToggleController.h"
#include "ui/TransitionEX.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kFooterTabs = 5;
// The footer's captions: "Home", "Calendar", "Collection", "Event", "Settings".
constexpr int kTabCaptions[kFooterTabs] = {21, 22, 23, 24, 10};
// Each tab's window name, asked for when it is chosen.
constexpr void (*kTabWindows[kFooterTabs])() = {
    [] { MainButtonManager::Instance()->OnButton_Main(); },
    [] { MainButtonManager::Instance()->OnButton_Calendar(); },
    [] { MainButtonManager::Instance()->OnButton_Collection(); },
    // The event tab is the jigsaw's or the adventure's screen, as the running event is.
    [] {
        MainButtonManager& buttons = *MainButtonManager::Instance();
        if (EventManager::Instance()->currentEvent == SpecialEventType::ADVENTURE) buttons.OnButton_Adventure();
        else buttons.OnButton_Jigsaw();
    },
    [] { MainButtonManager::Instance()->OnButton_Settings(); }};
constexpr Color kCaptionDim = Color::FromRGBA8(215, 195, 240);

// The screen above the footer. The slide moves screens a whole width aside: what lies outside is not drawn.
GameObject* TabArea(GameObject* mainCanvas) { return mainCanvas->Find("Tabs"); }

CanvasTransition* AddTransition(GameObject* object, TransitionEX* transition, const TabPage& page, SceneType scene) {
    auto* tab = object->AddComponent<CanvasTransition>();
    tab->myScene = scene;
    tab->_transitionEX = transition;
    tab->_canvasGroup = page.group;
    tab->_transitionOrder = static_cast<int>(scene);
    return tab;
}

// A caption stays inside its tab's plate in every language: a long translation is set smaller.
constexpr float kTabCaptionWidth = kTabSelectedSize.x;
void FitCaption(engine::Text& caption) {
    caption.resizeTextForBestFit = true;
    caption.resizeTextMinSize = 12;
}

// One tab of the footer: its icon and caption, dimmed, and over them the raised plate of the chosen tab with
// the icon and a gold caption, which the tab bar shows for the chosen one only.
engine::Toggle* FooterTab(GameObject* row, int index, engine::ToggleGroup* group, GameObject*& highlight) {
    GameObject* tab = GameObject::Create("Tab_" + std::to_string(index), row, true);
    auto* rect = RectOf(tab);
    rect->anchorMin = {static_cast<float>(index) / kFooterTabs, 0};
    rect->anchorMax = {static_cast<float>(index + 1) / kFooterTabs, 1};
    rect->sizeDelta = {0, 0};
    // The whole tab takes the tap.
    auto* hit = tab->AddComponent<engine::Image>();
    hit->color = Color(1, 1, 1, 0);

    const std::string_view icon = TabSpriteNames::tabIcon[static_cast<std::size_t>(index)];
    GameObject* idle = popup::Stretched("Idle", tab);
    popup::Picture(PlacedChild("Icon", idle, {0.5f, 0.5f}, {54, 54}, {0, 14}), icon)->color = Color(1, 1, 1, 0.75f);
    engine::Text* dim = popup::Caption(PlacedChild("Caption", idle, {0.5f, 0.5f}, {kTabCaptionWidth, 30}, {0, -34}), kTabCaptions[index], 20, kCaptionDim);
    dim->bold = false;
    FitCaption(*dim);

    highlight = PlacedChild("Selected", tab, {0.5f, 0.5f}, kTabSelectedSize, {0, 12});
    RectOf(highlight)->anchorMin = {0, 0.5f};
    RectOf(highlight)->anchorMax = {1, 0.5f};
    RectOf(highlight)->sizeDelta = {-4, kTabSelectedSize.y};
    popup::Picture(highlight, TabSpriteNames::tabSelected)->type = engine::Image::Type::Sliced;
    popup::Picture(PlacedChild("Icon", highlight, {0.5f, 0.5f}, {kTabIconSize, kTabIconSize}, {0, 12}), icon);
    FitCaption(*popup::Caption(PlacedChild("Caption", highlight, {0.5f, 0.5f}, {kTabCaptionWidth, 30}, {0, -36}), kTabCaptions[index],
                               21, popup::kGoldText));
    highlight->SetActive(false);

    auto* toggle = tab->AddComponent<engine::Toggle>();
    toggle->toggleTransition = engine::Toggle::ToggleTransition::None;
    toggle->SetGroup(group);
    // The chosen tab shows its raised plate alone.
    engine::Ref<GameObject> idleRef = idle;
    toggle->onValueChanged.AddListener([idleRef](bool isOn) {
        if (GameObject* shown = idleRef.Get()) shown->SetActive(!isOn);
    });
    tab->AddComponent<SelectionSupport>()->selectionIndex = index;
    return toggle;
}

void BuildFooter(GameObject* mainCanvas, MainTabsObjects& objects, MainScreenFit* fit) {
    GameObject* footer = GameObject::Create("Footer", mainCanvas, true);
    auto* rect = RectOf(footer);
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, kFooterHeight};
    AddEdgeBarPlate(footer, false);
    // Put together hidden: the tab bar wakes with its toggles and highlights in place.
    footer->SetActive(false);
    auto* group = footer->AddComponent<engine::ToggleGroup>();

    GameObject* row = popup::Stretched("Row", footer);
    fit->capped.emplace_back(RectOf(row));
    auto* bar = footer->AddComponent<ToggleController>();
    for (int i = 0; i < kFooterTabs; ++i) {
        GameObject* highlight = nullptr;
        engine::Toggle* toggle = FooterTab(row, i, group, highlight);
        objects.footerToggles[static_cast<std::size_t>(i)] = toggle;
        bar->_togglesArray.emplace_back(toggle);
        bar->_tabsArray.emplace_back(highlight);
    }
    // The home tab is chosen from the start: the tab bar wakes only with the main screen, and its own
    // switching-on of the home tab then changes nothing and asks for no window name.
    objects.footerToggles[0]->SetIsOn(true);
    footer->SetActive(true);
    objects.footer = footer;
}

// Every footer tab slides its screen in and asks for its window name.
void BindFooter(const MainTabsObjects& objects, const std::array<TabPage, 7>& pages) {
    for (int i = 0; i < kFooterTabs; ++i) {
        engine::Toggle* toggle = objects.footerToggles[static_cast<std::size_t>(i)];
        engine::Ref<CanvasTransition> tab =
            AddTransition(toggle->gameObject(), objects.transition, pages[static_cast<std::size_t>(i)], static_cast<SceneType>(i));
        const auto window = kTabWindows[i];
        toggle->onValueChanged.AddListener([tab, window](bool isOn) {
            if (!isOn) return;
            // The window name first: a screen that opens a first visit's tutorial as it shows takes over from it.
            window();
            if (CanvasTransition* t = tab.Get()) t->TransitionCanvas(isOn);
        });
    }
}

// A button that slides `page` in and asks for its window name.
void ButtonTo(CleanButton* button, TransitionEX* transition, const TabPage& page, SceneType scene, void (MainButtonManager::*window)()) {
    engine::Ref<CanvasTransition> tab = AddTransition(button->gameObject(), transition, page, scene);
    button->onClicked.AddListener([tab, window] {
        if (CanvasTransition* t = tab.Get()) t->TransitionCanvas();
        (MainButtonManager::Instance()->*window)();
    });
}

}  // namespace

GameObject* BuildTabArea(GameObject* mainCanvas) {
    GameObject* area = popup::Stretched("Tabs", mainCanvas);
    RectOf(area)->SetOffsetMin({0, kFooterHeight});
    area->AddComponent<engine::RectMask>();
    auto* transition = area->AddComponent<TransitionEX>();
    GameObject* home = popup::Stretched("MainTab", area);
    transition->currentCanvas = home->AddComponent<engine::CanvasGroup>();
    transition->transitionOrder = static_cast<int>(SceneType::Main);
    return home;
}

MainTabsObjects BuildMainTabs(GameObject* mainCanvas, UIManager& ui) {
    RegisterTabSprites();
    MainTabsObjects objects;
    GameObject* area = TabArea(mainCanvas);
    objects.tabArea = area;
    objects.transition = area->GetComponent<TransitionEX>();
    auto* fit = mainCanvas->GetComponent<MainScreenFit>();
    if (!fit) fit = mainCanvas->AddComponent<MainScreenFit>();

    std::array<TabPage, 7> pages{};
    GameObject* home = area->Find("MainTab");
    pages[0].root = home;
    pages[0].group = home->GetComponent<engine::CanvasGroup>();
    const TabScreens screens = BuildTabScreens(area, ui);
    pages[1] = screens.dailyChallenge;
    pages[2] = screens.collections;
    pages[3] = screens.event;
    pages[4] = screens.settings.page;
    pages[5] = screens.language;
    pages[6] = screens.help;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        objects.pages[i] = pages[i].root;
        if (i > 0) fit->capped.emplace_back(RectOf(pages[i].column));
    }

    BuildFooter(mainCanvas, objects, fit);
    BindFooter(objects, pages);
    // The daily challenge's play button leads to the calendar tab once the day is won.
    if (EventManager* events = engine::FindObjectOfType<EventManager>(true))
        events->footerToggle = objects.footer->GetComponent<ToggleController>();
    engine::Toggle* homeToggle = objects.footerToggles[0];
    ui.mainTabToggle = homeToggle;

    // The settings lead on to the language list and the help; both lead back to the settings.
    ButtonTo(screens.settings.languageButton, objects.transition, pages[5], SceneType::Language,
             &MainButtonManager::OnButton_Settings_Language);
    ButtonTo(screens.settings.helpButton, objects.transition, pages[6], SceneType::Help, &MainButtonManager::OnButton_Settings_Help);
    ButtonTo(pages[5].back, objects.transition, pages[4], SceneType::Settings, &MainButtonManager::OnButton_Settings);
    ButtonTo(pages[6].back, objects.transition, pages[4], SceneType::Settings, &MainButtonManager::OnButton_Settings);
    ui.backButton_language = pages[5].back;
    ui.backButton_help = pages[6].back;

    // The other screens lead back home, as the back key does there.
    engine::Ref<engine::Toggle> homeRef = homeToggle;
    for (std::size_t i : {1u, 2u, 3u, 4u}) {
        pages[i].back->onClicked.AddListener([homeRef] {
            if (engine::Toggle* t = homeRef.Get()) t->SetIsOn(true);
        });
    }
    ui.backButton_settings = pages[4].back;
    // The event tab holds the running special event's screen, the jigsaw's or the adventure's.
    ui.backButton_jigsaw = pages[3].back;
    ui.backButton_adventure = pages[3].back;
    return objects;
}

}  // namespace scenes
