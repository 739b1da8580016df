// The loads the gallery's screens make: a cached picture is drawn, a missing or damaged one is fetched into
// the cache first, and every load completes once, with the picture or a failure, as soon as that is known.
// Nothing the server sends reaches the cache unless it is a whole file of the kind asked for.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/FileDownloader.h"
#include "tests/services/ContentFixture.h"

namespace {

using testsupport::Reply;

// A gallery tile as the screens make one: the entry it shows and the image it draws into.
class TestTile final : public engine::Component {
public:
    GalleryInfo galleryInfo;
    SnapshotInfo snapshotInfo;
    engine::Image* m_Image = nullptr;
};

class ContentLoadTest : public ContentTest {
protected:
    ContentLoadTest() {
        Ship("GalleryMeta.csv", "No,Theme,Video\n1,hobby,1\n2,hobby,0\n3,garden life,0\n4,fruits,0\n5,fruits,0\n6,fruits,0\n"
                                "7,fruits,0\n8,fruits,0\n9,fruits,0\n10,fruits,0\n11,fruits,0\n12,fruits,0\n");
        Ship("hobby/0002.jpg", Jpeg(20));
    }
    void Ready() {
        Launch();
        StartUp();
    }
    Outcome LoadInto(engine::Image* image, int index) {
        return Await([&](ServerClient::OnComplete done) { client->LoadContents(index, image, std::move(done)); });
    }
    std::string Picture(int number, const std::string& theme = "fruits") {
        char name[16];
        std::snprintf(name, sizeof name, "%s/%04d.jpg", theme.c_str(), number);
        return name;
    }
    bool NoTemporaries() const {
        for (const std::string& file : DataFiles())
            if (file.find(".tmp-") != std::string::npos) return false;
        return true;
    }
};

TEST_F(ContentLoadTest, ACachedPictureIsDrawnWithoutAskingTheServer) {
    Ready();
    engine::Image* image = NewImage();
    const Outcome outcome = LoadInto(image, 2);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->texture()->width(), 16);
    EXPECT_EQ(image->sprite->pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Asked("/hobby/0002.jpg"), 0);
}

TEST_F(ContentLoadTest, AMissingPictureIsFetchedIntoTheCacheThenDrawn) {
    const std::string served = Jpeg(77, 24);
    Serve("/garden%20life/0003.jpg", Reply::File(served));
    Ready();
    engine::Image* image = NewImage();
    const Outcome outcome = LoadInto(image, 3);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(Asked("/garden%20life/0003.jpg"), 1) << "the theme's space is encoded in the address";
    EXPECT_EQ(Read(Cached("garden life/0003.jpg")), served) << "stored as the server sent it";
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->texture()->width(), 24);
    EXPECT_TRUE(NoTemporaries());
}

// Whatever goes wrong with a download, the load fails once, as soon as the download has ended (no wait for
// the full budget), and the cache holds nothing for it.
TEST_F(ContentLoadTest, AFailedDownloadEndsTheLoadAndLeavesNothingInTheCache) {
    const std::string whole = Jpeg(90);
    // A frame header claiming a picture of 30000 x 30000 pixels, in an otherwise tidy file.
    const std::string giant = std::string("\xFF\xD8\xFF\xC0\x00\x0B\x08\x75\x30\x75\x30\x01\x01\x11\x00\xFF\xD9", 17);
    struct Case {
        const char* what;
        int number;
        Reply reply;
    };
    const std::vector<Case> cases = {
        {"not found", 4, Reply::Status(404, "<html>Not Found</html>")},
        {"an HTML page", 5, Reply::File("<html><body>Login required</body></html>")},
        {"an empty answer", 6, Reply::File("")},
        {"a cut-off body", 7, Reply::Of(Reply::Kind::Truncated, whole)},
        {"a picture without its end", 8, Reply::File(whole.substr(0, whole.size() - 40))},
        {"no HTTP at all", 9, Reply::Of(Reply::Kind::Garbage)},
        {"a picture too large", 10, Reply::File(giant)},
        {"a server that never answers", 11, Reply::Of(Reply::Kind::Hang)},
        {"a redirect to plain http", 12, Reply::Redirect("http://127.0.0.1:1/fruits/0012.jpg")},
    };
    for (const Case& c : cases) Serve("/" + Picture(c.number), c.reply);
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Image* image = NewImage();
        const Outcome outcome = LoadInto(image, c.number);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(image->sprite);
        EXPECT_FALSE(engine::Files::Exists(Cached(Picture(c.number))));
        EXPECT_EQ(Asked("/" + Picture(c.number)), 1);
    }
    EXPECT_TRUE(NoTemporaries());
}

