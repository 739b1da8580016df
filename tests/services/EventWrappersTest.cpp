// The service manager and its wrappers on their own, without a game around them: events before the install
// date is given carry "19990101"; an event sent before the typed service's dependency check has answered
// reaches the other services only, and one after it reaches all; a failed check drops the typed service's
// events for the run with one error; a second start of the sequence starts it over; the consent step takes
// only "true" for consent; the third analytics service adopts an object of its name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServiceJournal.h"
#include "foundation/UserData.h"
#include "services/AttributionManager.h"
#include "services/BasicAnalyticsManager.h"
#include "services/MapAnalyticsManager.h"
#include "services/SDKManager.h"
#include "services/SocialManager.h"
#include "services/TrackingConsentManager.h"
#include "services/TypedAnalyticsManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;

// The managers stand on one object with no game behind them, and what each service was sent is
// read back from the service journal.
class EventWrappersTest : public EngineTest {
protected:
    // Only the wiring happens here. Initialize is left to the tests because some must first hold
    // the dependency check or set its outcome.
    EventWrappersTest() {
        GameObject* root = GameObject::Create("Services");
        sdk = root->AddComponent<SDKManager>();
        sdk->attributionManager = root->AddComponent<AttributionManager>();
        sdk->mapAnalyticsManager = root->AddComponent<MapAnalyticsManager>();
        sdk->typedAnalyticsManager = root->AddComponent<TypedAnalyticsManager>();
        sdk->socialManager = root->AddComponent<SocialManager>();
    }
    // Counts the service's journal entries that carry this event under either call name, LogEvent
    // or SendEvent. Entries without an event argument are passed over before the text is read.
    static int Received(const std::string& service, const std::string& event) {
        int times = 0;
        for (const auto& e : engine::ServiceJournal::Current().Entries(service))
            if ((e.call == "LogEvent" || e.call == "SendEvent") && e.Arg("event") && e.Arg("event")->text == event) ++times;
        return times;
    }
    // Takes the first matching entry, so an event sent twice would show its earlier date. An event
    // the service did not receive gives an empty string, which fails a comparison with a date.
    static std::string InstallDateOf(const std::string& service, const std::string& event) {
        for (const auto& e : engine::ServiceJournal::Current().Entries(service))
            if (e.Arg("event") && e.Arg("event")->text == event) return e.Arg("install_date")->text;
        return {};
    }
    SDKManager* sdk = nullptr;
};

TEST_F(EventWrappersTest, EventsBeforeTheInstallDateCarryTheDefaultAndAfterItTheDate) {
    sdk->Initialize();
    // Without this wait the typed service could miss the later event, and its date would come back
    // empty.
    engine::TypedAnalytics::WaitForChecks();
    sdk->SendAnalytics_Video_Ads_Reward();
    EXPECT_EQ(InstallDateOf("MapAnalytics", "Video_Ads_Reward"), "19990101");
    sdk->SetInstallDate("20240301");
    // A different event from the one above, as a repeated one would be found with the default date
    // it carried first.
    sdk->SendAnalytics_C_Scene("close");
    for (const char* service : {"Attribution", "MapAnalytics", "TypedAnalytics"}) EXPECT_EQ(InstallDateOf(service, "c_scene"), "20240301") << service;
}

TEST_F(EventWrappersTest, AnEventBeforeTheTypedServiceIsReadyReachesTheOthersOnly) {
    // The hold must come before Initialize, or the check could answer before the early event is
    // sent.
    engine::TypedAnalytics::HoldChecks(true);
    sdk->Initialize();
    sdk->SendAnalytics_C_Scene("early");
    EXPECT_EQ(Received("Attribution", "c_scene"), 1);
    EXPECT_EQ(Received("MapAnalytics", "c_scene"), 1);
    EXPECT_EQ(Received("TypedAnalytics", "c_scene"), 0);
    EXPECT_FALSE(sdk->typedAnalyticsManager->isInitialized());

    engine::TypedAnalytics::WaitForChecks();  // the worker answers "available"
    EXPECT_TRUE(sdk->typedAnalyticsManager->isInitialized());
    EXPECT_NE(sdk->typedAnalyticsManager->app(), nullptr);
    sdk->SendAnalytics_C_Scene("late");
    // One, not two: the early event was dropped for this service, not queued until it became
    // ready.
    EXPECT_EQ(Received("TypedAnalytics", "c_scene"), 1);
    // The social service hears of both and passes neither on.
    EXPECT_EQ(Received("Social", "c_scene"), 0);
}

