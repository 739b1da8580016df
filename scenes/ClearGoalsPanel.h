#pragma once
// The daily goals panel of the level-clear popup: a light card under the level picture with the four goals
// in two rows of two (caption, counter and mark), the lock of the secret level beside the fourth, and in
// the goals' place the secret level, open or won. It fades in once the popup's stars are in and counts the
// goals the won game moved up.
namespace engine {
class GameObject;
}

class ClearPopupSetter;

namespace scenes {

// Builds the panel over `slot` (the popup's place for it, 640 x 150) and hands it to `popup`.
void BuildClearGoalsPanel(engine::GameObject* slot, ClearPopupSetter& popup);

}  // namespace scenes
