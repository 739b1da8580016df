// Whole runs through the game as a player meets it: the first launch into level 1 and on to level 2, a later
// launch on the level map, a level lost for want of shots (also after shots bought and after the fourth
// continue), the back key on every kind of screen and the back control, the pause,
// the app left for the background during a level, and a clear that must survive the app being killed.
//
// Levels are won through the test panel's level clear: the same clear the board runs when its last goal
// bubble goes, reached from the level's "in_game" window as the panel's button reaches it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/BubbleTypes.h"
#include "game/CellControl.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "tests/e2e/GameFlowFixture.h"
#include "ui/CleanButton.h"
#include "ui/ClearPopupSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

using G = GlobalDefine;

// The shipped level 84 hangs 267 bubbles over 9 shots: however the shots go, it cannot be won with them,
// nor with the twenty more that four continues bring.
constexpr int kHopelessLevel = 84;
// Level 148 hangs 362 bubbles over 12 shots, and ten bought ones do not change that.
constexpr int kManyBubblesLevel = 148;

class GameFlow : public GameFlowTest {
protected:
    // A returning player, past the booster tutorials, with `coins`, starts level `level` from the map.
    void PlayLevel(int level, int coins = 3) {
        LaunchReturning(level - 1, [coins] {
            for (const char* seen : {"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING", "TUTORIAL_LASER"})
                UserData::SaveData(seen, true);
            UserData::SaveData("COIN", coins);
        });
        ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
        ASSERT_NO_FATAL_FAILURE(PressPlay());
        ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
        ASSERT_EQ(Game()->level, level);
    }
    void PlayHopelessLevel(int coins = 3) { PlayLevel(kHopelessLevel, coins); }

    // Fires shots, left and right of straight up in turn, until only `left` are left.
    void FireDownTo(int left) {
        for (int shot = 0; Shooter()->leftBubbleCount > left; ++shot) {
            ASSERT_FALSE(Game()->clear) << "the level was won by shot " << shot;
            ASSERT_TRUE(FireAt(shot % 2 == 0 ? 75.0f : 105.0f)) << "the shooter never came ready for shot " << shot;
        }
    }

    // Fires the level's shots until the out-of-shots popup asks.
    void RunOutOfShots() {
        ASSERT_GT(Shooter()->leftBubbleCount, 0);
        ASSERT_NO_FATAL_FAILURE(FireDownTo(0));
        ASSERT_TRUE(WaitForMiddlePopup(PopupType::OUT_OF_SHOTS)) << "the window is \"" << Window() << '"';
        EXPECT_EQ(Shooter()->leftBubbleCount, 0);
    }

    // The level is lost: the "Fail" banner shows the loss on the board, then the fail popup comes up over it.
    void ExpectTheLevelFails() {
        ASSERT_TRUE(StepUntil([this] { return Popups()->currentSmallPopupSetter.Get() != nullptr; })) << "no Fail banner";
        EXPECT_EQ(MiddlePopup(), nullptr);
        EXPECT_FALSE(Game()->inGame);
        ASSERT_TRUE(WaitForMiddlePopup(PopupType::LEVEL_FAIL)) << "the window is \"" << Window() << '"';
        EXPECT_EQ(Window(), G::window_fail);
        EXPECT_EQ(Popups()->currentSmallPopupSetter.Get(), nullptr);
        EXPECT_FALSE(Game()->inGame);
    }

    // Out of shots, the player declines the continue (its button, or the back key).
    void GiveUp(bool withBackKey) {
        if (withBackKey)
            PressBack();
        else
            Tap(MiddlePopupButton("GiveUpButton"));
        ASSERT_NO_FATAL_FAILURE(ExpectTheLevelFails());
    }

    bool PausePopupUp() const { return MiddlePopupType() == PopupType::PAUSE; }

    // A screen reached on the way through one run, and where the game settles once the player has acted
    // on it.
    struct Visit {
        const char* where;
        std::function<void()> reach;
        std::string_view windowAfter;
        PopupType popupAfter;  // the middle popup on top then
    };
    // Goes through `visits` in order, doing `act` on each screen; `also` checks more of the outcome.
    void GoThrough(const std::vector<Visit>& visits, const std::function<void()>& act,
                   const std::function<void(const Visit&)>& also = {}) {
        for (const Visit& visit : visits) {
            SCOPED_TRACE(visit.where);
            ASSERT_NO_FATAL_FAILURE(visit.reach());
            act();
            ASSERT_TRUE(WaitForWindow(visit.windowAfter)) << "the window is \"" << Window() << '"';
            // Long enough for a second popup to have opened or a closed one to have gone.
            Step(FramesFor(1));
            EXPECT_EQ(Window(), visit.windowAfter);
            EXPECT_EQ(MiddlePopupType(), visit.popupAfter);
            if (also) also(visit);
        }
    }
};

