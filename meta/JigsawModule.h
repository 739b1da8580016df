#pragma once
// One picture page of the jigsaw screen: a gallery tile whose picture lies under a square grid of cover
// pieces, one per level of the picture. A page is locked until the one before it is uncovered; a page that
// can be played always has an uncovered piece selected (the first, unless the player tapped another).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "meta/GalleryModule.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class JigsawPiece;

class JigsawModule final : public GalleryModule {
public:
    engine::Ref<engine::GameObject> textArea;  // holds the progress; hidden while the page is locked
    engine::Ref<engine::Text> clearText;       // "{0}/{1}": cleared pieces / pieces
    engine::Ref<engine::RectTransform> imageModuleRT;  // the picture area the pieces cover
    engine::Ref<engine::RectTransform> jigsawPlate;    // the pieces' parent
    engine::Ref<engine::GameObject> globalLock;        // the lock cover of a locked page
    engine::Ref<JigsawPiece> selectedPiece;
    int pieceLength = 0, pieceCount = 0, pixelLevelCount = 0;
    bool canPlay = true;
    bool isAllOpen = false;
    int moduleIndex = 0;
    int unclearedIndex = -1;
    engine::Vector2 pieceSize;
    std::vector<engine::Ref<JigsawPiece>> jigsawPiece;
    std::vector<int> levelList, clearList;
    bool piecesInitialized = false;  // the pieces have been made (the tile's own `initialized` is its picture's)

    void InitializePiece(const std::string& piecePrefab, int index, const std::vector<int>& levels, const std::vector<int>& clears,
                         int length, int count, int pixelCount);
    void ReleasePiece();
    void CreatePiece(const std::string& piecePrefab);
    void RefreshClearinfo();
    void CheckAllOpen(bool showClearPopup);
    void SetGlobalLock(bool active);
    void RefreshJigsawState();
    void RefreshUnclearedIndex();
    void SelectPiece(int index);
    void SelectPiece(JigsawPiece* piece);
    int GetUnclearedIndex() const;
    int GetClearCount() const;
    int clearCount() const { return GetClearCount(); }
    void RefreshClearText();
    // The piece of that index, or null.
    JigsawPiece* Piece(int index) const;
};
