#pragma once
// Lays its children out in a grid of equal cells, in reading order from its top-left corner: `columns`
// cells a row, each `cellSize` canvas units with `spacing` between them. Hidden children keep their place.
// The layout is made when the component wakes, each time it is shown and whenever the cell size is set,
// not every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GridLayoutGroup final : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int columns = 7;
    UiEvent<Vector2> onLaidOut;  // after each layout, with the size the cells take

    void Awake() override { SetLayout(); }
    void OnEnable() override { SetLayout(); }
    void SetCellSize(Vector2 size);
    void SetLayout();
    // The size the cells take: as many columns as the children fill, as many rows as they need.
    Vector2 preferredSize() const;
};

}  // namespace engine
