#pragma once
// The game scene as a returning player gets it: the start-up runs on a store that says the first start is
// over, on a screen of the size the test chooses (nothing is drawn; the canvases fit its size), until the
// main window has settled. The player acts through scripted taps on what the screen shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "scenes/Scenes.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/ScreenFixture.h"
#include "ui/UIManager.h"

class LaunchedGameTest : public ScreenTest {
protected:
    // The splash, the grid's blocks, a fade and the camera's way down onto a level all end well within.
    static constexpr int kFrameLimit = 3000;

    LaunchedGameTest() {
        engine::Application::SetPaths({PLIMBERRY_TEST_BINARY_DIR "/launched-game-data", PLIMBERRY_SOURCE_DIR "/Resources",
                                       PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
        CSVReader::isLevelEditor = false;
        CSVReader::levelFolder = "LevelData";
        SetScreen(720, 1280);
        scenes::RegisterScenes();
        UserData::SaveData("FIRST_START", false);
    }
    // The screen, and the one the scripted taps are mirrored in.
    void SetScreen(int width, int height) {
        ScreenTest::SetScreen(width, height);
        engine::ScriptedInput::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    }

    // Draws the screen as it stands and saves it as `name` in the folder `folderVariable` names, when it
    // names one; the test goes on with the screen it had.
    void SaveShotIfAsked(const char* folderVariable, const std::string& name) {
        const char* dir = std::getenv(folderVariable);
        if (!dir || !*dir) return;
        engine::OffscreenRenderer drawn(screen.w, screen.h);
        ASSERT_TRUE(drawn.ok());
        engine::SetCurrentRenderer(&drawn);
        Step(2);
        SaveScreenshotIfAsked(drawn.ReadPixels(), folderVariable, name);
        engine::SetCurrentRenderer(&screen);
    }

    // The next launch ships the fixture gallery (tests/fixtures/gallery: a catalogue of six "hobby" pictures
    // that lacks picture 2) in place of the game's own, into a gallery cache that starts empty, in a data
    // folder of this test's own (the tests run side by side).
    void ShipFixtureGallery() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path data =
            std::filesystem::path(PLIMBERRY_TEST_BINARY_DIR) / "launched-game-data" / (std::string(test->test_suite_name()) + "." + test->name());
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::Application::SetPaths({data.string(), engine::Application::resourcesPath(), PLIMBERRY_FIXTURES_DIR "/gallery"});
    }

    // Loads the game scene on what the store holds now and waits for the main window.
    void Launch() {
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
        Step();
        ASSERT_TRUE(StepUntil([this] { return Ui() && Ui()->currentWindow == GlobalDefine::window_main; }))
            << "the main window never settled";
    }

    GameManager* Game() const { return engine::FindObjectOfType<GameManager>(true); }
    UIManager* Ui() const { return engine::FindObjectOfType<UIManager>(true); }
    BubbleShooter* Shooter() const { return engine::FindObjectOfType<BubbleShooter>(true); }

    // Steps until `done` holds, at most the limit; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int limit = kFrameLimit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static engine::Rect ScreenRect(engine::GameObject* object) {
        return engine::UiGeometry::ScreenBounds(*dynamic_cast<engine::RectTransform*>(object->transform()));
    }

    // A tap on the centre of `object` as the screen shows it; whatever lies on top there takes it.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->activeInHierarchy()) << object->name << " is not shown";
        engine::ScriptedInput::Click(ScreenRect(object).Center());
        Step(3);
    }

    // The level is on and the player may aim and fire.
    bool LevelInPlay() const {
        const GameManager* game = Game();
        const BubbleShooter* shooter = Shooter();
        return game && shooter && game->inGame && !game->isGameStarting && !game->nextTurning && shooter->shootAble &&
               !shooter->isShooting && !shooter->bubbleColorChanging && game->cellManager && !game->cellManager->cellMove &&
               engine::Time::timeScale() == 1;
    }

};
