// The language list: the game's 18 languages in two columns, each named in its own words and script. A tap
// chooses one; the chosen one stands on a candy plate with a tick, and every text on the screen takes the
// new language at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/LanguageNames.h"
#include "scenes/MainTabScreens.h"
#include "scenes/PopupParts.h"
#include "scenes/TabPainting.h"
#include "scenes/UiTree.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageSetter.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr int kColumns = 2;
constexpr float kRowHeight = 84;
constexpr float kRowGap = 12;
constexpr float kColumnGap = 12;

engine::Toggle* LanguageToggle(GameObject* body, int language, engine::ToggleGroup* group, LanguageNames& names) {
    const int column = language % kColumns;
    const int row = language / kColumns;
    GameObject* object = GameObject::Create("Language_" + std::to_string(language), body, true);
    engine::RectTransform* rect = RectOf(object);
    const float share = 1.f / kColumns;
    rect->anchorMin = {share * static_cast<float>(column), 1};
    rect->anchorMax = {share * static_cast<float>(column + 1), 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {-kColumnGap, kRowHeight};
    rect->anchoredPosition = {column == 0 ? -kColumnGap * 0.5f : kColumnGap * 0.5f, -static_cast<float>(row) * (kRowHeight + kRowGap)};
    popup::Picture(object, TabSpriteNames::row, true)->type = engine::Image::Type::Sliced;

    GameObject* chosen = popup::Stretched("Chosen", object);
    popup::Picture(chosen, TabSpriteNames::rowChosen)->type = engine::Image::Type::Sliced;
    popup::Picture(PlacedChild("Tick", chosen, {1, 0.5f}, {kTickSize, kTickSize}, {-14, 0}), TabSpriteNames::tick);
    chosen->SetActive(false);

    // The name keeps clear of the tick; a long one takes two lines.
    GameObject* label = popup::Stretched("Name", object);
    RectOf(label)->SetOffsetMin({kTickSize + 20, 4});
    RectOf(label)->SetOffsetMax({-kTickSize - 20, -4});
    engine::Text* name = AddLabel(label, 28, engine::TextAlign::MiddleCenter, engine::Color::White(), true);
    name->wrap = true;
    name->lineSpacing = 0.9f;
    names.labels.emplace_back(name, language);

    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->toggleTransition = engine::Toggle::ToggleTransition::None;
    toggle->SetGroup(group);
    engine::Ref<GameObject> plate = chosen;
    toggle->onValueChanged.AddListener([plate](bool isOn) {
        if (GameObject* shown = plate.Get()) shown->SetActive(isOn);
    });
    auto* setter = object->AddComponent<LanguageSetter>();
    setter->languageIndex = language;
    engine::Ref<LanguageSetter> handler = setter;
    toggle->onValueChanged.AddListener([handler](bool isOn) {
        if (LanguageSetter* s = handler.Get()) s->Selected(isOn);
    });
    return toggle;
}

}  // namespace

TabPage BuildLanguageScreen(GameObject* tabArea) {
    // The title is the language switch's own: it writes the title's text and face at every switch.
    TabPage page = BuildTabPage("LanguageTab", tabArea, -1, true);
    LanguageManager* languages = LanguageManager::Instance();
    languages->languageTitleText = page.title;
    auto* group = page.body->AddComponent<engine::ToggleGroup>();
    auto* names = page.root->AddComponent<LanguageNames>();
    languages->toggleArray.clear();
    for (int language = 0; language < LanguageManager::kLanguageCount; ++language)
        languages->toggleArray.emplace_back(LanguageToggle(page.body, language, group, *names));
    return page;
}

}  // namespace scenes
