/*
 * Drives the full-screen viewer from a tapped tile to a picture or a playing video. ChangeSnapshot
 * and ChangeGallery either show again what is already set up or restart co_change, whose routine
 * hides the views, fills them and opens the popup. A video goes on through ApplyVideoContents,
 * InitVideo and PrepareComplete to PlayVideo, and a failure on that way ends in FallBackToPicture.
 * The current type, tile and entries outlive a close, because replay, bookmark removal and a
 * repeated tap read them. videoChange marks late video checks as stale.
 */
#include "meta/GalleryManager.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "engine/platform/Files.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/TutorialManager.h"
#include "meta/CollectionManager.h"
#include "meta/DragObject.h"
#include "meta/DragZoom.h"
#include "meta/GalleryModule.h"
#include "services/ServerClient.h"
#include "ui/Popup.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

// The viewer loads no picture of its own: it shares the sprite the tile has drawn, so the tile
// must be filled first.
std::shared_ptr<engine::Sprite> TileSprite(const GalleryModule& tile) {
    const engine::Image* image = tile.m_Image.Get();
    return image ? image->sprite : nullptr;
}

bool LevelType(CollectionType type) { return type != CollectionType::JigsawPuzzle; }

}  // namespace

void GalleryManager::Awake() {
    HideViews();
    Show(failedObject, false);
}

void GalleryManager::Start() { Initialize(); }

void GalleryManager::Initialize() {
    Debug::Log("");
    if (engine::VideoPlayer* player = m_VideoPlayer.Get()) {
        engine::Ref<GalleryManager> self = this;
        // The callbacks hold a Ref and look the viewer up again on each call, since the player may
        // raise them after the viewer is gone.
        player->prepareCompleted = [self](engine::VideoPlayer&) {
            if (GalleryManager* viewer = self.Get()) viewer->PrepareComplete();
        };
        player->errorReceived = [self](engine::VideoPlayer&, const std::string& message) {
            if (GalleryManager* viewer = self.Get()) viewer->VideoErrorRecieved(message);
        };
    }
    // One opaque black pixel, stretched by the video view. The test keeps a second Initialize from
    // building it again.
    if (!blackTexture) {
        engine::PixelImage black(1, 1);
        black.Set(0, 0, {0, 0, 0, 255});
        blackTexture = engine::Sprite::Create(engine::Texture::Create(std::move(black)));
    }
    isInitialized = true;
}

void GalleryManager::HideViews() {
    Show(imageScreenObject, false);
    Show(videoScreenObject, false);
    Show(videoPrepareObject, false);
}

void GalleryManager::ShowViewer() {
    if (PopupOpener* opener = popupOpener.Get()) opener->ActivePopup();
}

void GalleryManager::HideViewer() {
    if (PopupOpener* opener = popupOpener.Get()) opener->DeactivePopup();
}

bool GalleryManager::IsShown() const {
    const PopupOpener* opener = popupOpener.Get();
    const engine::Component* popup = opener ? opener->popupInScene.Get() : nullptr;
    return popup && popup->gameObject()->activeSelf();
}

void GalleryManager::ChangeSnapshot(GalleryModule& tile) {
    if (tile.snapshotInfo.level <= 0) return;
    // The shortcut needs the same tile and type as well as the same level, because the type
    // decides whether the remove button shows and the tile is the one a removal acts on. Closing
    // hides the popup but not the picture view, so the view still counts as shown; after a missing
    // picture it does not, and the file is looked for again.
    if (currentType == tile.collectionType && currentSnapshot.level == tile.snapshotInfo.level && currentModule.Get() == &tile &&
        Shown(imageScreenObject)) {
        ShowViewer();
        return;
    }
    StopCoroutine(co_change);
    co_change = StartCoroutine(Co_ChangeSnapshot(&tile));
}

void GalleryManager::ChangeGallery(GalleryModule& tile) {
    // Here the catalogue index is enough, whichever tile was tapped. The test for an index above 0
    // keeps a tile without an entry from matching the initial currentGallery, whose index is 0 as
    // well. While another change is loading both views are hidden, so this shortcut fails and the
    // full change runs.
    if (currentType == CollectionType::JigsawPuzzle && tile.galleryInfo.index > 0 && currentGallery.index == tile.galleryInfo.index &&
        (Shown(imageScreenObject) || Shown(videoScreenObject))) {
        ShowViewer();
        return;
    }
    // The former change is stopped first, or its routine could wake from its wait and overwrite
    // the newer picture.
    StopCoroutine(co_change);
    co_change = StartCoroutine(Co_ChangeGallery(&tile));
}

