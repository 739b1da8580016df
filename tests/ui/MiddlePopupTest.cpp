// The level's middle popups opened through the scene's button manager: the arguments they copy, the
// window name, the pause while they are up; what their buttons do; the back key; the "Start" banner; and
// how the pause and start popups look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BubbleShooter.h"
#include "scenes/MiddlePopups.h"
#include "scenes/UiTree.h"
#include "tests/ui/ShellFixture.h"
#include "ui/CleanButton.h"
#include "ui/LanguageManager.h"
#include "ui/MainButtonManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/SmallPopupSetter.h"
#include "tests/support/Screenshot.h"

using engine::GameObject;

namespace {

// The fail popup is opened by the level's fail, in the window the small "Fail" banner named.
void OpenFail() {
    // The window is named before the popup opens, so the popup finds it already asked for.
    // OpenQuit keeps the same order.
    UIManager::Instance()->OpenWindow("fail");
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Game(popups->middle_Fail, false);
}

// The quit popup is opened by the back key on the main screen.
void OpenQuit() {
    UIManager::Instance()->OpenWindow("quit");
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Main(popups->middle_Quit);
}

// Sets up a running level with openers for the game, coin and small popups, so that the button
// manager can open them as the scene does. Each opener is a separate object, which lets a test
// tell where a popup was opened. The popups are registered and their names filled in before any
// test opens one.
class MiddlePopupTest : public MiddlePopupShellTest {
protected:
    MiddlePopupTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/middle-popup-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/Resources"});
        language = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
        buttons = GameObject::Create("MainButtonManager")->AddComponent<MainButtonManager>();
        gameOpener = GameObject::Create("PopupOpener_Game")->AddComponent<PopupOpener>();
        coinOpener = GameObject::Create("PopupOpener_Game_CoinButton")->AddComponent<PopupOpener>();
        smallOpener = GameObject::Create("PopupOpener_Small")->AddComponent<PopupOpener>();
        popups->popupOpener_Game = gameOpener;
        popups->popupOpener_Game_CoinButton = coinOpener;
        popups->popupOpener_Small = smallOpener;
        scenes::RegisterMiddlePopups();
        scenes::SetMiddlePopupNames(*popups);
        // The small "Fail" banner that giving up opens; its own test is elsewhere.
        popups->small_Fail = "Fail";
        RegisterPopup("Prefabs/Popup/Game/Small.Fail");
        // The popups open over a level in progress; leaving one by giving up or quitting turns
        // inGame off again.
        game->inGame = true;
        ui->currentWindow = "in_game";
    }

    // The shooter whose shots and boosters the popups add to. Only where needed: its drawing would cover
    // the screenshots' canvas.
    void UseShooter() {
        shooter = GameObject::Create("BubbleShooter")->AddComponent<BubbleShooter>();
        game->bubbleShooter = shooter;
    }
    // A closing popup still exists until its animation ends, so the closing flag is asked instead
    // of whether the object is there.
    static bool Shown(const MiddlePopupSetter& setter) { return !setter.GetComponent<Popup>()->isClosing(); }

    LanguageManager* language = nullptr;
    PopupOpener *gameOpener = nullptr, *coinOpener = nullptr, *smallOpener = nullptr;
    BubbleShooter* shooter = nullptr;
};

