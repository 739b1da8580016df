// Every start of the content client against every kind of server the game may meet: start-up always
// reaches the player data store's loadComplete, a catalogue replaces the cached one only when it is whole
// and every row checks out, and nothing is written but whole gallery files inside the cache folder.
#include <set>
#include <string>
#include <vector>

#include "services/CopyResources.h"
#include "tests/services/ContentFixture.h"

namespace {

using testsupport::LoopbackHttpsServer;
using testsupport::Reply;

constexpr const char* kCachedCatalogue = "No,Theme,Video\n1,hobby,1\n2,hobby,0\n";
constexpr const char* kServerCatalogue = "No,Theme,Video\n1,hobby,1\n2,hobby,0\n3,garden life,0\n4,fruits,0\n";

struct StartCase {
    const char* name;
    std::function<void(ContentTest&)> arrange;  // what the server does (or which address the client has)
    bool takesTheServersCatalogue;
};

class ContentStartTest : public ContentTest, public ::testing::WithParamInterface<StartCase> {};

std::function<void(ContentTest&)> Catalogue(Reply reply) {
    return [reply](ContentTest& test) { test.server.Route(std::string(ServerClient::kServerPath) + "/GalleryMeta.csv", reply); };
}

std::function<void(ContentTest&)> Address(std::function<std::string(ContentTest&)> address) {
    return [address](ContentTest& test) { ServerClient::BaseAddress() = address(test); };
}

TEST_P(ContentStartTest, StartUpCompletesAndKeepsTheCacheWhole) {
    Ship("GalleryMeta.csv", kCatalogue);
    Ship("hobby/0001.jpg", Jpeg(10));
    Ship("hobby/0001.mp4", Mp4());
    Ship("hobby/0002.jpg", Jpeg(20));
    Cache("GalleryMeta.csv", kCachedCatalogue);  // from an earlier start
    GetParam().arrange(*this);

    Launch();
    StartUp();
    ASSERT_TRUE(client->isInitialized());
    const std::string cached = Read(Cached("GalleryMeta.csv"));
    if (GetParam().takesTheServersCatalogue) {
        EXPECT_EQ(cached, kServerCatalogue);
        EXPECT_EQ(client->metaCount(), 4);
    } else {
        EXPECT_EQ(cached, kCachedCatalogue) << "the good cached catalogue stays";
        EXPECT_EQ(client->metaCount(), 2);
    }
    EXPECT_EQ(DataFiles(), (std::set<std::string>{"JigsawGallery/GalleryMeta.csv", "JigsawGallery/hobby/0001.jpg",
                                                  "JigsawGallery/hobby/0001.mp4", "JigsawGallery/hobby/0002.jpg"}))
        << "only the seed and the catalogue, nothing half-written, nothing elsewhere";
}

const StartCase kStartCases[] = {
    {"Online", Catalogue(Reply::File(kServerCatalogue)), true},
    {"Slow", Catalogue({Reply::Kind::Slow, 200, kServerCatalogue, {}, 40}), true},
    {"ByName", [](ContentTest& test) {
         Catalogue(Reply::File(kServerCatalogue))(test);
         ServerClient::BaseAddress() = "HTTPS://Content.Test:" + std::to_string(test.server.port());
     }, true},
    {"Offline", Address([](ContentTest&) { return std::string(); }), false},
    {"ServerDown", Address([](ContentTest&) { return "https://127.0.0.1:" + std::to_string(LoopbackHttpsServer::UnusedPort()); }), false},
    {"HostNotFound", Address([](ContentTest& test) { return "https://cdn.unknown.test:" + std::to_string(test.server.port()); }), false},
    {"NotHttps", Address([](ContentTest& test) { return "http://127.0.0.1:" + std::to_string(test.server.port()); }), false},
    {"Hanging", Catalogue(Reply::Of(Reply::Kind::Hang)), false},
    {"NotFound", Catalogue(Reply::Status(404, "<html><body>Not Found</body></html>")), false},
    {"ServerError", Catalogue(Reply::Status(503, kServerCatalogue)), false},
    {"HtmlBody", Catalogue(Reply::File("<!DOCTYPE html><html><body>Welcome to our CDN</body></html>\n")), false},
    {"Empty", Catalogue(Reply::File("")), false},
    {"Truncated", Catalogue(Reply::Of(Reply::Kind::Truncated, kServerCatalogue)), false},
    {"NoHttpAtAll", Catalogue(Reply::Of(Reply::Kind::Garbage)), false},
    {"GarbageCatalogue", Catalogue(Reply::File(std::string("\x89PNG\r\n\x1a\n\0\0garbage,,\"\"\n\xff\xfe", 24))), false},
    {"ClimbingTheme", Catalogue(Reply::File("No,Theme,Video\n1,hobby,1\n2,..,0\n")), false},
    {"SeparatorInTheme", Catalogue(Reply::File("No,Theme,Video\n1,hobby,1\n2,../../../../tmp,0\n")), false},
    {"RootedTheme", Catalogue(Reply::File("No,Theme,Video\n1,/etc,0\n")), false},
    {"ControlCharacters", Catalogue(Reply::File("No,Theme,Video\n1,hobby\r\x1b[2J,0\n")), false},
    {"HugeNumber", Catalogue(Reply::File("No,Theme,Video\n1,hobby,1\n2147483647,hobby,0\n")), false},
};

INSTANTIATE_TEST_SUITE_P(Servers, ContentStartTest, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// With nothing cached and no server, the client is ready with an empty catalogue, and nothing is made.
TEST_F(ContentTest, WithNothingCachedAndNoServerTheCatalogueIsEmpty) {
    ServerClient::BaseAddress() = "";
    Launch();
    EXPECT_TRUE(client->isInitialized()) << "ready in the frame it started";
    StartUp();
    EXPECT_EQ(client->metaCount(), 0);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(server.Connections(), 0);
}

// The seed fills what the cache lacks, keeps what the cache has (a newer picture from the server), leaves
// out what is no gallery file, and clears away what an interrupted copy left.
TEST_F(ContentTest, TheSeedCopiesWhatTheCacheLacksAndNothingElse) {
    ServerClient::BaseAddress() = "";
    Ship("GalleryMeta.csv", kCatalogue);
    Ship("hobby/0001.jpg", Jpeg(10));
    Ship("hobby/0002.jpg", Jpeg(20));
    Ship("garden life/0003.jpg", Jpeg(30));
    Ship("hobby/0004.jpg", Jpeg(40).substr(0, 200));  // cut short
    Ship("hobby/notes.txt", "x");
    Ship("hobby/0005.jpg.meta", "x");
    Ship("dinosaurs/0006.jpg", Jpeg(50));
    Ship("run.sh", "#!/bin/sh\n");
    const std::string newer = Jpeg(200);
    Cache("hobby/0001.jpg", newer);
    Cache("hobby/.0002.jpg.tmp-4194303-7", "half a copy");  // left by a start that was cut short

    Launch();
    StartUp();
    EXPECT_EQ(DataFiles(), (std::set<std::string>{"JigsawGallery/GalleryMeta.csv", "JigsawGallery/hobby/0001.jpg",
                                                  "JigsawGallery/hobby/0002.jpg", "JigsawGallery/garden life/0003.jpg"}));
    EXPECT_EQ(Read(Cached("hobby/0001.jpg")), newer) << "a cached file is never replaced by the seed";
    EXPECT_EQ(Read(Cached("hobby/0002.jpg")), Jpeg(20));
    EXPECT_EQ(client->metaCount(), 3);

    // The next start finds everything in place and copies nothing.
    engine::Log::ClearEntries();
    CopyResources::CopyStreamingAssets(data());
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Info, "0002.jpg"));
    EXPECT_EQ(DataFiles().size(), 4u);
}

// A picture or a load asked for before the client is ready waits for the refresh under way: the catalogue
// is asked for once.
TEST_F(ContentTest, ALoadBeforeReadinessWaitsForTheRefreshUnderWay) {
    Serve("/GalleryMeta.csv", Reply::Of(Reply::Kind::Hold, kCatalogue));
    Serve("/hobby/0002.jpg", Reply::File(Jpeg(20)));
    Launch();
    ASSERT_TRUE(StepUntilDone([&] { return Asked("/GalleryMeta.csv") == 1; }));
    engine::Image* image = NewImage();
    auto outcome = std::make_shared<Outcome>();
    for (int i = 0; i < 3; ++i) {
        client->Initialize();
        client->LoadContents(2, image, [outcome](bool ok) {
            ++outcome->calls;
            outcome->ok = ok;
        });
    }
    Step(FramesFor(2));
    EXPECT_EQ(outcome->calls, 0);
    server.Release();
    ASSERT_TRUE(StepUntilDone([&] { return outcome->calls == 3; }));
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(Asked("/GalleryMeta.csv"), 1) << "no second refresh";
    EXPECT_EQ(Asked("/hobby/0002.jpg"), 1) << "three loads of one picture, one request";
    StartUp();
}

}  // namespace
