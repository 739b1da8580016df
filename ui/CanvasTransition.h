#pragma once
// One tab of the main screen: its button or toggle asks the screen's TransitionEX to show this tab.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/TransitionEX.h"

class CanvasTransition final : public engine::Component {
public:
    SceneType myScene = SceneType::Main;
    engine::Ref<TransitionEX> _transitionEX;
    engine::Ref<engine::CanvasGroup> _canvasGroup;  // the tab's canvas group
    int _transitionOrder = 0;                       // the tab's place among the tabs
    bool _fadeOutPrevCanvas = false;
    float duration = 0.3f;
    engine::Color color = engine::Color::White();  // passed along; the slide does not use it

    // Button handler.
    void TransitionCanvas();
    // Toggle handler: only switching on asks for the tab.
    void TransitionCanvas(bool isOn);
};
