// The outside services as a run of the game starts them: the wrappers initialised in their order at the
// scene's start, then, after the consent step, the start sequence on real time (the social activation at
// 2 s, the app-open event at 3 s, the ad service ready 4 s of game time after that); no application key in
// any log line or in the service journal; and the play reminder scheduled for the evening.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/ServiceJournal.h"
#include "foundation/UserData.h"
#include "services/ServiceKeys.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"

namespace {

using engine::JournalEntry;

// Keys of each service's form, none a part of any text the game writes by itself.
const ServiceKeys kTestKeys{"q7w3e9r1t", "Zq8Xw7Cv6Bn5Ml4Kj3Hg2F", "QWERTY7UIOP3ASDF9GHJ"};

class ServicesStartUpTest : public LaunchedGameTest {
protected:
    ServicesStartUpTest() : keptKeys(ServiceKeys::Current()) { ServiceKeys::Current() = kTestKeys; }
    ~ServicesStartUpTest() override { ServiceKeys::Current() = keptKeys; }

    static std::vector<JournalEntry> Journal() { return engine::ServiceJournal::Current().Entries(); }
    static long Find(const std::vector<JournalEntry>& journal, const std::string& service, const std::string& call,
                     const std::string& event = {}) {
        for (std::size_t i = 0; i < journal.size(); ++i) {
            const JournalEntry& e = journal[i];
            if (e.service != service || e.call != call) continue;
            if (!event.empty() && (!e.Arg("event") || e.Arg("event")->text != event)) continue;
            return static_cast<long>(i);
        }
        return -1;
    }
    static int Count(const std::vector<JournalEntry>& journal, const std::string& service, const std::string& call) {
        return static_cast<int>(
            std::count_if(journal.begin(), journal.end(), [&](const JournalEntry& e) { return e.service == service && e.call == call; }));
    }

    ServiceKeys keptKeys;
};

TEST_F(ServicesStartUpTest, TheWrappersStartInTheirOrderAndTheSequenceRunsOnItsTimesAfterTheConsentStep) {
    Launch();
    // The consent step has run: it recorded the consent and handed over to the start sequence.
    EXPECT_TRUE(UserData::LoadData("IsAgreeTracking", false));
    EXPECT_FALSE(UserData::LoadData("IsEnableShowConsentView", true));
    const std::vector<JournalEntry> atStart = Journal();
    const std::vector<long> initialised{Find(atStart, "BasicAnalytics", "Initialize"), Find(atStart, "Attribution", "StartSDK"),
                                        Find(atStart, "Social", "Init"), Find(atStart, "TypedAnalytics", "CheckAndFixDependenciesAsync"),
                                        Find(atStart, "MapAnalytics", "Start"), Find(atStart, "AdMediation", "Subscribe")};
    for (long at : initialised) EXPECT_GE(at, 0);
    EXPECT_TRUE(std::is_sorted(initialised.begin(), initialised.end()));
    EXPECT_EQ(Find(atStart, "AdMediation", "Init"), -1);
    EXPECT_EQ(Find(atStart, "MapAnalytics", "LogEvent", "user_app_open"), -1);
    ASSERT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "[SDKManager.SDKStart]"));

    // From the start sequence on, the frame at which each step first shows in the journal.
    int social = -1, appOpen = -1, adsReady = -1;
    const int socialBefore = Count(atStart, "Social", "ActivateApp");
    const int limit = FramesFor(9);
    for (int frame = 0; frame < limit && adsReady < 0; ++frame) {
        Step();
        const std::vector<JournalEntry> now = Journal();
        if (social < 0 && Count(now, "Social", "ActivateApp") > socialBefore) social = frame;
        if (appOpen < 0 && Find(now, "MapAnalytics", "LogEvent", "user_app_open") >= 0) appOpen = frame;
        if (adsReady < 0 && Find(now, "AdMediation", "Init") >= 0) adsReady = frame;
    }
    // The launch ends a settling time after the sequence began; the steps keep their distances.
    ASSERT_GE(social, 0);
    ASSERT_GE(appOpen, 0);
    ASSERT_GE(adsReady, 0);
    EXPECT_NEAR(appOpen - social, FramesFor(1), 2);
    EXPECT_NEAR(adsReady - appOpen, FramesFor(4), 2);
    EXPECT_LE(social, FramesFor(2) + 2);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "First event : user_app_open"), 1);
    Step();
    EXPECT_TRUE(engine::AdMediation::IsRewardedVideoAvailable());

    // The app-open event reached the three services that send, and the typed one with the same parameters.
    const std::vector<JournalEntry> done = Journal();
    EXPECT_GE(Find(done, "Attribution", "SendEvent", "user_app_open"), 0);
    EXPECT_GE(Find(done, "TypedAnalytics", "LogEvent", "user_app_open"), 0);
}