TEST_F(EventWrappersTest, AFailedDependencyCheckDropsTheTypedServicesEventsForTheRun) {
    // Set before Initialize, so that the check it starts already finds this outcome.
    engine::TypedAnalytics::SetCheckOutcome(engine::DependencyStatus::UnavailableMissing);
    sdk->Initialize();
    engine::TypedAnalytics::WaitForChecks();
    sdk->SendAnalytics_C_Scene("close");
    EXPECT_EQ(Received("TypedAnalytics", "c_scene"), 0);
    EXPECT_EQ(Received("MapAnalytics", "c_scene"), 1);
    // The one error covers the whole run: the event sent after the failed check adds none.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
}

TEST_F(EventWrappersTest, ASecondStartStartsTheSequenceOverFromItsBeginning) {
    sdk->Initialize();
    // Counts how often the sequence has reached its activation step, so a first run left going
    // beside the second would show as an extra count.
    auto activations = [] {
        int n = 0;
        for (const auto& e : engine::ServiceJournal::Current().Entries("Social"))
            if (e.call == "SetAutoLogAppEventsEnabled") ++n;  // the sequence's own activation step
        return n;
    };
    sdk->SDKStart(true);
    Step(FramesFor(1.5));
    sdk->SDKStart(true);
    Step(FramesFor(1.9));
    // This is 3.4 seconds after the first start but 1.9 after the second. Activation comes about 2
    // seconds into a sequence, so the first start would have reached it by now had it not been
    // dropped.
    EXPECT_EQ(activations(), 0);
    Step(FramesFor(0.2));
    // Now 2.1 seconds after the second start, so the step has run, once.
    EXPECT_EQ(activations(), 1);
    Step(FramesFor(1.1));
    EXPECT_EQ(Received("MapAnalytics", "user_app_open"), 1);
    // Long enough for leftovers of either start to show up as a second activation or a second
    // app-open event.
    Step(FramesFor(5));
    EXPECT_EQ(activations(), 1);
    EXPECT_EQ(Received("MapAnalytics", "user_app_open"), 1);
}

TEST_F(EventWrappersTest, TheConsentStepTakesOnlyTrueForConsent) {
    auto* consent = GameObject::Create("Consent")->AddComponent<TrackingConsentManager>();
    // Letter case and surrounding spaces do not matter, but another word or an empty answer counts
    // as refusal.
    const std::pair<const char*, bool> cases[] = {{"True", true}, {" true ", true}, {"False", false}, {"yes", false}, {"", false}};
    for (const auto& [text, agreed] : cases) {
        SCOPED_TRACE(text);
        // Set again for each case, so that the last check proves this very answer cleared it.
        UserData::SaveData("IsEnableShowConsentView", true);
        consent->HandleShowConsentViewMsg(text);
        // The default is the opposite of the expected value, so an answer that was not stored
        // fails here and cannot pass by luck.
        EXPECT_EQ(UserData::LoadData("IsAgreeTracking", !agreed), agreed);
        EXPECT_FALSE(UserData::LoadData("IsEnableShowConsentView", true));
    }
}

TEST_F(EventWrappersTest, TheThirdAnalyticsServiceAdoptsAnObjectOfItsName) {
    // Must exist before Initialize, which looks for an object of this name.
    GameObject* kept = GameObject::Create(engine::BasicAnalytics::kObjectName);
    auto* basic = GameObject::Create("Basic")->AddComponent<BasicAnalyticsManager>();
    basic->basicAnalyticsTemplate = "Prefabs/Services/None";
    basic->Initialize();
    // Compares identity: a new object made from the template would not be this one.
    EXPECT_EQ(basic->basicAnalyticsObject.Get(), kept);
    EXPECT_TRUE(engine::ServiceJournal::Current().Entries("BasicAnalytics").empty()) << "initialised again";
}

}  // namespace
