// Whole runs on saves that a long life, a backup tool or a curious player left in a state the game never
// writes: counters at the top of an int, counts below 0. The player plays on, keeps what is theirs, and
// the log names what was out of range.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "tests/e2e/GameFlowFixture.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

using G = GlobalDefine;
constexpr int kTop = std::numeric_limits<int>::max();

// Every counter a start, a level's play and a clear raise.
const std::vector<std::string> kCounters = {
    "SESSION_TIME", "PLAY_TIME",  "PLAY_COUNT", "CLEAR_COUNT", "TOTAL_STAR", "TOTAL_SCORE", "TOTAL_POP", "TOTAL_DROP",
    "COIN",         "SPECIAL_BUBBLE_ITEMCOUNT_0", "SPECIAL_BUBBLE_ITEMCOUNT_1", "SPECIAL_BUBBLE_ITEMCOUNT_2",
    "SPECIAL_BUBBLE_ITEMCOUNT_3"};

using DamagedSave = GameFlowTest;

// A first clear pays coins (level 10) or a booster (level 40) onto counts already at the top; every
// counter the run raises stays at the top instead of wrapping round (which the sanitizer build stops on).
TEST_F(DamagedSave, CountersAtTheTopOfAnIntStayThereThroughAStartAPlayAndARewardedClear) {
    for (const int level : {10, 40}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LaunchReturning(level - 1, [] {
            MarkTutorialsSeen();
            for (const std::string& counter : kCounters) UserData::SaveData(counter, kTop);
        });
        ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
        ASSERT_NO_FATAL_FAILURE(PressPlay());
        ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
        ASSERT_EQ(Game()->level, level);
        ASSERT_TRUE(FireAt(90));  // a shot that lands: pops and drops are counted
        ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
        Game()->OnTouchLevelClear();
        ASSERT_TRUE(WaitForMiddlePopup(PopupType::GAME_REWARD)) << "the window is \"" << Window() << '"';
        Tap(MiddlePopupButton("CollectButton"));
        ASSERT_TRUE(WaitForWindow(G::window_clear)) << "the window is \"" << Window() << '"';
        Step(FramesFor(2));  // two more seconds of play time

        for (const std::string& counter : kCounters) EXPECT_EQ(UserData::LoadData(counter, 0), kTop) << counter;
        EXPECT_EQ(Game()->coin, kTop);
        EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), level);
        Quit();
    }
}

// The highest level cleared at the top of an int: the next level to play is the last one, never one
// past the top.
TEST_F(DamagedSave, EveryLevelClearedAtTheTopOfAnIntShowsTheComingSoonSign) {
    LaunchReturning(kTop, MarkTutorialsSeen);
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_FALSE(Ui()->mainPlayButton->activeSelf());
    EXPECT_TRUE(Ui()->mainComingSoon->activeSelf());
    EXPECT_EQ(TutorialManager::Instance()->GetNextTutorialLevel(), Game()->levelCount);
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), kTop);
}

// Counts the game cannot show are read as 0 where they are read, each with a warning naming its key.
TEST_F(DamagedSave, CountsBelowZeroReadAsZeroWithAWarning) {
    engine::Log::ClearEntries();
    LaunchReturning(0, [] {
        MarkTutorialsSeen();
        UserData::SaveData("CLEAR_LEVEL", -5);
        UserData::SaveData("COIN", -40);
        UserData::SaveData("SPECIAL_BUBBLE_ITEMCOUNT_2", -3);
    });
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->coin, 0);
    EXPECT_EQ(Ui()->myItemCoin->text, "0");
    // The play button names level 1, not "Level -4".
    EXPECT_TRUE(Ui()->m_oShortcutBtnText->text.ends_with(" 1")) << Ui()->m_oShortcutBtnText->text;
    EXPECT_EQ(Shooter()->specialBubbleCount[2], 0);
    for (const char* key : {"CLEAR_LEVEL", "COIN", "SPECIAL_BUBBLE_ITEMCOUNT_2"}) {
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning, std::string(key) + " is stored as -"), 1) << key;
        EXPECT_EQ(UserData::LoadData(key, -1), 0) << key;
    }

    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->level, 1);
}

// A first launch goes straight into level 1, before the player data store has started up: the level's
// reservation joins the stored ones instead of storing a list of one over them, and a record that no
// list names (left by an older game) is removed once found.
TEST_F(DamagedSave, TheFirstLevelOfARunAddsToTheStoredReservationsAndOrphansGo) {
    const std::string live = "2024-05-01 10:00:00,2024-06-01 00:00:00";  // the clock starts on 2024-05-10
    Launch([&] {
        UserData::SaveData("Usedinfo_Level_Summary", "5,6,7");
        for (const char* record : {"Usedinfo_Level_5", "Usedinfo_Level_6", "Usedinfo_Level_7", "Usedinfo_Level_9"})
            UserData::SaveData(record, live);
    });
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    ASSERT_EQ(Game()->level, 1);
    ASSERT_TRUE(StepUntil([] { return UserData::Instance()->loadComplete; }));
    // The month's calendar levels that the start-up picks are reserved too, after the stored ones.
    const std::vector<int> reserved = UserData::LoadListInt("Usedinfo_Level_Summary");
    ASSERT_GE(reserved.size(), 4u);
    EXPECT_EQ((std::vector<int>(reserved.begin(), reserved.begin() + 3)), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(std::count(reserved.begin(), reserved.end(), 1), 1);
    for (const char* kept : {"Usedinfo_Level_5", "Usedinfo_Level_6", "Usedinfo_Level_7"})
        EXPECT_EQ(UserData::LoadData(kept, ""), live) << kept;
    EXPECT_TRUE(UserData::HasKey("Usedinfo_Level_1"));
    // The orphan's old record is gone; the picker may have reserved level 9 afresh since.
    if (std::count(reserved.begin(), reserved.end(), 9) == 0) EXPECT_FALSE(UserData::HasKey("Usedinfo_Level_9"));
    else EXPECT_NE(UserData::LoadData("Usedinfo_Level_9", ""), live);
}

// An install whose string table is missing or holds no text: the game starts, and a first launch goes into
// level 1 while a returning player gets the main screen; the texts show their keys and the log names the
// table once.
TEST_F(DamagedSave, WithoutTextsTheGameStillStartsAndShowsTheKeys) {
    const struct {
        const char* name;
        const char* table;  // nullptr: none
        bool returning;
    } cases[] = {{"no table, first launch", nullptr, false}, {"header only, returning player", "KEY,한국어,영어\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder install;
        ASSERT_TRUE(engine::Files::CreateDirectories(install / "Resources"));
        ASSERT_EQ(::symlink(PLIMBERRY_SOURCE_DIR "/Resources/LevelData", (install / "Resources/LevelData").c_str()), 0);
        if (c.table) {
            ASSERT_TRUE(engine::Files::WriteAllText(install / "Resources/StringData.csv", c.table));
        }
        UseResources(install / "Resources");
        engine::Log::ClearEntries();
        if (c.returning) {
            LaunchReturning(3, MarkTutorialsSeen);
            ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
            EXPECT_EQ(Ui()->m_oShortcutBtnText->text, "T005 4");  // "Level 4"
        } else {
            Launch();
            ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
            EXPECT_EQ(Game()->level, 1);
        }
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "StringData.csv"), 1);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Routine of"), 0) << "no routine ended on an error";
        Quit();
    }
}

}  // namespace
