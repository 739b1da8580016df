#pragma once
// The gallery viewer: a full-screen popup over the collections that shows a tile's picture (a level's board
// or a jigsaw picture), or for a jigsaw picture with a video that video, lets the player pan and zoom the
// picture, replay a level, or remove a bookmark. The popup lives as long as the scene; it is hidden and shown
// again. At most one change of what it shows runs at a time: a new tap stops the one before.
//
// A jigsaw picture the cache lacks is loaded first; the wait ends when its files are there or its load has
// ended (then the picture alone is shown, or a line that it could not be loaded), and a viewer the player
// has closed in the meantime stays closed. A video that fails to load or to play falls back to the picture.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/SingletonMono.h"
#include "meta/CollectionType.h"
#include "meta/GalleryInfo.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class VideoPlayer;
}  // namespace engine

class DragObject;
class DragZoom;
class GalleryModule;
class PopupOpener;

class GalleryManager final : public SingletonMono<GalleryManager> {
public:
    // The longest a jigsaw picture's load is waited for: the content client gives up on a download after a
    // minute and then applies what the cache holds.
    static constexpr double kLoadWaitSeconds = 65;

    engine::Ref<GalleryModule> currentModule;
    CollectionType currentType = CollectionType::JigsawPuzzle;
    GalleryInfo currentGallery;
    SnapshotInfo currentSnapshot;
    engine::Ref<PopupOpener> popupOpener;
    engine::Ref<engine::GameObject> replayButton, removeBookmark;
    engine::Ref<DragZoom> dragZoom;
    engine::Ref<DragObject> dragObject;
    engine::Ref<engine::GameObject> imageScreenObject;
    engine::Ref<engine::Image> m_imageScreen;
    engine::Ref<engine::GameObject> videoScreenObject;
    engine::Ref<engine::Image> m_VideoScreen;
    engine::Ref<engine::GameObject> videoPrepareObject;  // shown while a video prepares
    engine::Ref<engine::GameObject> failedObject;        // the line shown when a picture could not be loaded
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    std::shared_ptr<engine::Sprite> blackTexture;  // the video view before its first frame
    bool isInitialized = false;
    engine::RoutineHandle co_change;
    engine::WaitRealSeconds waitDelay{0.1};

    void Awake() override;
    void Start() override;
    void Initialize();

    void ChangeSnapshot(GalleryModule& tile);
    void ChangeGallery(GalleryModule& tile);
    void InitVideo();
    void PrepareComplete();
    void VideoErrorRecieved(const std::string& message);
    void PlayVideo();
    void StopVideo();

    void OnClick_PopupClose();
    void OnClick_Replay();
    void OnClick_RemoveBookmark();
    void RemoveBookmark();

    // The viewer is being shown or is on screen.
    bool IsShown() const;

private:
    engine::Routine Co_ChangeSnapshot(engine::Ref<GalleryModule> tile);
    engine::Routine Co_ChangeGallery(engine::Ref<GalleryModule> tile);
    engine::Routine Co_HidePrepare();
    // The picture alone, or the could-not-load line when there is no picture either.
    void FallBackToPicture();
    void HideViews();
    void ShowViewer();
    void HideViewer();
    // A pinch or a drag has the picture: the buttons wait.
    bool Busy() const;
    // The change routine, any video, and the viewer's popup: all stopped.
    void CloseViewer();

    bool pictureReady = false;  // the picture view has a picture to fall back to
    int videoChange = 0;        // counts the changes, so that a video check that ends late knows it is stale
};
