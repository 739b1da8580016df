// The gallery viewer in the launched game, over the jigsaw collection's tiles of the fixture gallery: picture
// 1 has no video, picture 3 a red-then-blue video, picture 4 a video whose boxes are in place but whose
// contents no decoder can play, and picture 2 is not shipped at all.
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "engine/render/PixelImage.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "meta/CollectionManager.h"
#include "meta/GalleryManager.h"
#include "meta/GalleryModule.h"
#include "services/ServerClient.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "tests/support/LoopbackHttpsServer.h"

namespace {

using engine::GameObject;

class GalleryViewerTest : public LaunchedGameTest {
protected:
    GalleryViewerTest() { ShipFixtureGallery(); }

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
    ASSERT_TRUE(StepUntil([&] { return still->imageLoaded; }, 120));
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

TEST_F(GalleryViewerTest, OfflineAPictureTheCacheLacksEndsItsWaitWithALine) {
    Launch();
    GalleryModule* missing = Tile(2);
    ASSERT_NE(missing, nullptr);
    ASSERT_TRUE(StepUntil([&] { return missing->initialized; }, 60));
    EXPECT_FALSE(missing->imageLoaded);
    // Offline the load ends at once without a picture: the viewer says so instead of waiting for ever.
    missing->OnClick_SelectModule();
    ASSERT_TRUE(StepUntil([&] { return Viewer().IsShown(); }, 60));
    EXPECT_TRUE(FailedShown());
    EXPECT_FALSE(PictureShown());
    EXPECT_FALSE(VideoShown());
}

// Online, against a loopback content server that holds back picture 2 until the test lets it go.
class GalleryViewerOnlineTest : public GalleryViewerTest {
protected:
    GalleryViewerOnlineTest() {
        // The web layer's settings are the test engine's own and go with it.
        engine::WebSettings& settings = engine::Web::Settings();
        settings.trustedCertificates = server.certificatePem();
        settings.systemLookup = false;
        savedAddress = ServerClient::BaseAddress();
        ServerClient::BaseAddress() = server.Origin();
        const std::string root(ServerClient::kServerPath);
        server.Route(root + "/GalleryMeta.csv",
                     testsupport::Reply::File(*engine::Files::ReadAllText(PLIMBERRY_FIXTURES_DIR "/gallery/JigsawGallery/GalleryMeta.csv")));
        const std::vector<uint8_t> jpg = engine::EncodeJpg(engine::PixelImage(32, 32), 90);
        server.Route(root + "/hobby/0002.jpg", testsupport::Reply::Of(testsupport::Reply::Kind::Hold, std::string(jpg.begin(), jpg.end())));
    }
    ~GalleryViewerOnlineTest() override {
        ServerClient::BaseAddress() = savedAddress;
    }

    testsupport::LoopbackHttpsServer server;
    std::string savedAddress;
};

TEST_F(GalleryViewerOnlineTest, AViewerClosedWhileItsPictureDownloadsStaysClosedAndShowsItWhenOpenedAgain) {
    Launch();
    ASSERT_TRUE(ServerClient::Instance()->serverConnected);
    GalleryModule* arriving = Tile(2);
    ASSERT_NE(arriving, nullptr);
    // The tile's picture is on its way: the viewer opened on it waits, hidden.
    arriving->OnClick_SelectModule();
    Step(30);
    EXPECT_FALSE(Viewer().IsShown());
    // The player closes it and moves on before the picture is there.
    Ui()->currentWindow = "collection_gallery";
    Viewer().OnClick_PopupClose();
    Step(30);
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return arriving->imageLoaded; }));
    Step(60);
    EXPECT_FALSE(Viewer().IsShown());
    // Opened again, it shows the picture that came.
    arriving->OnClick_SelectModule();
    ASSERT_TRUE(StepUntil([&] { return Viewer().IsShown(); }, 60));
    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(FailedShown());
    EXPECT_EQ(Viewer().m_imageScreen->sprite, arriving->m_Image->sprite);
}

}  // namespace
