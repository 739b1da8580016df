#pragma once
// The number beside a row of the editor's grid, drawn with the editor's figures (right-aligned, up to three).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class RowNumLabel final : public engine::Component {
public:
    static constexpr float figureWidth = 0.26f;  // world units from one figure to the next
    std::array<engine::Ref<engine::SpriteRenderer>, 3> figures;  // ones, tens, hundreds
    int number = 0;

    void SetNumber(int value);
};
