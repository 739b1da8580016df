#pragma once
// The three collections: the pixel-art levels won, the jigsaw pictures completed and the levels
// bookmarked. Each is a stored list of ids in the player data store, appended to and saved at once, and a
// tab of tiles, newest first. An id of 0 or below is never added, nor an id the list already holds.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/SingletonMono.h"
#include "meta/CollectionType.h"

namespace engine {
class GameObject;
}

class GalleryModule;

class CollectionManager final : public SingletonMono<CollectionManager> {
public:
    static constexpr const char* kTileName = "Module.Image.{0}";

    CollectionType currentType = CollectionType::PixelArt;
    bool clearedPixelLevel = false;  // the level last won was a pixel-art level
    std::string imageModulePrefab = "Prefabs/Gallery/Module.Image";
    std::array<engine::Ref<engine::GameObject>, kCollectionTypeCount> tabParentArray;

    // A tile at the front of its tab.
    void InstantiateModule(CollectionType type, int id);
    // firstLoad: the start-up builds the tile of a stored id and stores nothing.
    void AddCollectionModule_PixelArt(int level, bool firstLoad);
    void AddCollectionModule_Jigsaw(int galleryIndex, bool firstLoad);
    void AddCollectionModule_Bookmark(int level, bool firstLoad);
    void RemoveCollectionModule_Bookmark(int level);
    // The bookmark of that tile's level, and the tile itself (the gallery viewer's remove button).
    void RemoveCollectionModule_Bookmark(GalleryModule& tile);
    bool IsBookmarked(int level) const;
    void ChangeType(int type);
    void ChangeType(CollectionType type) { currentType = type; }

    // The tile of that id in a tab, or null.
    engine::GameObject* FindTile(CollectionType type, int id) const;

private:
    void Add(CollectionType type, int id, bool firstLoad);
    // The level leaves the bookmark list (stored at once); false when it was not bookmarked.
    bool DropBookmark(int level);
};
