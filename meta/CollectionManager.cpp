/*
 * Keeps two views of each collection together: the id list in the player data and a tab of tiles
 * named after the ids. Adding builds a tile, appends the id and saves the list; removing a
 * bookmark takes the id out first and destroys a tile only if the id was there. Start-up goes
 * through the same Add with firstLoad, which builds tiles and leaves the lists alone.
 */
#include "meta/CollectionManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "meta/GalleryModule.h"

namespace {

// Returns a reference, so that the push_back in Add changes the player's own list and not a copy.
std::vector<int>& ListOf(UserData& user, CollectionType type) {
    switch (type) {
        case CollectionType::JigsawPuzzle: return user.collection_Jigsaw;
        case CollectionType::Bookmark: return user.collection_Bookmark;
        case CollectionType::PixelArt: break;
    }
    return user.collection_PixelArt;
}

void SaveList(UserData& user, CollectionType type) {
    switch (type) {
        case CollectionType::PixelArt: user.SaveCollection_PixelArt(); break;
        case CollectionType::JigsawPuzzle: user.SaveCollection_Jigsaw(); break;
        case CollectionType::Bookmark: user.SaveCollection_Bookmark(); break;
    }
}

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

void CollectionManager::InstantiateModule(CollectionType type, int id) {
    engine::GameObject* tab = tabParentArray[static_cast<std::size_t>(type)].Get();
    engine::GameObject* tile = engine::Templates::Instantiate(imageModulePrefab, tab);
    // Add goes on to store a new id even when no tile could be made, so a later start-up load can
    // still build it.
    if (!tile) return;
    // Ids loaded in stored order, oldest first, end up newest first: 3, 8, 5 stand in the tab as
    // 5, 8, 3.
    tile->SetAsFirstSibling();
    tile->transform()->localPosition.z = 0;
    tile->transform()->localScale = {1, 1, 1};
    // FindTile recognises a tile by this name alone, so both must build it from kTileName.
    tile->name = Format(kTileName, id);
    if (GalleryModule* module = tile->GetComponent<GalleryModule>()) module->Initialize(type, id);
}

void CollectionManager::Add(CollectionType type, int id, bool firstLoad) {
    UserData& user = *UserData::Instance();
    std::vector<int>& list = ListOf(user, type);
    // On a first load the id already stands in the list, so the test for repeats looks for a tile;
    // testing the list would turn away the stored ids.
    if (firstLoad) {
        // A stored id gets its tile once; a damaged list's repeats and non-ids get none.
        if (id > 0 && !FindTile(type, id)) InstantiateModule(type, id);
        return;
    }
    if (id <= 0 || Holds(list, id)) return;
    InstantiateModule(type, id);
    list.push_back(id);
    SaveList(user, type);
}

void CollectionManager::AddCollectionModule_PixelArt(int level, bool firstLoad) { Add(CollectionType::PixelArt, level, firstLoad); }
void CollectionManager::AddCollectionModule_Jigsaw(int galleryIndex, bool firstLoad) {
    Add(CollectionType::JigsawPuzzle, galleryIndex, firstLoad);
}
void CollectionManager::AddCollectionModule_Bookmark(int level, bool firstLoad) { Add(CollectionType::Bookmark, level, firstLoad); }

bool CollectionManager::DropBookmark(int level) {
    UserData& user = *UserData::Instance();
    std::vector<int>& list = user.collection_Bookmark;
    if (level <= 0 || !Holds(list, level)) return false;
    Debug::Log("{0}", level);
    // Holds has just found the level, so find cannot return end(), which erase must not be given.
    list.erase(std::find(list.begin(), list.end(), level));
    user.SaveCollection_Bookmark();
    return true;
}

void CollectionManager::RemoveCollectionModule_Bookmark(int level) {
    if (!DropBookmark(level)) return;
    if (engine::GameObject* tile = FindTile(CollectionType::Bookmark, level)) engine::GameObject::Destroy(tile);
}

void CollectionManager::RemoveCollectionModule_Bookmark(GalleryModule& tile) {
    // The tile in hand is destroyed directly, without a search by name, and stays if its level was
    // not bookmarked.
    if (DropBookmark(tile.snapshotInfo.level)) engine::GameObject::Destroy(tile.gameObject());
}

bool CollectionManager::IsBookmarked(int level) const { return Holds(UserData::Instance()->collection_Bookmark, level); }

void CollectionManager::ChangeType(int type) {
    if (type >= 0 && type < kCollectionTypeCount) currentType = static_cast<CollectionType>(type);
}

// Passing over a tile that is already due for destruction lets a level be removed and bookmarked
// again while the old tile is still in the tab.
engine::GameObject* CollectionManager::FindTile(CollectionType type, int id) const {
    engine::GameObject* tab = tabParentArray[static_cast<std::size_t>(type)].Get();
    if (!tab) return nullptr;
    const std::string name = Format(kTileName, id);
    for (const auto& child : tab->children())
        if (child && child->name == name && !child->IsDestroyRequested()) return child.get();
    return nullptr;
}