TEST_F(ContentLoadTest, ADamagedCachedPictureIsFetchedAgainAndReplaced) {
    Ready();
    Cache("fruits/0004.jpg", Jpeg(40).substr(0, 150));  // a copy cut short in an earlier run
    const std::string served = Jpeg(41);
    Serve("/fruits/0004.jpg", Reply::File(served));
    engine::Image* image = NewImage();
    EXPECT_TRUE(LoadInto(image, 4).ok);
    EXPECT_EQ(Read(Cached("fruits/0004.jpg")), served);
}

TEST_F(ContentLoadTest, WithoutTheServerAMissingPictureFailsAtOnce) {
    ServerClient::BaseAddress() = "";
    Ready();
    engine::Image* image = NewImage();
    const Outcome outcome = LoadInto(image, 5);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(ContentLoadTest, AnEntryThatIsNoGalleryPictureCompletesWithFalse) {
    Ready();
    engine::Image* image = NewImage();
    for (int index : {0, -3, 13, 99999}) {
        SCOPED_TRACE(index);
        const Outcome outcome = LoadInto(image, index);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.calls, 1);
    }
    // Entries handed in by a screen are checked as the catalogue's are: their theme and number make paths.
    for (const GalleryInfo& entry : {GalleryInfo(1, "../../secrets", false, "/etc/passwd", ""), GalleryInfo(1, "hobby/..", false, "", ""),
                                     GalleryInfo(0, "hobby", false, "", ""), GalleryInfo(10000, "hobby", false, "", "")}) {
        SCOPED_TRACE(entry.theme + " " + entry.name);
        const Outcome outcome = Await([&](ServerClient::OnComplete done) { client->LoadContents(entry, image, std::move(done)); });
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.calls, 1);
    }
    EXPECT_TRUE(server.Requests().size() == 1) << "only the catalogue was asked for";
}

// Loads made together share one reachability check, and one entry is fetched once however many wait for it.
TEST_F(ContentLoadTest, LoadsMadeTogetherShareOneCheckAndOneRequestPerFile) {
    for (int number : {4, 5, 6}) Serve("/" + Picture(number), Reply::File(Jpeg(static_cast<uint8_t>(number * 10))));
    Ready();
    const int connectionsAtReady = server.Connections();
    const size_t requestsAtReady = server.Requests().size();
    auto done = std::make_shared<int>(0);
    for (int number : {4, 5, 6, 4}) client->LoadContents(number, NewImage(), [done](bool ok) { *done += ok ? 1 : 100; });
    ASSERT_TRUE(StepUntilDone([&] { return *done >= 4; }));
    EXPECT_EQ(*done, 4);
    EXPECT_EQ(Asked("/" + Picture(4)), 1);
    const int checks = (server.Connections() - connectionsAtReady) - static_cast<int>(server.Requests().size() - requestsAtReady);
    EXPECT_EQ(checks, 1) << "one TCP check served the three downloads";
}

