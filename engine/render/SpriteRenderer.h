#pragma once
// A sprite placed in the world by its object's transform: its pivot sits on the object's position, its size
// is the sprite's world size times the object's scale, it turns with the object. The main camera draws every
// enabled one in its scene each frame, lowest sorting order first, equal orders in creation order.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer;

class SpriteRenderer final : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    void OnEnable() override;
    void Draw(Renderer& renderer, const Camera::View& view) const;

private:
    friend class CameraSystem;
    bool listed = false;  // in its camera system's list, which keeps it while disabled
};

}  // namespace engine
