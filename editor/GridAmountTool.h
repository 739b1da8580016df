#pragma once
// The two small panels that shift the level (MoveTool) and insert or delete columns and rows
// (InsertDeleteTool): an amount input and one button per side. The amount stays the last whole number typed.
#include "editor/EditorGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
}

class GridAmountTool : public engine::Component {
public:
    engine::Ref<engine::InputField> inputField;
    int currentValue = 2;

    // Takes the input's whole number as the amount; anything else puts the amount back into the input.
    void SetValue();
};

class MoveTool final : public GridAmountTool {
public:
    void OnClick_Move(int direction);
};

class InsertDeleteTool final : public GridAmountTool {
public:
    void OnClick_Insert(int direction);
    void OnClick_Delete(int direction);
};
