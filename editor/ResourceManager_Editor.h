#pragma once
// The editor's pictures and colours, set by the scene: the bubbles by colour, the second-colour halves, the
// base and overlay pictures by kind, the counters' numbers, the empty slot, and the tints of the layers.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

class ResourceManager_Editor final : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    std::array<SpritePtr, 6> ballSprite;
    std::array<SpritePtr, 6> duetBubbleSprite;
    std::vector<SpritePtr> specialBubbleSprite_0;  // by base kind
    std::vector<SpritePtr> specialBubbleSprite_1;  // by overlay kind
    std::array<SpritePtr, 10> counterSprite;       // the counters' numbers 1 to 9 (0 unused)
    std::array<SpritePtr, 10> digitSprite;         // the row labels' figures
    SpritePtr emptyBubbleSprite;  // an empty slot of the grid and of the launch queue
    SpritePtr emptySprite;
    SpritePtr outlineSprite;      // a target cell's outline
    engine::Color defaultColor = engine::Color::White();
    engine::Color hideColor = engine::Color(1, 1, 1, 0);
    engine::Color transparentColor = engine::Color(1, 1, 1, 0.55f);  // curtains and masks over their bubble
    std::array<engine::Color, 6> bubbleColor{};

    static SpritePtr At(const std::vector<SpritePtr>& table, int index) {
        return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)] : nullptr;
    }
};
