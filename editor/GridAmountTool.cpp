#include "editor/GridAmountTool.h"

#include <string>

#include "editor/CellMaker_Editor.h"
#include "editor/RefManager_Editor.h"
#include "engine/ui/InputField.h"
#include "foundation/CsvValue.h"

namespace {

CellMaker_Editor* Maker() {
    RefManager_Editor* refs = RefManager_Editor::Instance();
    return refs ? refs->cellMaker_Editor.Get() : nullptr;
}

}  // namespace

void GridAmountTool::SetValue() {
    engine::InputField* input = inputField.Get();
    if (!input) return;
    int value = 0;
    if (CsvValue::TryParseInt(input->text(), value)) currentValue = value;
    else input->SetTextWithoutNotify(std::to_string(currentValue));
}

void MoveTool::OnClick_Move(int direction) {
    if (CellMaker_Editor* maker = Maker()) maker->MoveGrid(direction, currentValue);
}

void InsertDeleteTool::OnClick_Insert(int direction) {
    if (CellMaker_Editor* maker = Maker()) maker->AddGrid(direction, currentValue);
}

void InsertDeleteTool::OnClick_Delete(int direction) {
    if (CellMaker_Editor* maker = Maker()) maker->DeleteGrid(direction, currentValue);
}
