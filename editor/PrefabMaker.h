#pragma once
// The block-template panel: the size, in columns and rows, of the grid blocks the game's board is built
// from. The blocks themselves are made with the game, not in the editor: creating them here makes nothing
// and says so on the status line.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
}

class PrefabMaker final : public engine::Component {
public:
    int gridX = 64;
    int gridY = 2;
    engine::Ref<engine::InputField> inputFieldGridX, inputFieldGridY;

    // The two inputs show the size.
    void Start() override;
    // Each takes its input's whole number from 1 up; anything else puts the size back into the input.
    void SetGridSizeX();
    void SetGridSizeY();
    void OnClick_CreateGrid();
};