TEST_F(MiddlePopupTest, EachLevelPopupCopiesItsArgumentsNamesItsWindowAndPausesTheGame) {
    struct Case {
        const char* name;
        std::function<void(MainButtonManager&)> open;
        PopupType type;
        const char* window;
        PopupOpener* opener;
        int part;             // the part shown by the argument, -1 none
        const char* price;    // the price shown, empty none
    };
    const std::vector<Case> cases{
        {"pause", [](MainButtonManager& b) { b.OpenPopup_Pause(); }, PopupType::PAUSE, "pause", gameOpener, -1, ""},
        {"resume", [](MainButtonManager& b) { b.OpenPopup_Resume(); }, PopupType::RESUME, "pause", gameOpener, -1, ""},
        {"out of shots", [](MainButtonManager& b) { b.OpenPopup_OutOfShots(3); }, PopupType::OUT_OF_SHOTS, "out_of_shot",
         gameOpener, 3, "41"},
        {"more bubbles", [](MainButtonManager& b) { b.OnButton_MoreBubbles(); }, PopupType::MORE_BUBBLES, "more_bubble",
         coinOpener, -1, "15"},
        {"item plus", [](MainButtonManager& b) { b.OpenPopup_ItemPlus(1); }, PopupType::ITEM_PLUS, "more_special_bubble",
         coinOpener, 1, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last row leaves its own window behind, "fail" after giving up, so time and window
        // are put back to those of a running level.
        engine::Time::SetTimeScale(1);
        ui->currentWindow = "in_game";
        MiddlePopupSetter* setter = Open(c.open);
        ASSERT_NE(setter, nullptr);
        // The popup destroys itself after closing. The reference notices that, while the plain
        // pointer could not be asked any more.
        engine::Ref<MiddlePopupSetter> alive = setter;
        EXPECT_EQ(popups->currentPopupType, c.type);
        EXPECT_EQ(setter->currentWindow, c.window);
        EXPECT_EQ(ui->currentWindow, c.window);
        // The pause is a time scale of 0, set by the time the popup is open.
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_EQ(setter->_popupOpener.Get(), c.opener);
        // All the parts are looked at, so a part left on by mistake is found too: for argument 3
        // only part 3 is on, and for -1 none is.
        for (std::size_t i = 0; i < setter->subItem.size(); ++i)
            EXPECT_EQ(setter->subItem[i]->activeSelf(), static_cast<int>(i) == c.part) << "part " << i;
        // The popups keep their price in different fields, so the first one that exists is taken:
        // left button, right button, then the right button's second text. A popup with none of
        // them compares as an empty price.
        const engine::Text* price = setter->leftButtonText ? setter->leftButtonText.Get()
                                    : setter->rightButtonText ? setter->rightButtonText.Get()
                                                              : setter->rightButtonTextSub.Get();
        EXPECT_EQ(price ? price->text : std::string(), c.price);

        Press(*setter, "CloseButton");
        // Time, the current popup and its type are given back at once on the press, not when the
        // closing animation has ended.
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);
        EXPECT_EQ(popups->currentPopupType, PopupType::NONE);
        // Half a second of frames, plus two to spare, lets the popup finish closing and be
        // destroyed; Settle then lets the window name come to rest.
        Step(FramesFor(0.5) + 2);
        Settle();
        EXPECT_FALSE(alive.IsValid());
        // Leaving out of shots gives the level up; every other popup goes back to the level.
        EXPECT_EQ(ui->currentWindow, c.type == PopupType::OUT_OF_SHOTS ? "fail" : "in_game");
        // Giving up the level turned this off, and the next row needs a running level.
        game->inGame = true;
    }
}

