// The way into the game: the title's splash and its load of the game scene, the game scene's start-up, the
// first launch straight into level 1, a later launch on the main window, and the play-time tick.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellMaker.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "game/TitleManager.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"
#include "ui/LevelButtonManager.h"
#include "ui/UIManager.h"

namespace {

// The splash, the grid's blocks, the black fade and the camera's way down to level 1 all end well within.
constexpr int kStartFrameLimit = 3000;

class StartUpTest : public EngineTest {
protected:
    StartUpTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/start-up-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
        engine::ScriptedInput::SetScreenSize({720, 1280});
        scenes::RegisterScenes();
    }

    GameManager* Game() const { return engine::FindObjectOfType<GameManager>(true); }

    // Steps until `done` holds, at most the start-up's limit; false when it never did.
    template <class Done> bool StepUntil(Done done) {
        for (int frame = 0; frame < kStartFrameLimit; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    void LoadGameScene() {
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
        Step();
        ASSERT_NE(Game(), nullptr);
        // The scene's components start in the frame after the one that built them.
        ASSERT_TRUE(StepUntil([this] { return Game()->coin != 0; })) << "the start-up never ran";
    }

    // The level is on and the player may shoot.
    bool LevelInPlay() const {
        GameManager* game = Game();
        if (!game || !game->bubbleShooter) return false;
        const BubbleShooter& shooter = *game->bubbleShooter;
        return game->inGame && !game->isGameStarting && shooter.shootAble && !shooter.isShooting;
    }
};

TEST_F(StartUpTest, TitleShowsTheSplashAndThenLoadsTheGameScene) {
    engine::SceneManager::LoadScene("01.TitleScene");
    Step();
    TitleManager* title = engine::FindObjectOfType<TitleManager>(true);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->splash, nullptr);
    EXPECT_TRUE(title->splash->activeSelf());
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // Still the title just before the splash time is over.
    Step(FramesFor(title->splashTime) - 2);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(title->splash->activeSelf());

    ASSERT_TRUE(StepUntil([this] { return Game() != nullptr; }));
    EXPECT_EQ(engine::SceneManager::GetSceneByName("01.TitleScene"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName(std::string(GlobalDefine::SCENE_GAME)), nullptr);
}

TEST_F(StartUpTest, ScreenFitByRatio) {
    struct Case {
        float width, height;
        bool phone;
        float background, objects;
    };
    const Case cases[] = {
        {1080, 1920, true, 1.0f, 1.0f},         // 16 : 9 exactly
        {1080, 2400, true, 0.8f, 0.8f},         // not above 1600 / 720
        {1080, 2520, true, 0.9524f, 0.7619f},   // taller than the background is made for
        {1536, 2048, false, 1.3333f, 1.0f},     // a tablet
        {720, 1280, true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const TitleManager::Fit fit = TitleManager::FitFor(c.width, c.height);
        EXPECT_EQ(fit.phone, c.phone) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.background, c.background, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.objects, c.objects, 1e-3) << c.width << "x" << c.height;
    }
    // A window with no area keeps scale 1 rather than dividing by zero.
    const TitleManager::Fit none = TitleManager::FitFor(0, 0);
    EXPECT_FLOAT_EQ(none.background, 1);
    EXPECT_FLOAT_EQ(none.objects, 1);
}

TEST_F(StartUpTest, StoredBackgroundZeroKeepsTheTitlesOwn) {
    EXPECT_EQ(TitleManager::BackgroundTemplate(7), "Prefabs/Background/Background_Game_007");
    engine::SceneManager::LoadScene("01.TitleScene");
    Step(2);
    TitleManager* title = engine::FindObjectOfType<TitleManager>(true);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->backgroundObject, nullptr);
    EXPECT_EQ(title->backgroundObject->name, "Background");
    EXPECT_EQ(title->currentBgIndex, 0);
}

TEST_F(StartUpTest, FirstLaunchGoesStraightIntoLevelOne) {
    ASSERT_TRUE(UserData::LoadData("FIRST_START", true));
    LoadGameScene();
    GameManager& game = *Game();
    EXPECT_EQ(game.coin, 3);
    EXPECT_EQ(UserData::LoadData("SESSION_TIME", 0), 1);
    EXPECT_GT(game.levelCount, 0);
    EXPECT_FALSE(game.levelSummaries.empty());
    const std::string installed = UserData::LoadData("FIRST_INSTALL_DATE", "-1");
    EXPECT_EQ(installed.size(), 8u);
    EXPECT_EQ(installed, game.firstInstallDate);
    EXPECT_EQ(game.abTestGroup, "A");
    EXPECT_TRUE(UserData::LoadData("TUTORIAL_1_15", false));
    EXPECT_FALSE(UserData::LoadData("TUTORIAL_1_14", false));

    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); })) << "level 1 never came into play";
    EXPECT_EQ(game.level, 1);
    EXPECT_FALSE(UserData::LoadData("FIRST_START", true));
    ASSERT_NE(game.uiManager, nullptr);
    // The black fade went through and has gone; the main window stayed behind the level.
    UIManager& ui = *game.uiManager;
    EXPECT_TRUE(StepUntil([&ui] { return !ui.blackImage->gameObject()->activeSelf(); }));
    EXPECT_TRUE(game.inGame);
    EXPECT_FALSE(game.uiManager->mainCanvas->activeSelf());
    EXPECT_TRUE(game.uiManager->titlePanel.Get() == nullptr || !game.uiManager->titlePanel->activeSelf());
}