TEST_F(ServicesStartUpTest, WhileTheAgreementWaitsNoServiceIsStartedAndItsAcceptStartsThem) {
    UserData::DeleteData("AGREEMENT_EU");
    ASSERT_TRUE(engine::Device::SetRegionOverride("DE"));
    engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
    Step();
    auto agreement = [] {
        auto* popup = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get());
        return popup && popup->popupType == PopupType::GDPR ? popup : nullptr;
    };
    const bool asked = StepUntil([&] { return agreement() != nullptr; });
    engine::Device::SetRegionOverride("");
    ASSERT_TRUE(asked);
    // However long the player reads, nothing of the start sequence runs and no consent is recorded.
    Step(FramesFor(10));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Info, "[SDKManager.SDKStart]"));
    EXPECT_EQ(Find(Journal(), "AdMediation", "Init"), -1);
    EXPECT_EQ(Find(Journal(), "Social", "SetAutoLogAppEventsEnabled"), -1);
    EXPECT_FALSE(UserData::LoadData("IsAgreeTracking", false));

    Step(FramesFor(1));
    Tap(agreement()->gameObject()->Find("AgreeButton"));
    EXPECT_TRUE(UserData::LoadData("IsAgreeTracking", false));
    EXPECT_TRUE(StepUntil([this] { return Find(Journal(), "AdMediation", "Init") >= 0; }, FramesFor(30)));
    EXPECT_GE(Find(Journal(), "Social", "SetAutoLogAppEventsEnabled"), 0);
}

TEST_F(ServicesStartUpTest, NoKeyIsWrittenToAnyLogLineOrTheJournalDuringAStartUp) {
    engine::Log::ClearEntries();
    Launch();
    Step(FramesFor(8));
    ASSERT_GE(Find(Journal(), "AdMediation", "Init"), 0) << "the start-up did not reach the ad service";
    std::ostringstream everything;
    for (const engine::LogEntry& line : engine::Log::Entries()) everything << line.text << '\n';
    for (const JournalEntry& entry : Journal()) everything << engine::ServiceJournal::ToJsonLine(entry) << '\n';
    const std::string& file = engine::ServiceJournal::Current().filePath();
    ASSERT_FALSE(file.empty());
    std::ifstream written(file);
    everything << written.rdbuf();
    const std::string text = everything.str();
    ASSERT_FALSE(text.empty());
    for (const std::string& key : {kTestKeys.adMediationAppKey, kTestKeys.attributionDevKey, kTestKeys.mapAnalyticsApiKey})
        EXPECT_EQ(text.find(key), std::string::npos) << "a key is in the log";
    // The services were given their keys all the same.
    const std::vector<JournalEntry> journal = Journal();
    EXPECT_EQ(journal[static_cast<std::size_t>(Find(journal, "AdMediation", "Init"))].Arg("app_key")->text, "set (9 characters)");
    EXPECT_EQ(journal[static_cast<std::size_t>(Find(journal, "Attribution", "InitSDK"))].Arg("dev_key")->text, "set (22 characters)");
    EXPECT_EQ(journal[static_cast<std::size_t>(Find(journal, "MapAnalytics", "Start"))].Arg("api_key")->text, "set (20 characters)");
}

TEST_F(ServicesStartUpTest, TheStartUpSchedulesThePlayReminderForThisEveningAndOffCancelsBoth) {
    Launch();
    const auto pending = engine::LocalNotifications::Pending();
    const auto reminder = std::find_if(pending.begin(), pending.end(), [](const auto& n) { return n.id == 1; });
    ASSERT_NE(reminder, pending.end());
    // The test clock starts at noon.
    EXPECT_EQ(reminder->due.Date(), clock().LocalNow().Date());
    EXPECT_EQ(reminder->due.hour, 19);
    EXPECT_EQ(reminder->due.minute, 30);
    EXPECT_EQ(reminder->title, "Plimberry");

    Ui()->SetSettings_Notification(false);
    EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
}

}  // namespace
