#pragma once
// Sets the game's time scale when its object is shown or hidden (a popup that freezes play while it is up
// and lets it run again when it goes).
#include "engine/core/Component.h"

class SetTimeScale final : public engine::Component {
public:
    bool setOnEnable = true;
    float timeScaleOnEnable = 1;
    bool setOnDisable = false;
    float timeScaleOnDisable = 1;

    void OnEnable() override;
    void OnDisable() override;
};
