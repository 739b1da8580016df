#pragma once
// A side panel that slides in with a popup and out again when the popup goes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

class PopupSlider final : public engine::Component {
public:
    float destroyTime = 0.5f;  // seconds of real time from the close to the panel going
    engine::Ref<engine::Animator> _animator;

    void Hide();
    void Close();

private:
    void StartClose(bool destroy);
    engine::Routine Co_Close(bool destroy);
};
