// The settings screen: the three switches (sound, vibration, notifications), the rows that lead on to the
// language list and the help cards, the links to the support mail, the privacy policy and the maker's other
// games, and the game's version at the foot.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/LanguageNames.h"
#include "scenes/MainTabScreens.h"
#include "scenes/Palette.h"
#include "scenes/PopupParts.h"
#include "scenes/TabPainting.h"
#include "scenes/UiTree.h"
#include "ui/CleanButton.h"
#include "ui/MainButtonManager.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr float kRowHeight = 92;
constexpr float kRowGap = 10;
constexpr float kGroupGap = 24;  // between the switches, the two screens further on, and the links
constexpr float kInset = 16;
constexpr float kLabelX = 88;

// Text indexes.
constexpr int kTextSettings = 10;
constexpr int kTextLanguage = 11;
constexpr int kTextHelp = 12;
constexpr std::array<int, 3> kSwitchTexts{13, 14, 15};  // "Sound", "Vibration", "Notifications"
constexpr int kTextContact = 16;
constexpr int kTextPrivacy = 18;
constexpr int kTextMoreGames = 20;

constexpr std::array<std::string_view, 3> kSwitchIcons{TabSpriteNames::sound, TabSpriteNames::vibration,
                                                       TabSpriteNames::notification};
constexpr std::array<void (MainButtonManager::*)(bool), 3> kSwitchHandlers{
    &MainButtonManager::OnToggle_Settings_Sound, &MainButtonManager::OnToggle_Settings_Vibration,
    &MainButtonManager::OnToggle_Settings_Notification};

// A row's badge and caption, left to right.
GameObject* Row(GameObject* body, const std::string& name, float top, std::string_view icon, int caption) {
    GameObject* row = ListRow(name, body, top, kRowHeight, TabSpriteNames::row);
    popup::Picture(PlacedChild("Icon", row, {0, 0.5f}, {kRowIconSize, kRowIconSize}, {kInset, 0}), icon);
    engine::Text* text = popup::Caption(PlacedChild("Caption", row, {0, 0.5f}, {300, 50}, {kLabelX, 1}), caption, 32);
    text->alignment = engine::TextAlign::MiddleLeft;
    return row;
}

// A switch row: a tap anywhere on it flips the switch, whose lit face fades in over the dark one.
engine::Toggle* SwitchRow(GameObject* body, std::size_t index, float top) {
    GameObject* row = Row(body, "Switch_" + std::to_string(index), top, kSwitchIcons[index], kSwitchTexts[index]);
    GameObject* track = PlacedChild("Switch", row, {1, 0.5f}, kSwitchSize, {-kInset, 0});
    popup::Picture(track, TabSpriteNames::switchOff);
    engine::Image* lit = popup::Picture(popup::Stretched("On", track), TabSpriteNames::switchOn);
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->graphic = lit;
    const auto handler = kSwitchHandlers[index];
    toggle->onValueChanged.AddListener([handler](bool isOn) { (MainButtonManager::Instance()->*handler)(isOn); });
    return toggle;
}

CleanButton* LinkRow(GameObject* body, const std::string& name, float top, std::string_view icon, int caption) {
    return Row(body, name, top, icon, caption)->AddComponent<CleanButton>();
}

void Link(CleanButton* button, void (MainButtonManager::*handler)()) {
    button->onClicked.AddListener([handler] { (MainButtonManager::Instance()->*handler)(); });
}

}  // namespace

SettingsScreen BuildSettingsScreen(GameObject* tabArea, UIManager& ui) {
    SettingsScreen screen;
    screen.page = BuildTabPage("SettingsTab", tabArea, kTextSettings, true);
    GameObject* body = screen.page.body;
    const float step = kRowHeight + kRowGap;
    float top = 0;
    for (std::size_t i = 0; i < ui.settingsToggleArray.size(); ++i, top += step)
        ui.settingsToggleArray[i] = SwitchRow(body, i, top);
    ui.settingsTab = screen.page.root;

    top += kGroupGap;
    screen.languageButton = LinkRow(body, "Language", top, TabSpriteNames::language, kTextLanguage);
    // The language row names the language chosen, in its own words.
    GameObject* chosen = PlacedChild("Chosen", screen.languageButton->gameObject(), {1, 0.5f}, {220, 44}, {-kInset - 4, 1});
    auto* names = screen.page.root->AddComponent<LanguageNames>();
    names->labels.emplace_back(AddLabel(chosen, 28, engine::TextAlign::MiddleRight, popup::kGoldText, true), LanguageNames::kCurrent);
    top += step;
    screen.helpButton = LinkRow(body, "Help", top, TabSpriteNames::help, kTextHelp);
    top += step + kGroupGap;

    Link(LinkRow(body, "Contact", top, TabSpriteNames::contact, kTextContact), &MainButtonManager::OnButton_Settings_Contact);
    top += step;
    Link(LinkRow(body, "Privacy", top, TabSpriteNames::privacy, kTextPrivacy), &MainButtonManager::OnButton_Settings_Privacy);
    top += step;
    Link(LinkRow(body, "MoreGames", top, TabSpriteNames::moreGames, kTextMoreGames), &MainButtonManager::OnButton_Settings_MoreGames);

    // The version, for a player who writes to the support; in the bars' deep violet, over the light sky.
    GameObject* version = PlacedChild("Version", body, {0.5f, 1}, {400, 30}, {0, -(top + kRowHeight + 6)});
    AddLabel(version, 22, engine::TextAlign::MiddleCenter, palette::kPlumDeep, true)->text = "v" + engine::Application::version();
    return screen;
}

}  // namespace scenes
