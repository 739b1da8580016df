#pragma once
// One cover piece of a jigsaw picture: it stands for one level, and winning that level takes it off the
// picture. Its button selects it as the piece the jigsaw screen's Play plays.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/GameThemes.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class JigsawModule;

class JigsawPiece final : public engine::Component {
public:
    static constexpr const char* kName = "Jigsaw.Piece.{0}.{1}";  // page, piece

    engine::Ref<engine::GameObject> pieceObject;     // the visible cover
    engine::Ref<engine::GameObject> selectedObject;  // the selection mark
    engine::Ref<engine::Image> imageBack, imageLock;
    int index = 0;
    int level = 0;
    bool isClear = false;
    engine::Ref<JigsawModule> jigsawModule;

    void Initialize(JigsawModule& module, int _index, int _level, bool cleared);
    void OnSelected();
    // The piece's level was won: it leaves the picture, and its page looks again at what is left.
    void SetClear();
    void ShowPiece();
    void HidePiece();
    void SelectPiece();
    void UnselectPiece();
    void SetTheme(const Theme_JigsawPiece& theme);
};
