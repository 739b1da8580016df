// Every analytics event as the services receive it from a running game: each event's parameters, in order
// and in their number forms, read from what the journal recorded for the map-event service, the same for the
// attribution service, and the typed service's one number ("option2" of "i_scene"); and the two one-time
// milestones at the tenth app open and the tenth rewarded video shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ServiceJournal.h"
#include "foundation/UserData.h"
#include "services/SDKManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"

namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// Drives a launched game into a fixed state, sends events through the SDK manager or through the
// game's own actions, and compares what the service journal recorded with parameter lists built by
// hand. Play() has to run first in a test, because it stores the values that the expected texts
// are derived from. Sent() reads back the latest matching event, Expected() builds the list to
// compare it with, and Times() counts events where the number sent matters.
class AnalyticsEventsTest : public LaunchedGameTest {
protected:
    // Dereferences the search result unchecked, so the game has to be launched before this is
    // called.
    SDKManager& Sdk() const { return *engine::FindObjectOfType<SDKManager>(true); }

    // The game as it stands in the middle of level 7; the store as a player who has played a while has it.
    void Play() {
        // Stored before Launch(), so the start sequence already finds it; Expected() repeats the
        // same date as install_date.
        UserData::SaveData("FIRST_INSTALL_DATE", "20240101");
        Launch();
        // The start sequence's own app-open event has gone by.
        Step(FramesFor(4));
        GameManager& game = *Game();
        // Shows up inside the first option of user_app_open, as "user_B_set".
        game.abTestGroup = "B";
        game.level = 7;
        game.levelDifficulty = 2;
        // Most numbers here have fewer digits than their reported form, so the zero padding shows:
        // score 12345 is expected as "0012345", level 7 as "0007", 25 bubbles as "025".
        game.score = 12345;
        game.starCount = 3;
        game.playTime = 4321;
        Shooter()->maxBubbleCount = 25;
        Shooter()->leftBubbleCount = 4;
        Ui()->currentWindowReport = "in_game";
        UserData::SaveData("SESSION_TIME", 12);
        UserData::SaveData("CLEAR_LEVEL", 6);
        UserData::SaveData("PLAY_TIME", 345);
        UserData::SaveData("COIN", 12345678);
        UserData::SaveData("SPECIAL_BUBBLE_ITEMCOUNT_0", 2);
        UserData::DeleteData("SPECIAL_BUBBLE_ITEMCOUNT_1");  // a stock never stored counts 1
        UserData::SaveData("SPECIAL_BUBBLE_ITEMCOUNT_2", 15);
        UserData::SaveData("SPECIAL_BUBBLE_ITEMCOUNT_3", 0);
    }

    // What the last event of that name carried to `service`, its name first.
    static Parameters Sent(const std::string& service, const std::string& call, const std::string& event) {
        // A copy or view of one service's entries, taken at the time of the call: read it after
        // the event was sent.
        const auto journal = engine::ServiceJournal::Current().Entries(service);
        // Walks from the newest entry back, so an event sent several times in a test yields its
        // last sending.
        for (auto e = journal.rbegin(); e != journal.rend(); ++e) {
            // The presence of the "event" argument is tested before its text is read, so entries
            // of other calls without one are passed over.
            if (e->call != call || !e->Arg("event") || e->Arg("event")->text != event) continue;
            Parameters sent;
            for (const auto& [name, value] : e->args)
                if (name != "event") sent.emplace_back(name, value.text);
            return sent;
        }
        // An event never sent gives an empty list, which cannot equal an Expected() list, as that
        // holds at least three pairs.
        return {};
    }
    // Counts over the whole journal, which may already hold events from the launch, so tests
    // compare against a count taken beforehand.
    static int Times(const std::string& event) {
        int times = 0;
        for (const auto& e : engine::ServiceJournal::Current().Entries("MapAnalytics"))
            if (e.call == "LogEvent" && e.Arg("event") && e.Arg("event")->text == event) ++times;
        return times;
    }
    // Options are numbered from 1 in the order given: {"in_game", "0007"} becomes option1 and
    // option2. The log date is fixed, so the game's clock must stand on that day when the event is
    // sent.
    static Parameters Expected(const std::string& event, const std::vector<std::string>& options) {
        Parameters expected{{"event_name", event}, {"install_date", "20240101"}, {"log_date", "20240510"}};
        for (std::size_t i = 0; i < options.size(); ++i) expected.emplace_back("option" + std::to_string(i + 1), options[i]);
        return expected;
    }
};

