#pragma once
// Fits the main screen to screens wider than the reference portrait (tablets): the level map keeps the
// width its rows are laid out for and stands in the middle (as do the tab screens' rows and the footer's
// tabs), and the backdrop grows until it covers the whole screen, so no edge of it shows. On phones
// narrower than the reference (tall phones) the events bar shrinks to the width, and the map starts under it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace scenes {

class MainScreenFit final : public engine::Component {
public:
    static constexpr float kMapMaxWidth = 720;

    engine::Ref<engine::RectTransform> mapArea;   // stretched across the screen
    // Further rectangles stretched across the screen that keep the reference width at most (the tab
    // screens' columns, the footer's row of tabs).
    std::vector<engine::Ref<engine::RectTransform>> capped;
    engine::Ref<engine::RectTransform> backdrop;  // placed in the middle at its own size
    engine::Ref<engine::RectTransform> screen;    // the canvas it fits to
    engine::Ref<engine::RectTransform> eventsBar;  // under the top bar, at most the reference width
    float topBarHeight = 0;

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace scenes
