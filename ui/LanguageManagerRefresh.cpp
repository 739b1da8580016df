// What a language switch redraws beyond the texts bound by LocalizingText.
#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameMode.h"
#include "meta/EventManager.h"
#include "meta/GoalsSetter.h"
#include "meta/RandomManager.h"
#include "meta/TodayTimeSetter.h"
#include "ui/LanguageManager.h"
#include "ui/LocalizingText.h"
#include "ui/UIManager.h"

namespace {

// Text `first` + i for every entry of the list.
template <class Lookup>
void FillRun(std::vector<std::string>& list, int first, const Lookup& text) {
    for (size_t i = 0; i < list.size(); ++i) list[i] = text(first + static_cast<int>(i));
}

// The fixed entries of a list; the scene gives such a list at least as many entries.
template <class Lookup, size_t N>
void FillFixed(std::vector<std::string>& list, const std::array<int, N>& indexes, const Lookup& text) {
    if (list.size() < N) list.resize(N);
    for (size_t i = 0; i < N; ++i) list[i] = text(indexes[i]);
}

}  // namespace

void LanguageManager::SetLocalizedText(int num) {
    if (engine::Text* title = languageTitleText.Get()) {
        title->language = num == kThai ? m_oThaiFont : languageTitleFont;
        title->text = TextOrEmpty(kLanguageTitle);
    }
    GameMode* gameMode = GameMode::Instance();
    FillGameModeLists(*gameMode);

    gameMode->RefreshLocalizedText();
    RandomManager::Instance()->RefreshLocalizedText();
    if (GoalsSetter* goals = EventManager::Instance()->mainGoalsSetter.Get()) goals->RefreshLocalizedText();
    if (TodayTimeSetter* today = mainTodayTimeSetter.Get()) today->RefreshLocalizedText();
    UIManager::Instance()->RefreshLocalizedText();
}

void LanguageManager::FillGameModeLists(LocalizedTextLists& lists) const {
    const auto text = [this](int index) { return TextOrEmpty(index); };
    // The clear popup's title by game type, and the daily goals' names by goal kind.
    static constexpr std::array<int, 7> clearPopup{196, 196, 196, 197, 198, 199, 199};
    static constexpr std::array<int, 7> goals{184, 205, 206, 207, 208, 209, 193};
    FillRun(lists.localizedText_ClearPopup_HardReward, 200, text);
    FillFixed(lists.localizedText_ClearPopup, clearPopup, text);
    FillFixed(lists.localizedText_Goals, goals, text);
    FillRun(lists.localizedText_TimeUnits, 227, text);
    FillRun(lists.localizedText_GameModeButton, 184, text);
    FillRun(lists.localizedText_JigsawThemes, 210, text);
    FillRun(lists.localizedText_ClearDescription, 203, text);
}

const std::string& LanguageManager::TextOrEmpty(int index) const {
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < gameString.size() ? gameString[static_cast<size_t>(index)] : none;
}

void LanguageManager::RefreshShownTexts() {
    for (LocalizingText* bound : engine::FindObjectsOfType<LocalizingText>())
        if (bound->isActiveAndEnabled() && bound->localizingIndex >= 0) bound->SetLocalizing();
}
