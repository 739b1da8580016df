#pragma once
// A flip-book: the renderer shows one picture after another at a steady rate (game time), round and round.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class Animation_seq final : public engine::Component {
public:
    float fps = 24;
    std::vector<std::shared_ptr<engine::Sprite>> frames;  // each a whole picture
    int frameIndex = 0;
    engine::Ref<engine::SpriteRenderer> rendererMy;  // found on the same object when not set

    void Start() override;
    void Update() override;

private:
    void Show();

    float sinceFlip = 0;
};