TEST_F(GameFlow, FirstLaunchPlaysLevelOneAndItsClearLeadsToLevelTwo) {
    Launch();
    bool startBanner = false;
    ASSERT_TRUE(StepUntil([&] {
        if (Popups() && Popups()->currentSmallPopupSetter) startBanner = true;
        return Window() == G::window_in_game;
    })) << "the window is \"" << Window() << '"';
    EXPECT_TRUE(startBanner) << "the level came into play without its Start banner";
    EXPECT_EQ(Popups()->currentSmallPopupSetter.Get(), nullptr) << "the Start banner is still up";
    EXPECT_EQ(Game()->level, 1);
    EXPECT_FALSE(Ui()->mainCanvas->activeSelf());

    ClearPopupSetter* clearPopup = ClearLevel();
    ASSERT_NE(clearPopup, nullptr);
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), 1);
    EXPECT_EQ(UserData::LoadData("CLEAR_COUNT", 0), 1);
    Tap(Below(clearPopup->gameObject(), "NextButton"));
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->level, 2);
    EXPECT_TRUE(Game()->inGame);
    EXPECT_EQ(Popups()->currentClearPopupSetter.Get(), nullptr);
    EXPECT_EQ(Shooter()->leftBubbleCount, 9);  // level 2's own shots

    // Closed and launched again on the same save: the main window with level 2 as the next to play.
    Relaunch();
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), 1);
    EXPECT_FALSE(Game()->inGame);
    EXPECT_EQ(GlowingLevelOnMap(), 2);
}

TEST_F(GameFlow, LaterLaunchPlaysTheNextLevelFromTheMapAndComesBackToIt) {
    LaunchReturning(3);
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_TRUE(Ui()->mainCanvas->activeSelf());
    EXPECT_FALSE(Game()->inGame);
    EXPECT_EQ(GlowingLevelOnMap(), 4);

    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->level, 4);
    EXPECT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    EXPECT_FALSE(Ui()->mainCanvas->activeSelf());

    // Won and closed: back on the map, which now marks level 5.
    ClearPopupSetter* clearPopup = ClearLevel();
    ASSERT_NE(clearPopup, nullptr);
    Tap(Below(clearPopup->gameObject(), "CloseButton"));
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_FALSE(Game()->inGame);
    EXPECT_EQ(Popups()->currentClearPopupSetter.Get(), nullptr);
    EXPECT_TRUE(StepUntil([this] { return !Ui()->blackImage->gameObject()->activeSelf(); }));
    EXPECT_TRUE(Ui()->mainCanvas->activeSelf());
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), 4);
    EXPECT_EQ(GlowingLevelOnMap(), 5);
}

TEST_F(GameFlow, OutOfShotsThenRetryPlaysTheLevelAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayHopelessLevel());
    const int shots = Shooter()->leftBubbleCount;
    ASSERT_NO_FATAL_FAILURE(RunOutOfShots());
    ASSERT_NO_FATAL_FAILURE(GiveUp(false));

    Tap(MiddlePopupButton("RetryButton"));
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Game()->level, kHopelessLevel);
    EXPECT_EQ(MiddlePopup(), nullptr);
    EXPECT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    EXPECT_EQ(Shooter()->leftBubbleCount, shots);
    EXPECT_EQ(Game()->moveMoreCount, 0);
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), kHopelessLevel - 1);
}

TEST_F(GameFlow, OutOfShotsThenCloseReturnsToTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(PlayHopelessLevel());
    ASSERT_NO_FATAL_FAILURE(RunOutOfShots());
    ASSERT_NO_FATAL_FAILURE(GiveUp(true));

    Tap(MiddlePopupButton("CloseButtonWide"));
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(MiddlePopup(), nullptr);
    EXPECT_FALSE(Game()->inGame);
    EXPECT_TRUE(StepUntil([this] { return !Ui()->blackImage->gameObject()->activeSelf(); }));
    EXPECT_TRUE(Ui()->mainCanvas->activeSelf());
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), kHopelessLevel - 1);
    EXPECT_EQ(GlowingLevelOnMap(), kHopelessLevel);
}