engine::Routine GalleryManager::Co_ChangeSnapshot(engine::Ref<GalleryModule> tile) {
    GalleryModule* module = tile.Get();
    if (!module) co_return;
    // A video check still under way carries the older number and is dropped when it ends, so it
    // cannot cover this snapshot.
    ++videoChange;
    StopVideo();
    HideViewer();
    HideViews();
    Show(failedObject, false);
    if (engine::Image* picture = m_imageScreen.Get()) picture->sprite = TileSprite(*module);
    // The file on disk decides whether the picture view shows, not the sprite: a failed load
    // leaves the tile's older sprite, which may belong to another level.
    const bool there = module->snapshotInfo.Exist();
    Show(imageScreenObject, there);
    // A level whose board picture is missing still offers its replay; the line says why no picture shows.
    Show(failedObject, !there);
    currentModule = tile;
    currentType = module->collectionType;
    currentSnapshot = module->snapshotInfo;
    Show(replayButton, true);
    Show(removeBookmark, currentType == CollectionType::Bookmark);
    ShowViewer();
    co_await engine::WaitFrame{};
}

engine::Routine GalleryManager::Co_ChangeGallery(engine::Ref<GalleryModule> tile) {
    if (!tile) co_return;
    GalleryInfo entry = tile->galleryInfo;
    // A tile whose picture is still on its way has no entry yet: the catalogue's entry of the picture it
    // asked for stands in.
    if (entry.index <= 0 && tile->RequestedId() > 0)
        if (std::optional<GalleryInfo> asked = ServerClient::Instance()->CreateGallery(tile->RequestedId())) entry = *asked;
    StopVideo();
    HideViewer();
    HideViews();
    Show(failedObject, false);
    // Both conditions matter: the files can be there while the tile has not drawn them, and a
    // drawn tile can belong to an entry whose video is missing.
    if (!entry.Exist() || !tile->imageLoaded) {
        // A picture the cache lacks, or one the tile has not drawn yet, is loaded into the tile first. The
        // load ends in every case (the content client's own wait for a download is bounded): the viewer
        // waits for that end, when the picture is drawn into the tile or known to be missing, and no longer
        // than its own bound.
        auto ended = std::make_shared<bool>(false);
        ServerClient::Instance()->LoadContents(entry, tile.Get(), [ended, tile](bool applied) {
            *ended = true;
            if (!applied) Debug::LogWarning("Load Image Failed");
            else if (GalleryModule* module = tile.Get()) module->ShowImage();
        });
        // The wait runs on real time and looks every 0.1 seconds, so at most about 650 times in
        // the 65 seconds.
        const double giveUp = engine::Time::realtimeSinceStartup() + kLoadWaitSeconds;
        while (!*ended && engine::Time::realtimeSinceStartup() < giveUp) co_await waitDelay;
        // The tile can be destroyed during the wait; the viewer then stays hidden.
        if (!tile) co_return;
        // The load may have put a fuller entry on the tile; one with index 0 would lose what is
        // known already.
        if (tile->galleryInfo.index > 0) entry = tile->galleryInfo;
    }
    // Must be settled before any call of FallBackToPicture, which can also come much later from a
    // video error. The file is asked for as well because the tile's sprite can be left over from
    // an earlier picture.
    pictureReady = engine::Files::IsFile(entry.fullPathImage) && TileSprite(*tile) != nullptr;
    if (engine::Image* picture = m_imageScreen.Get()) picture->sprite = TileSprite(*tile);
    currentModule = tile;
    currentType = CollectionType::JigsawPuzzle;
    currentGallery = entry;
    if (entry.video && engine::Files::IsFile(entry.fullPathVideo)) {
        // Black replaces the last frame of the video shown before, until PrepareComplete puts in
        // the new texture.
        if (engine::Image* screen = m_VideoScreen.Get()) screen->sprite = blackTexture;
        Show(videoScreenObject, true);
        Show(videoPrepareObject, true);
        engine::Ref<GalleryManager> self = this;
        // The completion keeps this number. If it holds 5 and the viewer is closed, videoChange
        // becomes 6 and the late result is ignored.
        const int change = ++videoChange;
        if (engine::VideoPlayer* player = m_VideoPlayer.Get()) {
            engine::Ref<engine::VideoPlayer> video = player;
            auto point = [video](const std::string& path) {
                if (engine::VideoPlayer* p = video.Get()) {
                    p->source = engine::VideoPlayer::VideoSource::Url;
                    p->url = path;
                }
            };
            ServerClient::Instance()->ApplyVideoContents(entry, point, [self, change](bool applied) {
                GalleryManager* viewer = self.Get();
                // A video checked for a picture the player has since left is not played.
                if (!viewer || change != viewer->videoChange) return;
                if (applied) {
                    Debug::Log("Load Video Success");
                    viewer->InitVideo();
                } else {
                    Debug::LogWarning("Load Video Failed");
                    viewer->FallBackToPicture();
                }
            });
        } else {
            FallBackToPicture();
        }
    } else {
        FallBackToPicture();
    }
    // A jigsaw picture has no level to replay and is no bookmark, so both buttons left from a
    // snapshot go.
    Show(replayButton, false);
    Show(removeBookmark, false);
    ShowViewer();
}