TEST_F(StartUpTest, LaterLaunchLandsOnTheMainWindow) {
    UserData::SaveData("FIRST_START", false);
    UserData::SaveData("CLEAR_LEVEL", 12);
    UserData::SaveData("COIN", 40);
    UserData::SaveData("SESSION_TIME", 4);
    UserData::SaveData("FIRST_INSTALL_DATE", std::string("20240105"));
    UserData::SaveData("BG_INDEX", 99);  // from a build with more backgrounds than this one
    LoadGameScene();
    GameManager& game = *Game();
    EXPECT_EQ(game.coin, 40);
    EXPECT_GE(game.currentBgIndex, 0);
    EXPECT_LE(game.currentBgIndex, game.lastBgIndex);
    EXPECT_EQ(UserData::LoadData("SESSION_TIME", 0), 5);
    EXPECT_EQ(game.firstInstallDate, "20240105");
    EXPECT_EQ(UserData::LoadData("FIRST_INSTALL_DATE", "-1"), "20240105");

    UIManager& ui = *game.uiManager;
    ASSERT_TRUE(StepUntil([&ui] { return ui.currentWindow == GlobalDefine::window_main; }));
    EXPECT_FALSE(game.cellMaker->isLoading);
    // A while later still no level has started.
    Step(FramesFor(3));
    EXPECT_EQ(ui.currentWindow, GlobalDefine::window_main);
    EXPECT_FALSE(game.inGame);
    EXPECT_TRUE(ui.mainCanvas->activeSelf());
    EXPECT_FALSE(UserData::LoadData("FIRST_START", true));
    // The level map shows the stored progress: level 13 is the next to play and glows, 14 is locked.
    int shown = 0;
    for (LevelButtonManager* button : game.poolManager->levelButtonPool) {
        if (!button || (button->level != 13 && button->level != 14)) continue;
        ++shown;
        const engine::GameObject* glow = button->currentLevelEffect.Get();
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->activeSelf(), button->level == 13) << button->level;
    }
    EXPECT_GT(shown, 0);
}

TEST_F(StartUpTest, PlayTimeCountsRealSecondsAlsoWhilePaused) {
    UserData::SaveData("FIRST_START", false);
    UserData::SaveData("PLAY_TIME", 100);
    LoadGameScene();
    // The first tick comes at once.
    EXPECT_EQ(UserData::LoadData("PLAY_TIME", 0), 101);
    Step(FramesFor(1.0) + 1);
    EXPECT_EQ(UserData::LoadData("PLAY_TIME", 0), 102);
    // A popup holding the time scale at 0 does not stop the count.
    engine::Time::SetTimeScale(0);
    Step(FramesFor(2.0) + 1);
    EXPECT_EQ(UserData::LoadData("PLAY_TIME", 0), 104);
    EXPECT_EQ(Game()->playTime, 104);
}

}  // namespace

namespace {

class StartUpDeveloperTest : public StartUpTest {
protected:
    // A later launch settled on the main window, with the test panel's play field.
    void SetUp() override {
        UserData::SaveData("FIRST_START", false);
        UserData::SaveData("CLEAR_LEVEL", 2);
        LoadGameScene();
        game = Game();
        ASSERT_TRUE(StepUntil([this] { return game->uiManager->currentWindow == GlobalDefine::window_main; }));
        field = engine::GameObject::Create("PlayLevelField")->AddComponent<engine::InputField>();
        game->playLevelInput = field;
    }

    GameManager* game = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(StartUpDeveloperTest, PlayLevelIgnoresWhatIsNotALevel) {
    ASSERT_EQ(game->levelCount, 320);
    const int before = game->level;
    for (const char* text : {"", "abc", "0", "-4", "3x", "321", "99999999999"}) {
        field->SetText(text);
        game->OnTouchPlayLevel();
        Step(FramesFor(1));
        EXPECT_FALSE(game->inGame) << '"' << text << '"';
        EXPECT_EQ(game->level, before) << '"' << text << '"';
    }
}

TEST_F(StartUpDeveloperTest, PlayLevelStartsTheLevel) {
    field->SetText("320");
    game->OnTouchPlayLevel();
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); }));
    EXPECT_EQ(game->level, 320);
}

}  // namespace
