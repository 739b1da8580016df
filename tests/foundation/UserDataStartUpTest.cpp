// The meta-game's start-up: wait for the content client, read the lists back, rebuild the collection
// tiles and the reservations, start the picker, the events and the trophies in that order, then raise
// loadComplete. And the one value written only when the app goes to the background.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/engine/platform/TempFolder.h"
#include "scenes/MetaManagers.h"
#include "services/ServerClient.h"
#include "tests/foundation/UserDataFixture.h"
#include "tests/support/LoopbackHttpsServer.h"

namespace {

using engine::Log;
using engine::LogLevel;

using UserDataStartUpTest = UserDataTest;

// What start-up reads back and rebuilds, and the moment it completes (the managers it then starts have
// tests of their own).
TEST_F(UserDataStartUpTest, ReadsItsListsAndDropsExpiredReservationsThenRaisesLoadComplete) {
    Raw().SetString("Collection_PixelArt", "12,3");
    Raw().SetString("Collection_Jigsaw", "7");
    Raw().SetString("Collection_Bookmark", "empty");
    Raw().SetString("Usedinfo_Level_Summary", "1,2");
    Raw().SetString("Usedinfo_Level_1", "2024-04-01 10:00:00,2024-05-02 00:00:00");  // expired
    Raw().SetString("Usedinfo_Level_2", "2024-05-01 10:00:00,2024-06-01 00:00:00");
    EXPECT_FALSE(userData->loadComplete);

    Step();  // the clock starts at 2024-05-10 12:00:00
    EXPECT_TRUE(userData->loadComplete);
    EXPECT_EQ(userData->collection_PixelArt, (std::vector<int>{12, 3}));
    EXPECT_EQ(userData->collection_Jigsaw, std::vector<int>{7});
    EXPECT_TRUE(userData->collection_Bookmark.empty());
    EXPECT_FALSE(Raw().HasKey("Usedinfo_Level_1"));
    EXPECT_TRUE(Raw().HasKey("EventInfo_Goals")) << "the events started";
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "[UserData.LoadUserData] "));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "[UserData.CreateCollectionModules] "));
}

// The content client is held up by a server that takes its time with the catalogue.
class UserDataWaitTest : public UserDataTest {
protected:
    UserDataWaitTest() {
        engine::WebSettings& settings = engine::Web::Settings();
        settings.trustedCertificates = server.certificatePem();
        settings.systemLookup = false;
        savedAddress = ServerClient::BaseAddress();
        ServerClient::BaseAddress() = server.Origin();
    }
    ~UserDataWaitTest() override { ServerClient::BaseAddress() = savedAddress; }

    void StartClient() { client = scenes::BuildContentClient(engine::GameObject::Create("Content")); }

    testsupport::LoopbackHttpsServer server;
    std::string savedAddress;
    ServerClient* client = nullptr;
};

TEST_F(UserDataWaitTest, WaitsForTheContentClientHoweverLongItTakes) {
    server.Route("/com.corvane.plimtile/jigsawimages/GalleryMeta.csv", testsupport::Reply::Of(testsupport::Reply::Kind::Hold, "No,Theme,Video\n1,hobby,0\n"));
    StartClient();
    ASSERT_TRUE(StepUntilDone([&] { return !server.Requests().empty(); }));
    Step(FramesFor(600));
    EXPECT_FALSE(client->isInitialized());
    EXPECT_FALSE(userData->loadComplete);
    EXPECT_FALSE(Raw().HasKey("EventInfo_Goals")) << "nothing starts before the content client is ready";

    server.Release();
    ASSERT_TRUE(StepUntilDone([&] { return client->isInitialized(); }));
    Step(FramesFor(0.5) + 1);
    EXPECT_TRUE(userData->loadComplete);
    EXPECT_TRUE(Raw().HasKey("EventInfo_Goals"));
}

// The half-second steps are real time: a popup that stops the game's clock does not hold start-up back.
TEST_F(UserDataWaitTest, TheWaitRunsInRealTime) {
    server.Route("/com.corvane.plimtile/jigsawimages/GalleryMeta.csv", testsupport::Reply::Of(testsupport::Reply::Kind::Hold, "No,Theme,Video\n1,hobby,0\n"));
    StartClient();
    engine::Time::SetTimeScale(0);
    Step();
    server.Release();
    EXPECT_TRUE(StepUntilDone([&] { return userData->loadComplete; }));
}

// A save file that is not a store any more: the player starts over with defaults instead of a crash, and
// the damaged file is kept for a support request.
using UserDataDamagedStoreTest = EngineTest;

TEST_F(UserDataDamagedStoreTest, StartsWithDefaultsAndKeepsTheDamagedFileAside) {
    enginetest::TempFolder folder;
    const std::string file = folder / "prefs.db";
    std::vector<uint8_t> garbage(3000);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    ASSERT_TRUE(engine::Files::WriteAllBytes(file, garbage));

    engine().SetService<engine::PrefStore>(engine::MakeFilePrefStore(file));
    EXPECT_TRUE(Log::Count(LogLevel::Error) >= 1);
    auto* userData = engine::GameObject::Create("UserData")->AddComponent<UserData>();
    Step();
    EXPECT_TRUE(userData->loadComplete);
    EXPECT_TRUE(userData->collection_PixelArt.empty());
    EXPECT_EQ(UserData::LoadData("COIN", 3), 3);

    int damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        damaged += entry.path().filename().string().rfind("prefs.db.damaged-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(damaged, 1);

    userData->SaveUsedInfo_Level(9, 30);  // the fresh store takes writes
    EXPECT_EQ(UserData::LoadListInt("Usedinfo_Level_Summary"), std::vector<int>{9});
    ShutDownEngine();  // the store closes its file before the folder goes
}

}  // namespace
