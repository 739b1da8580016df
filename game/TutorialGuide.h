#pragma once
// The guide line of the tutorial pictures: drawn like the shooter's, along the direction its first segment
// is turned to (by the picture's animation), but without any landing prediction.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CellManager;

class TutorialGuide final : public engine::Component {
public:
    CellManager* cellManager = nullptr;  // for the interface's camera size the dots are measured by
    int lineReflectWallLayer = 0;
    int cellLayer = 0;
    engine::Vector2 shootAngle{0, 1};
    std::vector<engine::GameObject*> circleDot_0;  // the dots of the first segment
    std::vector<engine::GameObject*> circleDot_1;  // the dots of every later segment
    std::vector<engine::Transform*> guideLineTransform;

    void OnEnable() override;
    void Update() override;
    void DrawGuideLine();

private:
    bool firstEnabled = false;
};
