/*
 * Button clicks become grid edits here: each handler passes its direction and the current amount
 * to the cell maker, which is looked up anew on every click.
 */
#include "editor/GridAmountTool.h"

#include "editor/CellMaker_Editor.h"
#include "editor/NumberInput.h"
#include "editor/RefManager_Editor.h"
#include "engine/ui/InputField.h"

namespace {

// Null when the reference holder or its cell maker is missing; the click handlers then do nothing.
CellMaker_Editor* Maker() {
    RefManager_Editor* refs = RefManager_Editor::Instance();
    return refs ? refs->cellMaker_Editor.Get() : nullptr;
}

}  // namespace

void GridAmountTool::SetValue() { NumberInput::Take(inputField.Get(), currentValue); }

void MoveTool::OnClick_Move(int direction) {
    if (CellMaker_Editor* maker = Maker()) maker->MoveGrid(direction, currentValue);
}

void InsertDeleteTool::OnClick_Insert(int direction) {
    if (CellMaker_Editor* maker = Maker()) maker->AddGrid(direction, currentValue);
}

void InsertDeleteTool::OnClick_Delete(int direction) {
    if (CellMaker_Editor* maker = Maker()) maker->DeleteGrid(direction, currentValue);
}
