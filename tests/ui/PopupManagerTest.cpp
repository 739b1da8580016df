// The legacy panels: a panel inside an animated parent closes by sliding the parent out, with the scroll
// sound and no popup register or pause; the main screen's close leaves the settings' own screens alone; the
// continue asks a coin more than its price and pays once however often it is tapped; a level left from a panel lands on "main"; the back key presses
// the panel's back button only while its own window is the one asked for; and the panel takes the screen
// fit's scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleShooter.h"
#include "game/GameMode.h"
#include "tests/ui/ShellFixture.h"
#include "ui/AnimTween.h"
#include "ui/CleanButton.h"
#include "ui/PopupManager.h"
#include "ui/ScaleAnalyser.h"

namespace {

using engine::GameObject;

engine::AudioClipPtr Clip(const char* name) { return engine::AudioClip::FromSamples(name, std::vector<float>(64, 0.1f)); }

class PopupManagerTest : public ShellTest {
protected:
    PopupManagerTest() {
        GameObject* sound = GameObject::Create("AudioManager");
        audio = sound->AddComponent<AudioManager>();
        audio->audioSource = sound->AddComponent<engine::AudioSource>();
        audio->scrollSound = Clip("scroll");
        audio->popupSound = Clip("popup");
        game->audioManager = audio;
        mode = GameObject::Create("GameMode")->AddComponent<GameMode>();

        GameObject* parent = GameObject::Create("AnimatedPanel", canvas, true);
        slide = parent->AddComponent<AnimTween>();
        slide->moveOut.hideOnFinished = true;
        GameObject* panel = GameObject::Create("Panel", parent, true);
        panel->SetActive(false);
        manager = panel->AddComponent<PopupManager>();
        manager->currentWindow = "pause";
        GameObject* back = GameObject::Create("BackButton", panel, true);
        manager->backButton = back->AddComponent<CleanButton>();
        manager->backButton->onClicked.AddListener([this] { ++backPresses; });
        panel->SetActive(true);
        // No analytics stand in this bare scene: the panel's call to them is what is checked.
        manager->sdkManagerSendAnalytics_C_Scene_Fail = [this](std::string_view button) { failReports.emplace_back(button); };
    }
    int Plays(const char* clip) const { return engine::RecordingAudioBackend::Current()->Count(clip); }
    // The window name as the panel was opened with it, settled.
    void OpenedIn(const std::string& window) {
        ui->OpenWindow(window);
        Settle();
    }
    bool SlidOut() {
        Step(FramesFor(slide->moveOut.duration) + 2);
        return !slide->gameObject()->activeSelf();
    }

