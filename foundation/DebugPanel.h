#pragma once
// The developer panel: a rectangle that slides in from the left edge of the screen and out again, bound
// to developer buttons in the scene. The items listed in hideItemsInBuild are developer-only and are
// hidden as soon as the panel is created.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class DebugPanel final : public engine::Component {
public:
    bool hideOnAwake = true;
    engine::Vector2 showPosition{0, 100};
    engine::Vector2 hidePosition{-720, 100};
    std::vector<engine::Ref<engine::GameObject>> hideItemsInBuild;
    engine::RectTransform* debugPanel = nullptr;  // its own rectangle
    bool isShown = false;

    void Awake() override;
    void Panel_Show();
    void Panel_Hide();
    void Panel_Toggle();

private:
    void Place(engine::Vector2 position);
};
