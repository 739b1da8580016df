#pragma once
// The sprite renderers of an expanding effect's variant, so the effect can tint or swap its pictures.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class SpriteManager final : public engine::Component {
public:
    std::vector<engine::SpriteRenderer*> spriteArray;  // renderers of the variant's own object tree
};