// Shots bought with coins are the last: running out of them loses the level with no offer of a continue.
TEST_F(GameFlow, OutOfShotsAfterBuyingMoreShotsTheLevelFails) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel(kManyBubblesLevel, 40));
    engine::GameObject* plus = Shooter()->bubblePlusButton;
    ASSERT_NE(plus, nullptr) << "the level has no plus-shots button";
    EXPECT_FALSE(plus->activeInHierarchy());
    // With ten shots left the button comes in and offers ten more.
    ASSERT_NO_FATAL_FAILURE(FireDownTo(10));
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    ASSERT_TRUE(plus->activeInHierarchy());
    Tap(plus);
    ASSERT_TRUE(WaitForMiddlePopup(PopupType::MORE_BUBBLES)) << "the window is \"" << Window() << '"';
    Tap(MiddlePopupButton("BuyButton"));
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Shooter()->leftBubbleCount, 20);
    EXPECT_EQ(Game()->coin, 40 - G::moreBubblePrice);
    EXPECT_TRUE(Game()->plusBubble);
    EXPECT_FALSE(plus->activeInHierarchy()) << "more shots are offered once a level";

    ASSERT_NO_FATAL_FAILURE(FireDownTo(0));
    ASSERT_NO_FATAL_FAILURE(ExpectTheLevelFails());
    EXPECT_EQ(Game()->moveMoreCount, 0) << "a continue was offered";
}

// Four continues are offered, each for more coins; out of shots after the fourth, the level is lost.
TEST_F(GameFlow, OutOfShotsAfterTheFourthContinueTheLevelFails) {
    const int coins = G::extraBubblePrice[0] + G::extraBubblePrice[1] + G::extraBubblePrice[2] + G::extraBubblePrice[3];
    ASSERT_NO_FATAL_FAILURE(PlayHopelessLevel(coins));
    ASSERT_NO_FATAL_FAILURE(RunOutOfShots());
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(WaitForMiddlePopup(PopupType::OUT_OF_SHOTS)) << "the window is \"" << Window() << '"';
        Tap(MiddlePopupButton("ContinueButton"));
        ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
        EXPECT_EQ(Game()->moveMoreCount, step + 1);
        EXPECT_EQ(Shooter()->leftBubbleCount, 5);
        ASSERT_NO_FATAL_FAILURE(FireDownTo(0));
    }
    EXPECT_EQ(Game()->coin, 0);
    ASSERT_NO_FATAL_FAILURE(ExpectTheLevelFails());
}

// The game scene's back control goes to what is on top: a middle popup, the clear popup, else the shell's
// routing by window name.
TEST_F(GameFlow, TheBackControlGoesToWhatIsOnTop) {
    Launch();
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay() && Window() == G::window_in_game; }));
    Tap(Ui()->pauseButton->gameObject());
    ASSERT_TRUE(WaitForMiddlePopup(PopupType::PAUSE)) << "the window is \"" << Window() << '"';
    Game()->OnTouchBackButton();
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(MiddlePopup(), nullptr);

    ASSERT_NE(ClearLevel(), nullptr);
    Game()->OnTouchBackButton();
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(Popups()->currentClearPopupSetter.Get(), nullptr);

    Game()->OnTouchBackButton();
    EXPECT_TRUE(WaitForMiddlePopup(PopupType::QUIT)) << "the window is \"" << Window() << '"';
}

TEST_F(GameFlow, OutOfShotsAVideoPaysTheContinueAndTheLevelGoesOn) {
    ASSERT_NO_FATAL_FAILURE(PlayHopelessLevel());
    ASSERT_NO_FATAL_FAILURE(RunOutOfShots());
    const std::array<int, 4> boosters = Shooter()->specialBubbleCount;
    const int coins = Game()->coin;

    // The stand-in video has the screen for a few seconds of real time; a second tap asks for no second one.
    Tap(MiddlePopupButton("VideoButton"));
    MiddlePopupSetter* offer = MiddlePopup();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(StepUntil([this] { return MiddlePopup() == nullptr; }, FramesFor(5))) << "the video never paid";
    ASSERT_TRUE(WaitForWindow(G::window_in_game)) << "the window is \"" << Window() << '"';
    EXPECT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    // The first continue: five shots, no booster, no coins spent.
    EXPECT_EQ(Shooter()->leftBubbleCount, 5);
    EXPECT_EQ(Shooter()->specialBubbleCount, boosters);
    EXPECT_EQ(Game()->coin, coins);
    EXPECT_EQ(Game()->moveMoreCount, 1);
    EXPECT_TRUE(FireAt(80.0f));
    EXPECT_EQ(Shooter()->leftBubbleCount, 4);
}

