// The gallery viewer in the launched game, over the jigsaw collection's tiles of the fixture cache: picture 1
// has no video, picture 3 a red-then-blue video, picture 4 a "video" that is no video, and picture 2 is not
// in the cache at all.
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "meta/CollectionManager.h"
#include "meta/GalleryManager.h"
#include "meta/GalleryModule.h"
#include "tests/scenes/LaunchedGameFixture.h"

namespace {

using engine::GameObject;

class GalleryViewerTest : public LaunchedGameTest {
protected:
    GalleryViewerTest() {
        namespace fs = std::filesystem;
        const fs::path cache = fs::path(engine::Application::persistentDataPath()) / "JigsawGallery";
        fs::remove_all(cache);
        fs::create_directories(cache.parent_path());
        fs::copy(PLIMBERRY_FIXTURES_DIR "/gallery/JigsawGallery", cache, fs::copy_options::recursive);
    }

    GalleryManager& Viewer() const { return *GalleryManager::Instance(); }
    GalleryModule* Tile(int picture) {
        CollectionManager& collections = *CollectionManager::Instance();
        collections.AddCollectionModule_Jigsaw(picture, false);
        GameObject* tile = collections.FindTile(CollectionType::JigsawPuzzle, picture);
        return tile ? tile->GetComponent<GalleryModule>() : nullptr;
    }
    // Steps with a moment for the video's decoder between frames.
    bool StepWithVideoUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        return done();
    }
    bool PictureShown() const { return Viewer().imageScreenObject->activeSelf(); }
    bool VideoShown() const { return Viewer().videoScreenObject->activeSelf(); }
    bool FailedShown() const { return Viewer().failedObject->activeSelf(); }
};

TEST_F(GalleryViewerTest, APictureShowsAVideoPlaysAndAVideoThatCannotPlayFallsBackToThePicture) {
    Launch();
    // A picture without a video.
    GalleryModule* still = Tile(1);
    ASSERT_NE(still, nullptr);
    ASSERT_TRUE(still->imageLoaded);
    still->OnClick_SelectModule();
    ASSERT_TRUE(StepUntil([&] { return Viewer().IsShown(); }, 60));
    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(VideoShown());
    EXPECT_EQ(Viewer().m_imageScreen->sprite, still->m_Image->sprite);
    EXPECT_FALSE(Viewer().replayButton->activeSelf());
    EXPECT_FALSE(Viewer().removeBookmark->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return Ui()->currentWindow == "collection_gallery"; }));
    SaveShotIfAsked("PLIMBERRY_SHOTS", "viewer_720x1280.png");

    // A picture with its video: the video view shows the player's frames.
    GalleryModule* moving = Tile(3);
    moving->OnClick_SelectModule();
    engine::VideoPlayer& player = *Viewer().m_VideoPlayer;
    ASSERT_TRUE(StepWithVideoUntil([&] { return player.isPlaying(); }));
    EXPECT_TRUE(VideoShown());
    EXPECT_FALSE(PictureShown());
    ASSERT_NE(Viewer().m_VideoScreen->sprite, nullptr);
    EXPECT_EQ(Viewer().m_VideoScreen->sprite->texture(), player.texture());
    EXPECT_TRUE(StepWithVideoUntil([&] { return !Viewer().videoPrepareObject->activeSelf(); }));

    // A video that cannot play: the picture instead.
    GalleryModule* broken = Tile(4);
    broken->OnClick_SelectModule();
    ASSERT_TRUE(StepWithVideoUntil([&] { return PictureShown(); }));
    EXPECT_FALSE(VideoShown());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(Viewer().m_imageScreen->sprite, broken->m_Image->sprite);
    EXPECT_FALSE(FailedShown());

    // Closing it goes back to the collection.
    Ui()->currentWindow = "collection_gallery";
    Viewer().OnClick_PopupClose();
    Step(60);
    EXPECT_FALSE(Viewer().IsShown());
}

TEST_F(GalleryViewerTest, APictureTheCacheLacksEndsItsWaitAndAClosedViewerStaysClosed) {
    Launch();
    GalleryModule* missing = Tile(2);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->imageLoaded);
    // Offline the load ends at once without a picture: the viewer says so instead of waiting for ever.
    missing->OnClick_SelectModule();
    ASSERT_TRUE(StepUntil([&] { return Viewer().IsShown(); }, 60));
    EXPECT_TRUE(FailedShown());
    EXPECT_FALSE(PictureShown());
    EXPECT_FALSE(VideoShown());

    // A download that takes its time (the content client's real one can take a minute): the player closes
    // the viewer and moves on; when the load ends, the viewer does not come back by itself.
    GalleryHooks::Done pending;
    Viewer().hooks.serverClientLoadContentsEntry = [&pending](GalleryInfo, engine::Ref<GalleryModule>, GalleryHooks::Done done) {
        pending = std::move(done);
    };
    Ui()->currentWindow = "collection_gallery";
    Viewer().OnClick_PopupClose();
    Step(60);
    missing->OnClick_SelectModule();
    Step(30);
    ASSERT_TRUE(pending);
    EXPECT_FALSE(Viewer().IsShown());
    Ui()->currentWindow = "collection_gallery";
    Viewer().OnClick_PopupClose();
    Step(60);
    pending(false);
    Step(120);
    EXPECT_FALSE(Viewer().IsShown());
}

}  // namespace
