#pragma once
// One month's trophy on the trophy shelf: the month's cup, filled by the share of its days cleared, turning
// slowly from a random angle.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

class ObjectRotate;

class TrophySetter final : public engine::Component {
public:
    std::string trophyName;  // the month's name "yyyyMM"
    float clearPercent = 0;
    engine::Ref<engine::GameObject> trophyObject, rotaterObject;
    engine::Ref<ObjectRotate> rotater;
    engine::Ref<engine::Image> outlineImage, fillImage;
    std::shared_ptr<engine::Sprite> currentSprite;

    void Initialize(const std::string& name, int month, float percent);
    void LoadImage(int month);
    void SetClearPercent(float percent);
    void RefreshFill();
    void SetRandomAngle();

    // The trophy picture of a month 1..12.
    static std::shared_ptr<engine::Sprite> MonthSprite(int month);
};
