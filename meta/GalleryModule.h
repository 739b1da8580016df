#pragma once
// A picture tile of the collections, and the base of the jigsaw event's picture pages: a won pixel-art or a
// bookmarked level shows that level's board picture, a completed jigsaw picture its picture from the
// gallery cache. The tile loads its picture through the content client; a tile whose picture failed hides
// it and tries again the next time it is shown. Tapping a tile opens the gallery viewer on it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "meta/CollectionType.h"
#include "meta/GalleryInfo.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class GalleryModule : public engine::Component {
public:
    CollectionType collectionType = CollectionType::JigsawPuzzle;
    bool imageLoaded = false;
    GalleryInfo galleryInfo;    // a jigsaw tile's entry (the content client fills it)
    SnapshotInfo snapshotInfo;  // a level tile's entry (the content client fills it)
    // A tile placed with a fixed picture; startIndex 0: none.
    CollectionType startType = CollectionType::JigsawPuzzle;
    int startIndex = 0;
    engine::Ref<engine::GameObject> imageModuleObject;  // holds the picture; shown only once it loaded
    engine::Ref<engine::Image> m_Image;
    bool initialized = false;  // a load attempt has finished
    engine::WaitRealSeconds waitDelay{0.5};

    void OnEnable() override;

    void Initialize(CollectionType type, int id);
    void LoadImage(CollectionType type, int id, bool reload);
    void ShowImage();
    void HideImage();
    void OnClick_SelectModule();

    // The id the tile shows: the level of a level tile, the picture number of a jigsaw tile.
    int HeldId() const;
    // The id last asked for, also while its picture is still on its way.
    int RequestedId() const { return requestedId; }

private:
    engine::Routine Co_StartLoad();
    bool enabledBefore = false;
    int requestedId = 0;  // the id last asked for, which a failed picture retries
};
