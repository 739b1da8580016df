#pragma once
// The game scene's mode: the kind of level being played and the main-screen tab, with the texts the
// screens read for them in the player's language. The kind decides where a finished level returns to and
// how the clear popup looks; the buttons that start event levels set it, and the return to the main screen
// turns a daily challenge back into the calendar and a secret level into the normal mode.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/SingletonMono.h"
#include "game/GameType.h"
#include "ui/LocalizedTextLists.h"

namespace engine {
class Transform;
}

class GameMode final : public SingletonMono<GameMode>, public LocalizedTextLists {
public:
    SceneType currentScene = SceneType::Main;
    GameType currentType = GameType::Normal;
    std::string currentText_ClearPopup;  // the clear popup's title for the current type

    std::vector<engine::Transform*> deactiveChilds;  // parents whose children are hidden at the scene start
    engine::Vector2 calendarSlotOffset{0, 0};         // set by the screen fit, read by the calendar grid

    void Start() override;

    void ChangeMode(GameType newType);
    // The same for buttons, which carry the type as its number; a number that is no game type is refused.
    void ChangeMode(int newType);
    void ChangeScene(SceneType newType);
    // The home window of the current type comes up (the close buttons of the result popups).
    void OpenWindow_PerGameType();
    void RefreshLocalizedText();
};