// Needs pictureReady from Co_ChangeGallery. Exactly one of the picture view and the failure line
// is switched on.
void GalleryManager::FallBackToPicture() {
    StopVideo();
    Show(videoScreenObject, false);
    Show(videoPrepareObject, false);
    Show(imageScreenObject, pictureReady);
    Show(failedObject, !pictureReady);
}

// Preparing runs on by itself and ends in one of the callbacks set in Initialize: PrepareComplete
// on success, VideoErrorRecieved on failure.
void GalleryManager::InitVideo() {
    engine::VideoPlayer* player = m_VideoPlayer.Get();
    if (!player || player->isPrepared()) return;
    Debug::Log("Prepare Start");
    player->Prepare();
}

void GalleryManager::PrepareComplete() {
    Debug::Log("");
    engine::VideoPlayer* player = m_VideoPlayer.Get();
    if (!player) return;
    // The texture is wrapped only now because its size is known once the player has prepared;
    // without one the screen stays black.
    if (engine::Image* screen = m_VideoScreen.Get(); screen && player->texture())
        screen->sprite = engine::Sprite::Create(player->texture());
    PlayVideo();
    StartCoroutine(Co_HidePrepare());
}

engine::Routine GalleryManager::Co_HidePrepare() {
    // The sign stays for another 0.1 real seconds while playback starts, even if game time is
    // paused.
    co_await engine::WaitRealSeconds{0.1};
    Show(videoPrepareObject, false);
}

void GalleryManager::VideoErrorRecieved(const std::string& message) {
    Debug::LogWarning("{0}", message);
    FallBackToPicture();
}

void GalleryManager::PlayVideo() {
    Debug::Log("");
    if (engine::VideoPlayer* player = m_VideoPlayer.Get()) player->Play();
}

void GalleryManager::StopVideo() {
    if (engine::VideoPlayer* player = m_VideoPlayer.Get(); player && (player->isPlaying() || player->isPrepared())) {
        Debug::Log("");
        player->Stop();
    }
}

// A missing zoom or drag component counts as idle, so the buttons still work without it.
bool GalleryManager::Busy() const {
    const DragZoom* zoom = dragZoom.Get();
    const DragObject* drag = dragObject.Get();
    return (zoom && zoom->isScaling) || (drag && drag->isDragging);
}

// Leaves the current type, tile and entries as they are: OnClick_Replay and RemoveBookmark use
// them after this call.
void GalleryManager::CloseViewer() {
    ++videoChange;
    // A picture still loading is not waited for any more: a closed viewer never opens again by itself.
    StopCoroutine(co_change);
    StopVideo();
    HideViewer();
}

void GalleryManager::OnClick_PopupClose() {
    if (Busy()) return;
    UIManager& ui = *UIManager::Instance();
    ui.currentWindow.clear();
    ui.OpenWindow(GlobalDefine::window_collection);
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
    CloseViewer();
}

void GalleryManager::OnClick_Replay() {
    if (Busy()) return;
    CloseViewer();
    // The viewer closes in any case; only a snapshot with a level above 0 goes on to a game, in
    // the Collections mode set just before.
    if (!LevelType(currentType) || currentSnapshot.level <= 0) return;
    GameMode::Instance()->ChangeMode(GameType::Collections);
    TutorialManager::Instance()->PlayGame(currentSnapshot.level);
}

void GalleryManager::OnClick_RemoveBookmark() {
    if (Busy()) return;
    RemoveBookmark();
}

void GalleryManager::RemoveBookmark() {
    if (currentType != CollectionType::Bookmark) return;
    CloseViewer();
    // The viewer is gone: the window is the collection's again.
    UIManager& ui = *UIManager::Instance();
    ui.currentWindow.clear();
    ui.OpenWindow(GlobalDefine::window_collection);
    // The tile may have gone while the viewer was open; the viewer's own state is cleared either
    // way.
    if (GalleryModule* tile = currentModule.Get()) CollectionManager::Instance()->RemoveCollectionModule_Bookmark(*tile);
    currentModule = nullptr;
    // Level 0 matches no tile that ChangeSnapshot accepts, so its shortcut cannot bring the
    // removed bookmark back.
    currentSnapshot = {};
}