// The booster preview puts its ring on the bubbles the held booster will take, and the shot takes the rings
// away.
class BoosterPreview : public GameFlow {
protected:
    std::vector<CellControl*> Outlined() const {
        std::vector<CellControl*> cells;
        for (CellControl* cell : Game()->poolManager->cellControlPool)
            if (cell && cell->outLine && cell->outLine->activeInHierarchy()) cells.push_back(cell);
        return cells;
    }
    void Hold(ItemType booster) {
        ASSERT_NO_FATAL_FAILURE(PlayLevel(kManyBubblesLevel));
        ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
        Shooter()->SpecialBubbleCountControl(static_cast<int>(booster), 1);
        Shooter()->SpecialBubbleReady(static_cast<int>(booster));
        ASSERT_EQ(Shooter()->specialBubbleNumber, static_cast<int>(booster));
        ASSERT_TRUE(AimAndHold(90.0f));
        ASSERT_NE(Shooter()->targetCellControl, nullptr) << "no landing cell straight up";
    }
};

TEST_F(BoosterPreview, TheBombMarksTheTwoRingsAroundItsLandingCell) {
    ASSERT_NO_FATAL_FAILURE(Hold(ItemType::bomb));
    const engine::Vector3 landing = Shooter()->targetCellControl->transform()->position();
    std::vector<CellControl*> expected;
    for (CellControl* cell : Game()->poolManager->cellControlPool) {
        if (!cell || !cell->BubbleOn || !cell->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = cell->transform()->position();
        // Neighbours stand 1 apart, the second ring 1.73 and 2; the third begins at 2.65.
        if (std::hypot(at.x - landing.x, at.y - landing.y) < 2.3f) expected.push_back(cell);
    }
    ASSERT_FALSE(expected.empty());
    std::vector<CellControl*> outlined = Outlined();
    std::sort(expected.begin(), expected.end());
    std::sort(outlined.begin(), outlined.end());
    EXPECT_EQ(outlined, expected);
    LetGo(90.0f);
    EXPECT_TRUE(Outlined().empty()) << "the rings stay after the shot";
}

TEST_F(BoosterPreview, TheRainbowMarksWhatItsShotPops) {
    ASSERT_NO_FATAL_FAILURE(Hold(ItemType::rainbow));
    const std::vector<CellControl*> outlined = Outlined();
    ASSERT_FALSE(outlined.empty()) << "the rainbow marks nothing";
    for (CellControl* cell : outlined) EXPECT_TRUE(cell->BubbleOn);
    LetGo(90.0f);
    EXPECT_TRUE(Outlined().empty()) << "the rings stay after the shot";
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); })) << "the shot never ended";
    for (CellControl* cell : outlined) EXPECT_FALSE(cell->BubbleOn) << "cell " << cell->cellNumber << " was marked and stayed";
}

// One run from the first level's fade to the main window and through a won level, the back key pressed on
// each screen on the way.
TEST_F(GameFlow, BackKeyOnEachWindow) {
    const std::vector<Visit> visits = {
        {"the fade into the first level", [this] {
             ASSERT_TRUE(StepUntil([this] { return Game() && Game()->inGame && Ui()->blackImage->gameObject()->activeSelf(); }));
         }, G::window_in_game, PopupType::NONE},
        {"a level in play", [this] { ASSERT_TRUE(WaitForWindow(G::window_in_game)); }, G::window_pause, PopupType::PAUSE},
        {"the pause popup", [this] { ASSERT_TRUE(WaitForMiddlePopup(PopupType::PAUSE)); }, G::window_in_game, PopupType::NONE},
        {"the pause popup closing", [this] {
             ASSERT_TRUE(WaitForWindow(G::window_in_game));
             PressBack();
             ASSERT_TRUE(WaitForMiddlePopup(PopupType::PAUSE));
             Tap(MiddlePopupButton("ResumeButton"));
         }, G::window_in_game, PopupType::NONE},
        {"a popup still opening", [this] {
             ASSERT_TRUE(WaitForWindow(G::window_in_game));
             PressBack();
             ASSERT_TRUE(PausePopupUp());
         }, G::window_pause, PopupType::PAUSE},
        {"the fade back to the main window", [this] {
             ASSERT_TRUE(WaitForMiddlePopup(PopupType::PAUSE));
             Tap(MiddlePopupButton("QuitButton"));
         }, G::window_main, PopupType::NONE},
        {"the main window", [this] { ASSERT_TRUE(WaitForWindow(G::window_main)); }, G::window_quit, PopupType::QUIT},
        {"the quit popup", [this] { ASSERT_TRUE(WaitForMiddlePopup(PopupType::QUIT)); }, G::window_main, PopupType::NONE},
        {"the clear popup", [this] {
             ASSERT_TRUE(WaitForWindow(G::window_main));
             ASSERT_NO_FATAL_FAILURE(PressPlay());
             ASSERT_NE(ClearLevel(), nullptr);
         }, G::window_main, PopupType::NONE},
    };
    Launch();
    GoThrough(visits, [this] { PressBack(); });
}

