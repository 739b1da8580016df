// The main screen's events in the running game: the daily challenge played from its button and booked
// into its day, a clear that survives the app being killed right after it, the day's goals counting on
// the main screen, the secret level opened by the first three goals, the special event's button
// opening the event's screen, whose Play plays the chosen piece, and a calendar month completed from the
// calendar tab.
//
// Levels are won through the test panel's level clear, the clear the board runs when its last goal bubble
// goes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/CalendarManager.h"
#include "meta/EventManager.h"
#include "meta/GoalsSetter.h"
#include "meta/JigsawManager.h"
#include "meta/JigsawModule.h"
#include "meta/JigsawPiece.h"
#include "meta/MonthCalendar.h"
#include "meta/PanelTrophySetter.h"
#include "meta/RewardManager.h"
#include "meta/SlotSetter.h"
#include "meta/TrophyManager.h"
#include "meta/TrophySetter.h"
#include "tests/e2e/GameFlowFixture.h"
#include "ui/ClearPopupSetter.h"
#include "ui/UIManager.h"

namespace {

using G = GlobalDefine;

class EventFlow : public GameFlowTest {
protected:
    // A player past the tutorial levels, so that a button plays its own level, who has seen every tutorial.
    void LaunchOnMain(int cleared = 250, const std::function<void()>& stored = {}) {
        LaunchReturning(cleared, [&stored] {
            if (stored) stored();
            for (const char* booster : {"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING", "TUTORIAL_LASER"})
                UserData::SaveData(booster, true);
            for (int kind = 0; kind < 5; ++kind) UserData::SaveData("TUTORIAL_0_" + std::to_string(kind), true);
            for (int kind = 0; kind < 30; ++kind) UserData::SaveData("TUTORIAL_1_" + std::to_string(kind), true);
        });
        ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
        ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
    }
    engine::GameObject* MainObject(const char* name) const {
        engine::GameObject* found = Below(Ui()->mainCanvas.Get(), name);
        EXPECT_NE(found, nullptr) << "no " << name << " on the main screen";
        return found;
    }
    static EventManager& Events() { return *EventManager::Instance(); }
    // Plays the level the button starts, wins it and closes the clear popup; the home window of the mode.
    void PlayAndWin(const char* button, int expectedLevel, GameType expectedType) { PlayAndWin(MainObject(button), expectedLevel, expectedType); }
    void PlayAndWin(engine::GameObject* button, int expectedLevel, GameType expectedType) {
        Tap(button);
        ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
        EXPECT_EQ(Game()->level, expectedLevel);
        EXPECT_EQ(GameMode::Instance()->currentType, expectedType);
        ClearPopupSetter* clear = ClearLevel();
        ASSERT_NE(clear, nullptr);
        Tap(Below(clear->gameObject(), "CloseButton"));
        ASSERT_TRUE(StepUntil([this] { return !Game()->inGame && Ui()->mainCanvas->activeSelf() && !Ui()->currentWindow.empty(); }));
        ASSERT_TRUE(StepUntil([this] { return !Ui()->blackImage->gameObject()->activeSelf(); }));
    }
    static std::string Counter(std::size_t goal) {
        return EventManager::Instance()->mainGoalsSetter->clearCount[goal]->text;
    }
    static std::size_t GoalIndex(GoalEventType type) {
        const auto& goals = EventManager::Instance()->eventInfo_Goals.goals;
        for (std::size_t i = 0; i < goals.size(); ++i)
            if (goals[i].type == static_cast<int>(type)) return i;
        return goals.size();
    }
};

TEST_F(EventFlow, TheDailyChallengeButtonPlaysTodaysLevelAndBooksItsDay) {
    // A player who has seen the calendar's first-visit tutorial (the calendar is where the challenge goes home).
    ASSERT_NO_FATAL_FAILURE(LaunchOnMain(250, [] { UserData::SaveData("TUTORIAL_CALENDAR", true); }));
    const int daily = Events().eventInfo_Daily.level;
    ASSERT_GT(daily, 0);
    const std::size_t dozen = GoalIndex(GoalEventType::CLEAR_LEVEL_12);
    EXPECT_EQ(Counter(dozen), "0/12");
    ASSERT_NO_FATAL_FAILURE(PlayAndWin("DailyButton", daily, GameType::Daily));

    EXPECT_EQ(Window(), G::window_calendar) << "a daily challenge goes home to the calendar";
    EXPECT_EQ(GameMode::Instance()->currentType, GameType::Calendar);
    EXPECT_EQ(UserData::LoadListString("EventInfo_Daily").at(3), "1");
    EXPECT_EQ(UserData::LoadListInt("EventInfo_Daily_202405_Clear").at(9), 1);
    EXPECT_EQ(Counter(dozen), "1/12") << "the main screen's goals show the win";
    // The button now says the day is done, and a tap plays nothing.
    auto* button = MainObject("DailyButton");
    EXPECT_TRUE(Below(button, "Done")->activeSelf());
    EXPECT_FALSE(Below(button, "Play")->activeSelf());
}

// The app is killed right after the clear: the next launch finds the day, the challenge and the goal booked.
TEST_F(EventFlow, ABookedClearSurvivesTheAppBeingKilled) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        LaunchOnMain();
        Tap(MainObject("DailyButton"));
        const bool cleared = WaitForWindow(G::window_in_game) && ClearLevel() != nullptr;
        if (cleared) ::raise(SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the first run never won its level (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

    Launch();
    ASSERT_TRUE(WaitForWindow(G::window_main));
    ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
    EXPECT_TRUE(Events().eventInfo_Daily.cleared);
    EXPECT_EQ(UserData::LoadListInt("EventInfo_Daily_202405_Clear").at(9), 1);
    const Event_Goal* dozen = Events().eventInfo_Goals.Find(GoalEventType::CLEAR_LEVEL_12);
    ASSERT_NE(dozen, nullptr);
    EXPECT_EQ(dozen->clearCount, 1);
}

TEST_F(EventFlow, TheSpecialEventsButtonOpensItsScreenWhosePlayPlaysTheChosenPieceAndBooksIt) {
    ASSERT_NO_FATAL_FAILURE(LaunchOnMain());
    // The shipped gallery makes the first special event a jigsaw, offline too.
    ASSERT_EQ(Events().currentEvent, SpecialEventType::JIGSAW_PUZZLE);
    EXPECT_FALSE(MainObject("AdventureButton")->activeSelf());
    // The event's button opens the event tab; the first visit shows the jigsaw's tutorial over it.
    Tap(MainObject("JigsawButton"));
    ASSERT_TRUE(WaitForWindow("jigsaw_tutorial")) << "the window is \"" << Window() << '"';
    Tap(Below(Ui()->popupCanvas.Get(), "OkButton"));
    ASSERT_TRUE(WaitForWindow(G::window_jigsaw)) << "the window is \"" << Window() << '"';
    JigsawManager& jigsaw = *JigsawManager::Instance();
    for (int piece = 0; piece < 2; ++piece) {
        SCOPED_TRACE(piece);
        const JigsawPlate& first = Events().eventInfo_Jigsaw.jigsawPlate.at(0);
        const int level = first.levelList.at(static_cast<std::size_t>(piece));
        ASSERT_NE(jigsaw.currentPiece.Get(), nullptr);
        EXPECT_EQ(jigsaw.currentPiece->index, piece);
        ASSERT_NO_FATAL_FAILURE(PlayAndWin(jigsaw.playButton.Get(), level, GameType::Jigsaw));
        // Back on the jigsaw's screen, its piece uncovered.
        ASSERT_TRUE(WaitForWindow(G::window_jigsaw)) << "the window is \"" << Window() << '"';
        EXPECT_EQ(Events().eventInfo_Jigsaw.jigsawPlate.at(0).clearCount, piece + 1);
        EXPECT_EQ(Events().eventInfo_Jigsaw.jigsawPlate.at(0).clearList.at(static_cast<std::size_t>(piece)), 1);
        EXPECT_FALSE(jigsaw.Module(0)->Piece(piece)->pieceObject->activeSelf());
    }
    // A piece the player taps is the one Play plays.
    Tap(jigsaw.Module(0)->Piece(5)->gameObject());
    ASSERT_NO_FATAL_FAILURE(PlayAndWin(jigsaw.playButton.Get(), Events().eventInfo_Jigsaw.jigsawPlate.at(0).levelList.at(5), GameType::Jigsaw));
    EXPECT_EQ(Events().eventInfo_Jigsaw.jigsawPlate.at(0).clearList.at(5), 1);
    // The back key leads home, where the main play button goes back to the level map's levels.
    ASSERT_TRUE(WaitForWindow(G::window_jigsaw));
    PressBack();
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    PressPlay();
    ASSERT_TRUE(WaitForWindow(G::window_in_game));
    EXPECT_EQ(GameMode::Instance()->currentType, GameType::Normal);
    EXPECT_EQ(Game()->level, 251);
}

TEST_F(EventFlow, TheFirstThreeGoalsOpenTheSecretLevelOnTheMainScreen) {
    ASSERT_NO_FATAL_FAILURE(LaunchOnMain());
    // The day's goals, all but the secret one, one short of their targets.
    EventInfo_Goals& goals = Events().eventInfo_Goals;
    for (std::size_t i = 0; i < 3; ++i) goals.goals[i].clearCount = goals.goals[i].goalCount - (i == 2 ? 1 : 0);
    goals.CheckCompleteCount();
    Events().SaveEventInfo_Goals();
    Events().RefreshClearCountCache();
    Events().OnBackToMain();
    EXPECT_FALSE(MainObject("Secret")->activeSelf());

    // A dozen levels won: the third goal met, the secret level opens.
    Events().eventInfo_Goals.goals[2].clearCount = 11;
    PressPlay();
    ASSERT_TRUE(WaitForWindow(G::window_in_game));
    ClearPopupSetter* clear = ClearLevel();
    ASSERT_NE(clear, nullptr);
    Tap(Below(clear->gameObject(), "CloseButton"));
    ASSERT_TRUE(WaitForWindow(G::window_main));
    ASSERT_TRUE(StepUntil([this] { return !Ui()->blackImage->gameObject()->activeSelf(); }));
    ASSERT_TRUE(Events().eventInfo_Goals.CanPlaySecret());
    ASSERT_TRUE(MainObject("Secret")->activeInHierarchy());

    const int secret = Events().eventInfo_Secret.level;
    Tap(MainObject("PlaySecret"));
    ASSERT_TRUE(WaitForWindow(G::window_in_game));
    EXPECT_EQ(Game()->level, secret);
    EXPECT_EQ(GameMode::Instance()->currentType, GameType::Secret);
    clear = ClearLevel();
    ASSERT_NE(clear, nullptr);
    Tap(Below(clear->gameObject(), "CloseButton"));
    ASSERT_TRUE(WaitForWindow(G::window_main));
    EXPECT_EQ(GameMode::Instance()->currentType, GameType::Normal) << "a secret level goes home to the normal mode";
    EXPECT_TRUE(Events().eventInfo_Secret.cleared);
    EXPECT_EQ(UserData::LoadListString("EventInfo_Secret").at(3), "1");
    EXPECT_TRUE(MainObject("Won")->activeInHierarchy()) << "all four goals met";
}

// April 2024 is cleared but for its last day. The player turns the calendar back to April, which comes up
// on that day, plays it and wins: back on the calendar, April stays in view with the day's board picture,
// its trophy is full and the month-trophy popup comes up half a second later; its button leads back to
// the calendar.
TEST_F(EventFlow, TheLastOpenDayOfAMonthPlayedFromTheCalendarShowsItsPictureAndTheMonthsTrophy) {
    // Drawn for real, so that the board can be read back when the level first comes up.
    engine::OffscreenRenderer drawn(720, 1280);
    ASSERT_TRUE(drawn.ok());
    engine::SetCurrentRenderer(&drawn);
    struct Undraw {
        ~Undraw() { engine::SetCurrentRenderer(nullptr); }
    } undraw;
    ASSERT_NO_FATAL_FAILURE(LaunchOnMain(250, [] {
        std::vector<int> levels, clears(30, 1);
        for (int day = 1; day <= 30; ++day) levels.push_back(200 + day);
        clears[29] = 0;
        UserData::SaveList("EventInfo_Daily_202404_Level", levels);
        UserData::SaveList("EventInfo_Daily_202404_Clear", clears);
        UserData::SaveList("EventInfo_Daily_Summary", std::vector<std::string>{"202404"});
        UserData::SaveData("TUTORIAL_CALENDAR", true);
    }));
    Tap(Ui()->mainCanvas->Find("Footer/Row/Tab_1"));
    ASSERT_TRUE(WaitForWindow(G::window_calendar)) << "the window is \"" << Window() << '"';
    CalendarManager* calendar = Events().calendarManager.Get();
    ASSERT_NE(calendar, nullptr);
    Tap(calendar->prevButton.Get());
    ASSERT_TRUE(StepUntil([calendar] { return calendar->currentTime.month == 4; }));
    Step(FramesFor(1));
    EXPECT_EQ(Events().selectedDay, 30) << "April comes up on its one day not cleared";

    Tap(calendar->playButton.Get());
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->level, 230);
    EXPECT_EQ(GameMode::Instance()->currentType, GameType::Calendar);
    ClearPopupSetter* clear = ClearLevel();
    ASSERT_NE(clear, nullptr);
    Tap(Below(clear->gameObject(), "CloseButton"));
    ASSERT_TRUE(WaitForWindow(G::window_calendar)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(calendar->currentTime.month, 4) << "the calendar stays on the month played";
    EXPECT_EQ(UserData::LoadListInt("EventInfo_Daily_202404_Clear").at(29), 1);
    const SlotSetter* day30 = calendar->mirraCalendar->slotSetterList.at(static_cast<std::size_t>(29 + calendar->currentTime.dayOffset)).Get();
    EXPECT_TRUE(day30->hasSnapshot) << "the day shows the board kept when its level first came up";
    EXPECT_EQ(day30->fileName, "LevelData_230");
    ASSERT_FALSE(TrophyManager::Instance()->trophyList.empty());
    EXPECT_FLOAT_EQ(TrophyManager::Instance()->trophyList.back()->clearPercent, 1);

    ASSERT_TRUE(WaitForWindow(G::window_complete_trophy)) << "the window is \"" << Window() << '"';
    PanelTrophySetter* trophy = RewardManager::Instance()->currentPanelTrophy.Get();
    ASSERT_NE(trophy, nullptr) << "the month-trophy popup is not up";
    EXPECT_EQ(trophy->trophyMonth, 4);
    Tap(Below(trophy->gameObject(), "OkButton"));
    ASSERT_TRUE(WaitForWindow(G::window_calendar)) << "the window is \"" << Window() << '"';
    EXPECT_FALSE(RewardManager::Instance()->currentPanelTrophy);
}

}  // namespace
