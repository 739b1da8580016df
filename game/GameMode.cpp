#include "game/GameMode.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Debug.h"
#include "game/GameThemes.h"
#include "ui/UIManager.h"

namespace {

// The clear popup's theme for each game type: the daily challenge shares the calendar's, the collections
// replay in the normal look.
const Theme_ClearPopup& ClearPopupTheme(const GameThemes& themes, GameType type) {
    switch (type) {
        case GameType::Calendar:
        case GameType::Daily: return themes.clearPopup_daily;
        case GameType::Secret: return themes.clearPopup_secret;
        case GameType::Jigsaw: return themes.clearPopup_jigsaw;
        case GameType::Adventure: return themes.clearPopup_adventure;
        case GameType::Normal:
        case GameType::Collections: break;
    }
    return themes.clearPopup_normal;
}

}  // namespace

void GameMode::Start() {
    for (engine::Transform* parent : deactiveChilds) {
        if (!parent) continue;
        for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    }
    currentScene = SceneType::Main;
    ChangeMode(GameType::Normal);
}

void GameMode::ChangeMode(GameType newType) {
    currentType = newType;
    GameThemes& themes = *GameThemes::Instance();
    // The theme is copied, so a later edit of a per-type theme shows only after the next
    // ChangeMode.
    themes.clearPopup_current = ClearPopupTheme(themes, newType);
    RefreshLocalizedText();
}

void GameMode::ChangeMode(int newType) {
    // 6 passes and becomes Adventure; 7 is logged and leaves type, theme and title as they were.
    if (!IsGameType(newType)) {
        Debug::LogWarning("No game type {0}", newType);
        return;
    }
    ChangeMode(static_cast<GameType>(newType));
}

void GameMode::ChangeScene(SceneType newType) { currentScene = newType; }

void GameMode::OpenWindow_PerGameType() { UIManager::Instance()->OpenWindow(HomeWindow(currentType)); }

void GameMode::RefreshLocalizedText() {
    // The lists are filled when the language is set; before that the title stays empty.
    const auto index = static_cast<std::size_t>(currentType);
    // With three titles loaded, Daily (3) is past the end and gets an empty title.
    currentText_ClearPopup = index < localizedText_ClearPopup.size() ? localizedText_ClearPopup[index] : std::string();
}
