/*
 * Keeps a mode button in step with the events: its theme colours, the jigsaw title, and whether
 * its play part or its cleared part is visible. Until isInitialized is set, enabling starts a
 * routine that waits for the player data and then draws the button; afterwards enabling redraws at
 * once. Both paths go through RefreshItem, which works out one cleared flag from EventManager and
 * hands it to SetPlayButton.
 */
#include "game/GameModeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/UserData.h"
#include "game/GameMode.h"
#include "game/UIGradient.h"
#include "meta/EventManager.h"
#include "meta/RandomManager.h"

namespace {

// A template because the tinted parts are both Text and Image, which are handled alike through
// their color member.
template <class T>
void Tint(T* part, engine::Color color) {
    if (part) part->color = color;
}

}  // namespace

void GameModeButton::OnEnable() {
    if (!isInitialized) {
        // Deactivation stops the routine, so each enabling before the first refresh starts it again.
        StartCoroutine(Co_Initialize());
        return;
    }
    if (isMainButton) SetTheme();
    RefreshItem();
}

engine::Routine GameModeButton::Co_Initialize() {
    // What the button shows comes from the events, which are read with the player data.
    while (!UserData::Instance()->loadComplete) co_await waitDelay;
    if (isMainButton) SetTheme();
    RefreshItem();
    // Set last, so a routine stopped during its wait leaves the flag false and the next enabling
    // starts over.
    isInitialized = true;
}

// The theme is copied into currentTheme, so a later change of button_jigsaw_current reaches this
// button only when SetTheme runs again.
void GameModeButton::SetTheme() {
    const GameThemes& themes = *GameThemes::Instance();
    switch (eventType) {
        case SpecialEventType::ADVENTURE: currentTheme = themes.button_adventure; break;
        case SpecialEventType::JIGSAW_PUZZLE: currentTheme = themes.button_jigsaw_current; break;
        default: currentTheme = themes.button_daily; break;
    }
    if (gradient) {
        gradient->color1 = currentTheme.gradient1;
        gradient->color2 = currentTheme.gradient2;
    }
    Tint(eventRibbon, currentTheme.eventRibbon);
    Tint(titleText, currentTheme.titleText);
    Tint(subTextToday, currentTheme.subText);
    Tint(subTextEvent, currentTheme.subText);
    Tint(playButtonBack, currentTheme.playButtonBack);
    Tint(playText, currentTheme.playButtonText);
    Tint(clearedText, currentTheme.clearedButtonText);
    Tint(clearedMark, currentTheme.clearedButtonText);
}

void GameModeButton::RefreshItem() {
    const EventManager& events = *EventManager::Instance();
    bool cleared = false;
    switch (eventType) {
        case SpecialEventType::ADVENTURE:
            // A stored adventure win counts only while the adventure is the running event;
            // otherwise the play button shows.
            cleared = events.currentEvent == SpecialEventType::ADVENTURE && events.eventInfo_Adventure.cleared;
            break;
        case SpecialEventType::NONE: cleared = events.eventInfo_Daily.cleared; break;
        case SpecialEventType::JIGSAW_PUZZLE: cleared = RefreshJigsawTitle(); break;
        case SpecialEventType::DEBUG_RESET: break;
    }
    SetPlayButton(cleared);
}

// Sets the title as a side effect and returns the cleared state, so RefreshItem gets both from one
// call.
bool GameModeButton::RefreshJigsawTitle() {
    GameMode& gameMode = *GameMode::Instance();
    const EventManager& events = *EventManager::Instance();
    if (events.currentEvent == SpecialEventType::JIGSAW_PUZZLE) {
        SetText(RandomManager::Instance()->currentJigsawTheme_Localized);
        return events.eventInfo_Jigsaw.cleared;
    }
    // No jigsaw event runs: the button shows the event's general title and never a cleared state.
    const auto& titles = gameMode.localizedText_GameModeButton;
    // The jigsaw's general title is entry 1 of the list; a list with fewer than two entries gives
    // an empty title.
    SetText(titles.size() > 1 ? titles[1] : std::string());
    return false;
}

void GameModeButton::SetPlayButton(bool cleared) {
    if (playButton) playButton->SetActive(!cleared);
    if (clearedButton) clearedButton->SetActive(cleared);
}

void GameModeButton::SetText(const std::string& _text) {
    if (titleText) titleText->text = _text;
}

void GameModeButton::RefreshLocalizedText() {
    if (eventType == SpecialEventType::JIGSAW_PUZZLE) RefreshJigsawTitle();
}
