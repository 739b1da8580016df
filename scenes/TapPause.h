#pragma once
// Lets no tap through to its object for a moment each time the object is shown, so the second tap of a
// quick double tap on the button that showed it does not land on what it shows (a reward view's OK where the
// collect button was). Real time: it holds while the game stands paused under a popup.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace scenes {

class TapPause final : public engine::Component {
public:
    float seconds = 0.4f;

    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> group;
    float left = 0;
};

}  // namespace scenes