    AudioManager* audio = nullptr;
    GameMode* mode = nullptr;
    AnimTween* slide = nullptr;
    PopupManager* manager = nullptr;
    int backPresses = 0;
    std::vector<std::string> failReports;
};

TEST_F(PopupManagerTest, AClosingPanelSlidesItsParentOutWithTheScrollSound) {
    engine::Time::SetTimeScale(0);  // a level paused under the panel: the slide runs on real time
    OpenedIn("pause");
    EXPECT_EQ(popups->currentMiddlePopupSetter.Get(), nullptr);  // no popup register
    manager->OnButton_Game_Close();
    EXPECT_TRUE(ui->currentWindow.empty());
    EXPECT_EQ(Plays("scroll"), 1);
    EXPECT_EQ(Plays("popup"), 0);
    EXPECT_TRUE(SlidOut());
    EXPECT_EQ(engine::Time::timeScale(), 1);  // the level resumes
    Settle();
    EXPECT_EQ(ui->currentWindow, GlobalDefine::window_in_game);
}

TEST_F(PopupManagerTest, TheMainScreensCloseLeavesTheSettingsOwnScreensAlone) {
    for (const char* own : {"language", "help", "opinion", "rate"}) {
        SCOPED_TRACE(own);
        OpenedIn(own);
        manager->OnButton_Main_Close("main");
        EXPECT_EQ(ui->currentWindow, own);
        EXPECT_TRUE(slide->gameObject()->activeSelf());
    }
    EXPECT_EQ(Plays("scroll"), 0);
    OpenedIn("mission");
    manager->OnButton_Main_Close("setting");
    EXPECT_TRUE(SlidOut());
    Settle();
    EXPECT_EQ(ui->currentWindow, "setting");
}

TEST_F(PopupManagerTest, TheContinueAsksACoinMoreThanItsPrice) {
    struct Case {
        int step, coins;
        bool paid;
    };
    // The prices are 8, 21, 32 and 41 coins; a fifth continue is not sold.
    const Case cases[] = {{0, 8, false}, {0, 9, true}, {1, 21, false}, {1, 22, true},
                          {3, 41, false}, {3, 42, true}, {4, 500, false}};
    auto* shooter = GameObject::Create("BubbleShooter")->AddComponent<BubbleShooter>();
    game->bubbleShooter = shooter;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", " << c.coins << " coins");
        slide->gameObject()->SetActive(true);
        game->moveMoreCount = c.step;
        game->coin = c.coins;
        shooter->leftBubbleCount = 0;
        OpenedIn("out_of_shot");
        manager->OnButton_Game_OutOfShots_Plus("buy_label");
        if (!c.paid) {
            EXPECT_EQ(game->coin, c.coins);
            EXPECT_EQ(ui->currentWindow, "out_of_shot");  // the back key still answers
            EXPECT_TRUE(slide->gameObject()->activeSelf());
            continue;
        }
        EXPECT_EQ(game->coin, 1);
        // A second tap while the panel slides away pays nothing more.
        game->coin = 100;
        manager->OnButton_Game_OutOfShots_Plus("buy_label");
        EXPECT_EQ(game->coin, 100);
        EXPECT_EQ(shooter->leftBubbleCount, 5);
        EXPECT_EQ(game->moveMoreCount, c.step + 1);
        EXPECT_TRUE(SlidOut());
        Settle();
        EXPECT_EQ(ui->currentWindow, GlobalDefine::window_in_game);
    }
}

TEST_F(PopupManagerTest, ALevelLeftFromAPanelLandsOnMainWhateverTheMode) {
    OpenedIn("clear");
    mode->ChangeMode(GameType::Calendar);
    manager->OnButton_Game_Clear_Next();  // a calendar level has no next level: the panel closes
    EXPECT_TRUE(game->awaitBackToMain);
    EXPECT_TRUE(SlidOut());
    Settle();
    EXPECT_EQ(ui->currentWindow, GlobalDefine::window_main);

    game->awaitBackToMain = false;
    slide->gameObject()->SetActive(true);
    OpenedIn("fail");
    manager->OnButton_Game_Fail_Close();
    EXPECT_TRUE(game->awaitBackToMain);
    // The panel's parent goes at the next full black, with the board.
    ASSERT_FALSE(ui->closeWindowPool.empty());
    EXPECT_EQ(ui->closeWindowPool.back().Get(), slide->gameObject());
    EXPECT_EQ(failReports, std::vector<std::string>{"close"});
    Settle();
    EXPECT_EQ(ui->currentWindow, GlobalDefine::window_main);
}

TEST_F(PopupManagerTest, TheBackKeyPressesTheBackButtonOnlyInThePanelsOwnWindow) {
    ui->OpenWindow("pause");
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(backPresses, 0);  // the name is still settling
    Settle();
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(backPresses, 1);

    // Another window asked for over the panel owns the key now.
    OpenedIn("more_bubble");
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(backPresses, 1);
}

TEST_F(PopupManagerTest, ThePanelTakesTheScreenFitsScaleWithTheObjectsScaledBesideIt) {
    GameObject* other = GameObject::Create("Ribbon", canvas, true);
    manager->scalerOthers.emplace_back(other->transform());
    ScaleAnalyser* analyser = ScaleAnalyser::Instance();
    analyser->currentScaleVector = {0.8f, 0.8f, 1};  // a tall phone
    Step();
    EXPECT_FLOAT_EQ(manager->transform()->localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(other->transform()->localScale.y, 0.8f);
    manager->useScaler = false;
    analyser->currentScaleVector = {1, 1, 1};
    Step();
    EXPECT_FLOAT_EQ(manager->transform()->localScale.x, 0.8f);
}

}  // namespace