// The pause popup holds the game still while it is up, and each of its ways out lets it run again.
TEST_F(GameFlow, PauseHoldsTheGameUntilLeft) {
    Launch();
    ASSERT_TRUE(WaitForWindow(G::window_in_game));
    const int fullShots = Shooter()->leftBubbleCount;
    ASSERT_TRUE(FireAt(90));
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    ASSERT_EQ(Shooter()->leftBubbleCount, fullShots - 1);

    struct Exit {
        const char* button;
        std::string_view window;  // where the game settles
        int shots;                // the shots left then; -1 off the level
    };
    const Exit exits[] = {
        {"ResumeButton", G::window_in_game, fullShots - 1},  // the level goes on where it was
        {"RetryButton", G::window_in_game, fullShots},       // the level starts again
        {"QuitButton", G::window_main, -1},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(StepUntil([this] { return LevelInPlay() && Window() == G::window_in_game; }));
        ASSERT_NE(Ui()->pauseButton.Get(), nullptr) << "the level has no pause button";
        Tap(Ui()->pauseButton->gameObject());
        ASSERT_TRUE(WaitForMiddlePopup(PopupType::PAUSE)) << "the window is \"" << Window() << '"';
        const double paused = engine::Time::time();
        Step(FramesFor(2));
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(engine::Time::time(), paused) << "game time went on under the pause popup";
        EXPECT_FALSE(LevelInPlay());

        Tap(MiddlePopupButton(exit.button));
        EXPECT_EQ(engine::Time::timeScale(), 1);
        ASSERT_TRUE(WaitForWindow(exit.window)) << "the window is \"" << Window() << '"';
        EXPECT_EQ(MiddlePopup(), nullptr);
        EXPECT_GT(engine::Time::time(), paused);
        if (exit.shots < 0) {
            EXPECT_FALSE(Game()->inGame);
            continue;
        }
        EXPECT_TRUE(StepUntil([this] { return LevelInPlay(); }));
        EXPECT_EQ(Shooter()->leftBubbleCount, exit.shots);
    }
}

// The app left for the background during a level comes back to it paused; anywhere else it comes back as
// it was.
TEST_F(GameFlow, LeavingTheAppDuringALevelPausesIt) {
    const std::vector<Visit> visits = {
        {"a level in play", [this] { ASSERT_TRUE(StepUntil([this] { return LevelInPlay() && Window() == G::window_in_game; })); },
         G::window_pause, PopupType::RESUME},
        {"the resume popup", [] {}, G::window_pause, PopupType::RESUME},
        {"the main window", [this] {
             Tap(MiddlePopupButton("QuitButton"));
             ASSERT_TRUE(WaitForWindow(G::window_main));
         }, G::window_main, PopupType::NONE},
    };
    Launch();
    GoThrough(visits, [this] { LeaveAndReturn(); }, [this](const Visit& visit) {
        const bool held = visit.popupAfter != PopupType::NONE;
        std::vector<MiddlePopupSetter*> shown;
        Ui()->popupCanvas->GetComponentsInChildren(shown);
        EXPECT_EQ(shown.size(), held ? 1u : 0u) << "one popup at most";
        EXPECT_EQ(engine::Time::timeScale(), held ? 0 : 1);
    });
}

// The app is killed (no quit, no shutdown) while the clear popup is up: the next launch finds the clear.
TEST_F(GameFlow, AClearSurvivesTheAppBeingKilled) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Launch();
        const bool cleared = ClearLevel() != nullptr;
        if (cleared) ::raise(SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the first run never reached the clear popup (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

    Launch();
    ASSERT_TRUE(WaitForWindow(G::window_main)) << "the window is \"" << Window() << '"';
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", 0), 1);
    EXPECT_EQ(UserData::LoadData("CLEAR_COUNT", 0), 1);
    const int stars = UserData::LoadData("CLEAR_STAR_COUNT_1", 0);
    EXPECT_GT(stars, 0);
    EXPECT_EQ(UserData::LoadData("TOTAL_STAR", 0), stars);
    EXPECT_FALSE(UserData::LoadData("FIRST_START", true));
    EXPECT_EQ(GlowingLevelOnMap(), 2);
}

}  // namespace
