/*
 * Holds one cover's state and passes taps and wins to its JigsawModule, which decides on selection
 * and on which covers show.
 */
#include "meta/JigsawPiece.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/JigsawModule.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void JigsawPiece::Initialize(JigsawModule& module, int _index, int _level, bool cleared) {
    jigsawModule = &module;
    index = _index;
    level = _level;
    // Written directly rather than through SetClear, which would make the page recount while its
    // grid is half built.
    isClear = cleared;
    UnselectPiece();
}

void JigsawPiece::OnSelected() {
    if (JigsawModule* module = jigsawModule.Get()) module->SelectPiece(this);
}

void JigsawPiece::SetClear() {
    // A repeated win stops here. Otherwise the flag must be set before RefreshClearinfo, which
    // counts it, hides the cover and moves the selection on.
    if (isClear) return;
    isClear = true;
    if (JigsawModule* module = jigsawModule.Get()) module->RefreshClearinfo();
}

void JigsawPiece::ShowPiece() { Show(pieceObject, true); }
void JigsawPiece::HidePiece() { Show(pieceObject, false); }
void JigsawPiece::SelectPiece() { Show(selectedObject, true); }
void JigsawPiece::UnselectPiece() { Show(selectedObject, false); }

void JigsawPiece::SetTheme(const Theme_JigsawPiece& theme) {
    if (engine::Image* back = imageBack.Get()) back->color = theme.backColor;
    if (engine::Image* lock = imageLock.Get()) lock->color = theme.lockColor;
}