TEST_F(AnalyticsEventsTest, EveryEventCarriesItsParametersInTheirForms) {
    ASSERT_NO_FATAL_FAILURE(Play());
    SDKManager& sdk = Sdk();
    // The four stocks Play() leaves, by index: 2, the missing one counted as 1, 15 and 0, each
    // padded to four digits.
    const std::vector<std::string> stocks{"0002", "0001", "0015", "0000"};
    // Takes the options by value, so the stocks are appended to a copy.
    auto with = [](std::vector<std::string> options, const std::vector<std::string>& more) {
        options.insert(options.end(), more.begin(), more.end());
        return options;
    };
    struct Case {
        std::string event;
        std::function<void()> send;
        std::vector<std::string> options;
    };
    // The arguments differ from the state where that tells something: the "ignored" given to
    // i_scene must not appear, since the window report "in_game" is sent instead, and the counts 3
    // and 1 of the item events are not among their options.
    const std::vector<Case> cases{
        {"user_app_open", [&] { sdk.SendAnalytics_User_App_Open(); },
         with({"user_B_set", "0", "0000", "00004321", "00012", "0006", "00345", "12345678"}, stocks)},
        {"i_scene_play", [&] { sdk.SendAnalytics_I_Scene_Play(); }, with({"0007", "025", "2", "12345678"}, stocks)},
        {"i_scene_clear", [&] { sdk.SendAnalytics_I_Scene_Clear(); },
         with({"0007", "025", "004", "0012345", "3", "2", "12345678"}, stocks)},
        {"i_scene_fail", [&] { sdk.SendAnalytics_I_Scene_Fail(); }, with({"0007", "025", "0012345", "3", "2", "12345678"}, stocks)},
        {"i_scene", [&] { sdk.SendAnalytics_I_Scene("ignored"); }, {"in_game", "0007"}},
        {"c_scene_clear", [&] { sdk.SendAnalytics_C_Scene_Clear("next"); }, {"0007", "next"}},
        {"c_scene_fail", [&] { sdk.SendAnalytics_C_Scene_Fail("retry"); }, {"0007", "retry"}},
        {"c_scene_movemore", [&] { sdk.SendAnalytics_C_Scene_MoveMore("buy_twice"); }, {"0007", "buy_twice"}},
        {"c_scene", [&] { sdk.SendAnalytics_C_Scene("close"); }, {"0007", "close"}},
        {"c_item_get", [&] { sdk.SendAnalytics_C_Item_Get("SpecialBubble", "2", 3); }, {"in_game", "0007", "2"}},
        {"c_item_use", [&] { sdk.SendAnalytics_C_Item_Use("SpecialBubble", "3", 1); }, {"in_game", "0007", "3"}},
        {"Video_Ads_Show", [&] { sdk.SendAnalytics_Video_Ads_Show(); }, {}},
        {"Video_Ads_Reward", [&] { sdk.SendAnalytics_Video_Ads_Reward(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        c.send();
        const Parameters expected = Expected(c.event, c.options);
        EXPECT_EQ(Sent("MapAnalytics", "LogEvent", c.event), expected);
        EXPECT_EQ(Sent("Attribution", "SendEvent", c.event), expected);
        // The typed service alone takes the level of a screen view as a number.
        Parameters typed = expected;
        // The last pair of i_scene is option2, the level, so "0007" becomes "7" for this service
        // only.
        if (c.event == "i_scene") typed.back().second = "7";
        EXPECT_EQ(Sent("TypedAnalytics", "LogEvent", c.event), typed);
    }

    // The comparison above sees only text; this checks that the level was recorded as a number
    // too.
    const auto typed = engine::ServiceJournal::Current().Entries("TypedAnalytics");
    for (auto e = typed.rbegin(); e != typed.rend(); ++e) {
        if (e->Arg("event")->text != "i_scene") continue;
        ASSERT_TRUE(e->Arg("option2")->number.has_value());
        EXPECT_EQ(*e->Arg("option2")->number, 7);
        break;
    }
    // Outside the game the screen view carries no level, so option1 stands alone.
    Ui()->currentWindowReport = "main";
    sdk.SendAnalytics_I_Scene("main");
    EXPECT_EQ(Sent("MapAnalytics", "LogEvent", "i_scene"), Expected("i_scene", {"main"}));
    // The social service hears of each event and passes none on.
    EXPECT_TRUE(engine::ServiceJournal::Current().Entries("Social").size() > 0);
    for (const auto& e : engine::ServiceJournal::Current().Entries("Social")) EXPECT_NE(e.call, "LogEvent");
}

TEST_F(AnalyticsEventsTest, TheTenthAppOpenAndTheTenthVideoShownEachSendTheirMilestoneOnce) {
    ASSERT_NO_FATAL_FAILURE(Play());
    SDKManager& sdk = Sdk();
    // Set after Play(), since the launch sends an app-open event of its own. From 8, the three
    // sends below bring the count to 9, 10 and 11.
    UserData::SaveData("APP_OPEN_COUNT", 8);
    UserData::SaveData("SEND_APP_OPEN_COUNT", false);
    UserData::SaveData("REWARD_VIEW_COUNT", 8);
    UserData::SaveData("SEND_REWARD_VIEW_COUNT", false);
    struct Case {
        const char* milestone;
        std::function<void()> send;
        const char* count;
    };
    const std::vector<Case> cases{{"i_app_open", [&] { sdk.SendAnalytics_User_App_Open(); }, "APP_OPEN_COUNT"},
                                  {"i_ad_rewerd_view", [&] { sdk.SendAnalytics_Video_Ads_Show(); }, "REWARD_VIEW_COUNT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milestone);
        const int before = Times(c.milestone);
        c.send();  // the ninth
        EXPECT_EQ(Times(c.milestone), before);
        c.send();  // the tenth
        EXPECT_EQ(Times(c.milestone), before + 1);
        EXPECT_EQ(Sent("MapAnalytics", "LogEvent", c.milestone), Expected(c.milestone, {}));
        c.send();  // the eleventh: counted, no milestone
        EXPECT_EQ(Times(c.milestone), before + 1);
        EXPECT_EQ(UserData::LoadData(c.count, 0), 11);
    }
}

TEST_F(AnalyticsEventsTest, ABoosterStockThatChangesReportsTheBooster) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Shooter()->SpecialBubbleCountControl(2, 3);
    EXPECT_EQ(Sent("MapAnalytics", "LogEvent", "c_item_get"), Expected("c_item_get", {"in_game", "0007", "2"}));
    // Taken after the first change, so only an event from the next call could raise it.
    const int before = Times("c_item_get");
    Shooter()->SpecialBubbleCountControl(1, 0);  // no change, no event
    EXPECT_EQ(Times("c_item_get"), before);
}

TEST_F(AnalyticsEventsTest, TheFailPopupsButtonsReportTheChoice) {
    ASSERT_NO_FATAL_FAILURE(Play());
    for (const char* choice : {"retry", "close"}) {
        SCOPED_TRACE(choice);
        PopupList& popups = *PopupList::Instance();
        popups.OpenPopup_Game(popups.middle_Fail, false);
        MiddlePopupSetter* popup = nullptr;
        // The popup may take some frames to appear, so the condition looks it up afresh each time.
        // The assertion also guards the pointer used below.
        ASSERT_TRUE(StepUntil([&] {
            popup = dynamic_cast<MiddlePopupSetter*>(popups.currentMiddlePopupSetter.Get());
            return popup && popup->popupType == PopupType::LEVEL_FAIL;
        }));
        // Set again just before the press, so the expected "0007" does not depend on what opening
        // the popup or the previous round did to the level.
        Game()->level = 7;
        if (std::string(choice) == "retry") popup->OnButton_Game_Fail_Retry();
        else popup->OnButton_Game_Fail_Close();
        EXPECT_EQ(Sent("MapAnalytics", "LogEvent", "c_scene_fail"), Expected("c_scene_fail", {"0007", choice}));
        // Gives the pressed button's effects two seconds to play out before the next round opens
        // the popup again.
        Step(FramesFor(2));
    }
}

}  // namespace