TEST_F(ContentLoadTest, ATileGetsItsEntryAndItsPictureAndAVideoEntryItsVideo) {
    Serve("/hobby/0001.jpg", Reply::File(Jpeg(11)));
    Serve("/hobby/0001.mp4", Reply::File(Mp4()));
    Ready();
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<TestTile>();
    tile->m_Image = NewImage();
    EXPECT_TRUE(Await([&](ServerClient::OnComplete done) { client->LoadContents(1, tile, std::move(done)); }).ok);
    EXPECT_EQ(tile->galleryInfo.name, "0001");
    EXPECT_EQ(tile->galleryInfo.theme, "hobby");
    EXPECT_TRUE(tile->galleryInfo.video);
    EXPECT_TRUE(tile->galleryInfo.Exist()) << "the picture and its video are in the cache";
    EXPECT_TRUE(tile->m_Image->sprite);

    std::string playing;
    EXPECT_TRUE(Await([&](ServerClient::OnComplete done) {
        client->ApplyVideoContents(tile->galleryInfo, [&](const std::string& path) { playing = path; }, std::move(done));
    }).ok);
    EXPECT_EQ(playing, Cached("hobby/0001.mp4"));

    // An entry without video, and a video that is not whole, give the player nothing.
    const Outcome none = Await([&](ServerClient::OnComplete done) {
        client->ApplyVideoContents(*client->CreateGallery(2), [&](const std::string&) { playing = "wrong"; }, std::move(done));
    });
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.calls, 1);
    Cache("hobby/0001.mp4", Mp4().substr(0, 50));
    EXPECT_FALSE(Await([&](ServerClient::OnComplete done) {
        client->ApplyVideoContents(tile->galleryInfo, [&](const std::string&) { playing = "wrong"; }, std::move(done));
    }).ok);
    EXPECT_EQ(playing, Cached("hobby/0001.mp4"));
}

TEST_F(ContentLoadTest, ASnapshotIsDrawnWhenCapturedAndFailsAtOnceWhenNot) {
    Ready();
    Write(engine::Files::JoinPath(data(), "Snapshots/LevelData_7.jpg"), Jpeg(70, 32));
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<TestTile>();
    tile->m_Image = NewImage();
    EXPECT_TRUE(Await([&](ServerClient::OnComplete done) { client->LoadSnapshot(7, tile, std::move(done)); }).ok);
    EXPECT_EQ(tile->snapshotInfo.level, 7);
    EXPECT_EQ(tile->snapshotInfo.name, "LevelData_7.jpg");
    ASSERT_TRUE(tile->m_Image->sprite);
    EXPECT_EQ(tile->m_Image->sprite->texture()->width(), 32);

    int calls = 0;
    client->LoadSnapshot(8, tile, [&](bool ok) { calls += ok ? 100 : 1; });
    EXPECT_EQ(calls, 1) << "a level never captured completes at once";
}

// A tile that goes while its picture is on its way, and a client that goes with the scene, still end each
// load once.
TEST_F(ContentLoadTest, EveryLoadEndsOnceWhenItsTileOrTheClientGoes) {
    Serve("/" + Picture(4), Reply::Of(Reply::Kind::Hold, Jpeg(40)));
    Serve("/" + Picture(5), Reply::Of(Reply::Kind::Hang));
    Ready();
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<TestTile>();
    tile->m_Image = NewImage();
    std::vector<bool> tileLoad, clientGone;
    client->LoadContents(4, tile, [&](bool ok) { tileLoad.push_back(ok); });
    client->LoadContents(5, NewImage(), [&](bool ok) { clientGone.push_back(ok); });
    ASSERT_TRUE(StepUntilDone([&] { return Asked("/" + Picture(4)) == 1 && Asked("/" + Picture(5)) == 1; }));
    engine::GameObject::Destroy(tile->gameObject());
    server.Release();
    ASSERT_TRUE(StepUntilDone([&] { return !tileLoad.empty(); }));
    EXPECT_EQ(tileLoad, std::vector<bool>{false}) << "nothing to draw into";
    EXPECT_TRUE(engine::Files::Exists(Cached(Picture(4)))) << "the picture still reached the cache";

    engine::GameObject::Destroy(client->gameObject());
    Step(2);
    EXPECT_EQ(clientGone, std::vector<bool>{false});
    Step(FramesFor(3));
    EXPECT_EQ(clientGone.size(), 1u);
}

}  // namespace
