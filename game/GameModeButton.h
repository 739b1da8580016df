#pragma once
// A mode button of the main screen or of an event screen: the daily challenge, the jigsaw event or the
// adventure. It shows the play button while its event is still to be won and the cleared button once it
// is, and main buttons take their theme's colours. It waits for the player data before it shows anything.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/GameThemes.h"
#include "meta/EventTypes.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIGradient;

class GameModeButton final : public engine::Component {
public:
    // NONE is the daily-challenge button, JIGSAW_PUZZLE the jigsaw button, ADVENTURE the adventure button.
    SpecialEventType eventType = SpecialEventType::NONE;
    bool isMainButton = false;  // takes the theme colours

    // Parts (scene data; absent ones are skipped).
    engine::GameObject* playButton = nullptr;
    engine::GameObject* clearedButton = nullptr;
    engine::Text* titleText = nullptr;
    UIGradient* gradient = nullptr;
    engine::Image* eventRibbon = nullptr;
    engine::Image* playButtonBack = nullptr;
    engine::Text* subTextToday = nullptr;
    engine::Text* subTextEvent = nullptr;
    engine::Text* playText = nullptr;
    engine::Text* clearedText = nullptr;
    engine::Image* clearedMark = nullptr;

    Theme_GameModeButton currentTheme;
    bool isInitialized = false;
    engine::WaitRealSeconds waitDelay{0.5};

    void OnEnable() override;

    void RefreshItem();
    void SetTheme();
    void SetPlayButton(bool cleared);
    void SetText(const std::string& _text);
    // Only the jigsaw button's title changes with the language.
    void RefreshLocalizedText();

private:
    engine::Routine Co_Initialize();
    // The jigsaw button's title for the running event; true when that event is won.
    bool RefreshJigsawTitle();
};
