#pragma once
// The game scene's interface state that the board reads: the sizes the screen fit works out for the
// shooter and the shot bubbles, the camera size the guide dots are measured by, and the player's haptics
// switch. The screen fit writes the sizes; the settings popup the switch.
#include "engine/core/Math.h"
#include "foundation/SingletonMono.h"

class UIManager final : public SingletonMono<UIManager> {
public:
    float shooterScale = 1;
    engine::Vector3 shotBubbleScale{1, 1, 1};
    float defaultCameraSize = 10.4f;
    float defaultCameraSizeWidth = 10;
    float defaultCameraSizeHeight = 10;
    float topbarHeight = 5;
    bool soundOn = true;
    bool vibrationOn = true;
};
