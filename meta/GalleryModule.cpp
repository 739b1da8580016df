/*
 * Loads one gallery tile's picture and hands the tile to the viewer when it is tapped. LoadImage
 * records what was asked for and calls the content client, whose completion ends in ShowImage or
 * HideImage. Those set the flags by which OnEnable later decides on a retry.
 */
#include "meta/GalleryModule.h"

#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "meta/GalleryManager.h"
#include "services/ServerClient.h"
#include "ui/UIManager.h"

namespace {

bool LevelTile(CollectionType type) { return type != CollectionType::JigsawPuzzle; }

}  // namespace

void GalleryModule::OnEnable() {
    if (!enabledBefore) {
        enabledBefore = true;
        if (startIndex > 0) StartCoroutine(Co_StartLoad());
        return;
    }
    // A picture that failed comes back when the tile is shown again.
    if (initialized && !imageLoaded) LoadImage(collectionType, requestedId, true);
}

engine::Routine GalleryModule::Co_StartLoad() {
    while (!ServerClient::Instance()->isInitialized()) co_await waitDelay;
    Initialize(startType, startIndex);
}

void GalleryModule::Initialize(CollectionType type, int id) { LoadImage(type, id, false); }

// Reads the entry that collectionType selects, so LoadImage must call it before changing the type.
int GalleryModule::HeldId() const { return LevelTile(collectionType) ? snapshotInfo.level : galleryInfo.index; }

void GalleryModule::LoadImage(CollectionType type, int id, bool reload) {
    if (id <= 0) return;
    const CollectionType heldType = collectionType;
    const int held = HeldId();
    collectionType = type;
    // A repeated request for the same type and id costs nothing. A reload must pass, since a
    // failed load can leave that very id on the tile.
    if (!reload && held == id && heldType == type) return;
    if (reload) Debug::Log("Reload Image : {0}_{1}", static_cast<int>(heldType), held);
    requestedId = id;
    engine::Ref<GalleryModule> self = this;
    // The completion can come after the tile is destroyed, hence the Ref instead of a plain this.
    auto done = [self](bool applied) {
        if (GalleryModule* tile = self.Get()) applied ? tile->ShowImage() : tile->HideImage();
    };
    ServerClient& client = *ServerClient::Instance();
    if (LevelTile(type)) client.LoadSnapshot(id, this, done);
    else client.LoadContents(id, this, done);
}

void GalleryModule::ShowImage() {
    if (engine::GameObject* holder = imageModuleObject.Get()) holder->SetActive(true);
    imageLoaded = true;
    initialized = true;
}

void GalleryModule::HideImage() {
    if (engine::GameObject* holder = imageModuleObject.Get()) holder->SetActive(false);
    imageLoaded = false;
    // A failed load counts as initialized too: the flag says that a load ended, imageLoaded
    // whether it succeeded.
    initialized = true;
}

void GalleryModule::OnClick_SelectModule() {
    GalleryManager& viewer = *GalleryManager::Instance();
    // The viewer gets the tile itself, not a copy of its entry, because it shares the sprite and
    // may load into the tile.
    if (LevelTile(collectionType)) viewer.ChangeSnapshot(*this);
    else viewer.ChangeGallery(*this);
    UIManager& ui = *UIManager::Instance();
    ui.currentWindow.clear();
    ui.OpenWindow(GlobalDefine::window_collection_gallery);
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
}
