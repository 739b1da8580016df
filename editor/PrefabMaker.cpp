/*
 * Keeps the two size fields and their inputs in step, and reports the size on the editor's status
 * line when creation is clicked.
 */
#include "editor/PrefabMaker.h"

#include <string>

#include "editor/EditorManager.h"
#include "editor/EditorMessages.h"
#include "editor/NumberInput.h"
#include "editor/RefManager_Editor.h"
#include "engine/ui/InputField.h"
#include "foundation/Format.h"

void PrefabMaker::Start() {
    if (engine::InputField* input = inputFieldGridX.Get()) input->SetTextWithoutNotify(std::to_string(gridX));
    if (engine::InputField* input = inputFieldGridY.Get()) input->SetTextWithoutNotify(std::to_string(gridY));
}

// The minimum of 1 keeps the size positive: typing 0 while the size is 64 leaves 64 and puts it
// back in the box.
void PrefabMaker::SetGridSizeX() { NumberInput::Take(inputFieldGridX.Get(), gridX, 1); }

void PrefabMaker::SetGridSizeY() { NumberInput::Take(inputFieldGridY.Get(), gridY, 1); }

void PrefabMaker::OnClick_CreateGrid() {
    RefManager_Editor* refs = RefManager_Editor::Instance();
    // Without a reference holder or an editor the click is silently ignored.
    if (EditorManager* editor = refs ? refs->editorManager.Get() : nullptr)
        editor->DebugLog(EditorStatus::White(Format(EditorMessages::BlocksMadeWithTheGame, gridX, gridY)));
}
