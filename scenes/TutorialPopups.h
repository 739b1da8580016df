#pragma once
// The tutorial popups of the game scene: one template per booster ("Prefabs/Tutorial/Tutorial.{name}")
// showing the booster and how it works, and the special-bubble tutorial, whose title, text and picture its
// controller fills for the kind it is opened with. Both come up during a level, where they hold the game
// and close into the level, and from the help screen, where they close back to it. Also the game's
// requests that open them.
#include <array>

class GameManager;
class PopupList;

namespace engine {
class GameObject;
}

namespace scenes {

// The booster tutorials' template names, by booster (ItemType order).
inline constexpr std::array<const char*, 4> kBoosterTutorialNames{"Bomb", "Rainbow", "Lightning", "Laser"};

// Registers the templates (painting their pictures on the first call of the run), gives the register the
// two tutorial openers under the popup canvas when it has none, and the booster templates' names.
void RegisterTutorialPopups(PopupList& popups, engine::GameObject* popupCanvas);

}  // namespace scenes
