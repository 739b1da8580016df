#pragma once
// "01.TitleScene": the splash over the stored background, fitted to the screen's ratio, then the game scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TitleManager final : public engine::Component {
public:
    // The background scales for a screen of this ratio (height / width) and taller: a phone.
    static constexpr float kPhoneRatio = 1.7778f;
    static constexpr float kWideRatio = 1.7777778f;  // 16 : 9

    engine::GameObject* splash = nullptr;            // faded out before the game scene comes
    engine::GameObject* backgroundObject = nullptr;  // the background shown
    engine::GameObject* backgroundParent = nullptr;  // a stored background is placed here
    std::vector<engine::RectTransform*> scaleObject;  // scaled with the screen ratio
    engine::Vector2 visibleBgSize{720, 1600};         // the part of the background that must stay visible
    float splashTime = 1.5f;
    float fadeOutTime = 0.5f;
    bool isAsync = true;
    int currentBgIndex = 0;

    // The two scales of the fit for a screen of `width` x `height` pixels.
    struct Fit {
        bool phone = true;
        float background = 1;
        float objects = 1;
    };
    static Fit FitFor(float width, float height);
    // The template of stored background `index`, "Prefabs/Background/Background_Game_007".
    static std::string BackgroundTemplate(int index);

    void Awake() override;
    void Start() override;

private:
    engine::Routine StartRoutine();
    void SetBackground();
    void FitToScreen();
    engine::Routine FadeOutSplash();
};
