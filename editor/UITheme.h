#pragma once
// The editor's colours set at its start: the sky behind the grid and the black of its covers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

class UITheme final : public engine::Component {
public:
    engine::Ref<engine::Camera> gridBack;
    engine::Color gridBackColor = engine::Color::FromRGBA8(22, 16, 44);
    std::vector<engine::Ref<engine::Image>> blackImage;
    engine::Color blackColor = engine::Color(0, 0, 0, 0.6f);

    void Awake() override { SetTheme(); }
    void SetTheme();
};