TEST_F(MiddlePopupTest, ButtonsActOnTheGame) {
    UseShooter();
    struct Case {
        const char* name;
        std::function<void(MainButtonManager&)> open;
        int coins;
        const char* button;
        bool closes;
        const char* window;
        int coinsAfter;
        int shotsAdded;
        std::function<void()> check;
    };
    const auto none = [] {};
    const std::vector<Case> cases{
        {"pause: resume", [](MainButtonManager& b) { b.OpenPopup_Pause(); }, 0, "ResumeButton", true, "in_game", 0, 0, none},
        // A retry asks for the level's "game_ready" window and restarts it at the fade's black (this bare shell
        // has no board to play it on, so the window name is checked as it is asked for).
        {"pause: retry", [](MainButtonManager& b) { b.OpenPopup_Pause(); }, 0, "RetryButton", true, "", 0, 0,
         [this] {
             EXPECT_TRUE(game->ieDelayReset.IsRunning());
             EXPECT_EQ(ui->currentWindowReport, "game_ready");
         }},
        {"pause: quit", [](MainButtonManager& b) { b.OpenPopup_Pause(); }, 0, "QuitButton", true, "", 0, 0,
         [this] {
             EXPECT_TRUE(game->awaitBackToMain);
             EXPECT_FALSE(game->inGame);
         }},
        {"continue, last step with just enough coins", [](MainButtonManager& b) { b.OpenPopup_OutOfShots(3); }, 41,
         "ContinueButton", true, "in_game", 0, 5,
         [this] {
             EXPECT_EQ(game->moveMoreCount, 4);
             EXPECT_EQ(shooter->specialBubbleCount[2], 1);  // lightning
             EXPECT_EQ(shooter->specialBubbleCount[3], 1);  // laser
             EXPECT_EQ(shooter->specialBubbleCount[0], 1);  // bomb
         }},
        {"continue, one coin short", [](MainButtonManager& b) { b.OpenPopup_OutOfShots(3); }, 40, "ContinueButton", false,
         "out_of_shot", 40, 0, [this] { EXPECT_EQ(game->moveMoreCount, 3); }},
        {"out of shots: give up", [](MainButtonManager& b) { b.OpenPopup_OutOfShots(0); }, 0, "GiveUpButton", true, "fail",
         0, 0, [this] { EXPECT_FALSE(game->inGame); }},
        {"ten more shots", [](MainButtonManager& b) { b.OnButton_MoreBubbles(); }, 20, "BuyButton", true, "in_game", 5, 10,
         [this] { EXPECT_TRUE(game->plusBubble); }},
        {"ten more shots, short of coins", [](MainButtonManager& b) { b.OnButton_MoreBubbles(); }, 14, "BuyButton", false,
         "more_bubble", 14, 0, [this] { EXPECT_FALSE(game->plusBubble); }},
        {"three rainbows", [](MainButtonManager& b) { b.OpenPopup_ItemPlus(1); }, 30, "BuyButton", true, "in_game", 0, 0,
         [this] { EXPECT_EQ(shooter->specialBubbleCount[1], 3); }},
        {"fail: retry", [](MainButtonManager&) { OpenFail(); }, 0, "RetryButton", true, "", 0, 0,
         [this] {
             EXPECT_TRUE(game->ieDelayReset.IsRunning());
             EXPECT_EQ(ui->currentWindowReport, "game_ready");
         }},
        {"fail: close", [](MainButtonManager&) { OpenFail(); }, 0, "CloseButtonWide", true, "", 0, 0,
         [this] {
             EXPECT_TRUE(game->awaitBackToMain);
             EXPECT_FALSE(game->inGame);
         }},
        {"quit the game: no", [](MainButtonManager&) { OpenQuit(); }, 0, "NoButton", true, "main", 0, 0, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->coin = c.coins;
        game->moveMoreCount = 3;
        game->plusBubble = false;
        game->awaitBackToMain = false;
        game->inGame = true;
        shooter->leftBubbleCount = 0;
        shooter->specialBubbleCount = {};
        engine::Time::SetTimeScale(1);
        ui->currentWindow = "in_game";
        MiddlePopupSetter* setter = Open(c.open);
        ASSERT_NE(setter, nullptr);
        engine::Ref<MiddlePopupSetter> alive = setter;
        Press(*setter, c.button);
        EXPECT_EQ(Shown(*setter), !c.closes);
        EXPECT_EQ(game->coin, c.coinsAfter);
        EXPECT_EQ(shooter->leftBubbleCount, c.shotsAdded);
        c.check();
        Settle();
        if (*c.window) {
            EXPECT_EQ(ui->currentWindow, c.window);
        }
        if (!c.closes) {
            EXPECT_EQ(Current(), setter);
            EXPECT_EQ(engine::Time::timeScale(), 0.f);
            Press(*setter, "CloseButton");
        }
        Step(FramesFor(0.5) + 2);
        EXPECT_FALSE(alive.IsValid());
        ui->StopAllCoroutines();
        game->StopAllCoroutines();
    }
}

TEST_F(MiddlePopupTest, TheBackKeyClosesOnlyThePopupWhoseWindowIsAskedFor) {
    MiddlePopupSetter* pause = Open([](MainButtonManager& b) { b.OpenPopup_Pause(); });
    ASSERT_NE(pause, nullptr);
    // More boosters over the pause: opened at once, the back key finds the name still blank.
    buttons->OpenPopup_ItemPlus(0);
    Step();
    MiddlePopupSetter* items = Current();
    // Two different popups are up from here on, and the later one is current.
    ASSERT_NE(items, pause);
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    // The key is used up without effect: while no window name has settled, neither popup may take
    // it.
    EXPECT_TRUE(Shown(*items));
    Settle();

    // The name has settled on the boosters' window, so the same key now closes that popup and only
    // that one.
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(Shown(*items));
    EXPECT_TRUE(Shown(*pause));
    EXPECT_EQ(Current(), pause);  // the one below is current again
    EXPECT_EQ(popups->currentPopupType, PopupType::PAUSE);
}

TEST_F(MiddlePopupTest, TheStartBannerHoldsTheShotsUntilItHasGone) {
    UseShooter();
    // Switched on first, so that the false below can only come from the banner.
    shooter->shootAble = true;
    popups->OpenPopup_Small(popups->small_Start);
    Step(2);
    EXPECT_TRUE(popups->smallPopupIsOn);
    EXPECT_FALSE(shooter->shootAble);
    // Kept as a reference because the banner removes itself, and its end is checked below.
    engine::Ref<SmallPopupSetter> banner = dynamic_cast<SmallPopupSetter*>(popups->currentSmallPopupSetter.Get());
    ASSERT_TRUE(banner.IsValid());
    Step(FramesFor(1.6) + 1);
    // The shots come back first; the banner's object and the smallPopupIsOn flag are checked only
    // half a second later, when its closing has had time to end.
    EXPECT_TRUE(shooter->shootAble);
    Step(FramesFor(0.5) + 2);
    EXPECT_FALSE(banner.IsValid());
    EXPECT_FALSE(popups->smallPopupIsOn);
}

// ---- Drawn ----

class MiddlePopupShotTest : public MiddlePopupTest {
protected:
    void TearDown() override {
        // The override holds for the whole process, so it is taken back here even when a test
        // stops at a failed check.
        engine::Device::SetLanguageOverride("");
        MiddlePopupTest::TearDown();
    }
    // Opens a popup, waits for it to stand still and returns the picture for pixel checks. The
    // file is written only when the environment variable asks for it.
    engine::PixelImage Shoot(const std::function<void()>& open, const std::string& file) {
        open();
        Step(FramesFor(0.6) + 2);  // opened, texts set, background faded in
        const engine::PixelImage shot = renderer->ReadPixels();
        SaveScreenshotIfAsked(shot, "PLIMBERRY_POPUP_SHOT", file);
        return shot;
    }
};

TEST_F(MiddlePopupShotTest, PauseAndStartDraw) {
    ASSERT_TRUE(renderer->ok());
    DrawLikeTheGame();
    // Set before Initialize, which takes the language from the device, so that the pictures show
    // English whatever the machine is set to.
    engine::Device::SetLanguageOverride("en");
    language->Initialize();
    const engine::PixelImage pause = Shoot([this] { buttons->OpenPopup_Pause(); }, "pause.png");
    // The panel's violet in the middle, the dim background at the edge.
    const engine::Color32 panel = pause.At(360, 700);
    // Comparing two channels checks the hue without tying the test to one exact shade of the
    // panel.
    EXPECT_GT(panel.b, panel.g);
    const engine::Color32 edge = pause.At(20, 20);
    // The three channels together reach 765 for white, so below 120 is nearly black.
    EXPECT_LT(edge.r + edge.g + edge.b, 120);  // the board dimmed
    // The pause popup is closed and given time to go, or it would also be in the picture of the
    // banner.
    Current()->OnButton_Game_Close();
    Step(FramesFor(0.5) + 2);

    // The picture of the banner is only there to be looked at; no pixel of it is checked.
    Shoot([this] { popups->OpenPopup_Small(popups->small_Start); }, "start.png");
}

}  // namespace
