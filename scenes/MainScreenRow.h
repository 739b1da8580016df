#pragma once
// A row that closes up around what it shows: its shown children stand side by side, `spacing` apart, the
// group held to the left, the middle or the right of the row. The level marks use it, so a level with only a
// reward shows its one mark where the eye looks, not in a place kept for marks it does not have.
#include "engine/core/Component.h"

namespace scenes {

class MarkRow final : public engine::Component {
public:
    float spacing = 8;
    float alignment = 0.5f;  // 0 holds the group to the left, 0.5 centres it, 1 holds it to the right

    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }
    // Places the shown children now (each by the width of its own rectangle).
    void Arrange();
};

}  // namespace scenes
