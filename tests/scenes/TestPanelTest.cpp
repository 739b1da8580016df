// The developer test panel of a launched game: hidden from players, shown when the game manager asks for
// it, clear of the main screen's play button, and driven as a developer would, by tapping its fields,
// typing and tapping its buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/InputField.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/PopTimeLog.h"
#include "game/PoolManager.h"
#include "scenes/TestPanel.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/LevelButtonManager.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;

class TestPanelTest : public LaunchedGameTest {
protected:
    ~TestPanelTest() override { scenes::ShowTestPanelInGameScenes(false); }

    // A later launch with the panel asked for, settled on the main window.
    void LaunchWithPanel() {
        scenes::ShowTestPanelInGameScenes(true);
        Launch();
    }

    GameObject* Panel() const { return Game()->TestUIObj; }
    GameObject* PanelButton(const char* name) const { return Panel()->Find(name); }

    // Taps the field and types `text` on the keyboard.
    void Type(engine::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        Tap(field->gameObject());
        ASSERT_TRUE(field->isFocused());
        engine::ScriptedInput::Text(text);
        Step(2);
    }

    // The level-map button showing `level`, when the map has one.
    const LevelButtonManager* MapButton(int level) const {
        for (const LevelButtonManager* button : Game()->poolManager->levelButtonPool)
            if (button && button->level == level && button->gameObject()->activeInHierarchy()) return button;
        return nullptr;
    }
    static bool Glows(const LevelButtonManager* button) {
        return button && button->currentLevelEffect && button->currentLevelEffect->activeSelf();
    }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(TestPanelTest, PlayersNeverSeeIt) {
    Launch();
    GameManager& game = *Game();
    ASSERT_NE(game.TestUIObj, nullptr);
    EXPECT_FALSE(game.showDebugUI);
    EXPECT_FALSE(game.TestUIObj->activeInHierarchy());
}

TEST_F(TestPanelTest, ThePopTimeOverlayIsHiddenAndTheBoardFindsItsLog) {
    Launch();
    GameManager& game = *Game();
    ASSERT_NE(game.popTimeLog, nullptr);
    EXPECT_FALSE(game.popTimeLog->gameObject()->activeInHierarchy());
    ASSERT_NE(game.cellManager, nullptr);
    EXPECT_EQ(game.cellManager->PopLog(), game.popTimeLog);
}

TEST_F(TestPanelTest, ShownWhenAskedForAndClearOfThePlayButton) {
    struct Screen {
        int width;
        int height;
    };
    // The reference phone, a tall phone (the narrowest canvas) and a tablet.
    for (const Screen size : {Screen{720, 1280}, Screen{1080, 2400}, Screen{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SetScreen(size.width, size.height);
        LaunchWithPanel();
        GameManager& game = *Game();
        EXPECT_TRUE(game.showDebugUI);
        ASSERT_TRUE(game.TestUIObj->activeInHierarchy());
        for (engine::InputField* field : {game.clearLevelInput, game.playLevelInput, game.itemCountInput}) {
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(field->gameObject()->activeInHierarchy()) << field->gameObject()->name;
        }
        ASSERT_TRUE(Ui()->mainPlayButton);
        const engine::Rect panel = ScreenRect(game.TestUIObj);
        EXPECT_FALSE(Overlap(panel, ScreenRect(Ui()->mainPlayButton.Get())));
        EXPECT_GE(panel.x, 0);
        EXPECT_GE(panel.y, 0);
    }
}

TEST_F(TestPanelTest, SetClearStoresTheTypedLevelAndTheMapFollows) {
    UserData::SaveData("CLEAR_LEVEL", 0);
    LaunchWithPanel();
    ASSERT_TRUE(Glows(MapButton(1)));
    Type(Game()->clearLevelInput, "5");
    Tap(PanelButton("SetClearButton"));
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", -1), 5);
    EXPECT_FALSE(Glows(MapButton(1)));
    EXPECT_TRUE(Glows(MapButton(6)));
}

TEST_F(TestPanelTest, SetClearIgnoresWhatIsNotALevelAndStopsAtTheLast) {
    struct Case {
        const char* typed;
        int stored;
    };
    // The field keeps only what a whole number can be written with: letters never reach it.
    const Case cases[] = {{"abc", 2}, {"-", 2}, {"-3", 2}, {"999999", 320}};
    for (const Case& c : cases) {
        UserData::SaveData("CLEAR_LEVEL", 2);
        LaunchWithPanel();
        ASSERT_EQ(Game()->levelCount, 320);
        Type(Game()->clearLevelInput, c.typed);
        Tap(PanelButton("SetClearButton"));
        EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", -1), c.stored) << '"' << c.typed << '"';
    }
}

TEST_F(TestPanelTest, LevelClearClearsTheLevelInPlayOnly) {
    UserData::SaveData("CLEAR_LEVEL", 3);
    LaunchWithPanel();
    // On the main window there is no level to clear.
    Tap(PanelButton("LevelClearButton"));
    EXPECT_EQ(Ui()->currentWindow, GlobalDefine::window_main);
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", -1), 3);

    Tap(Ui()->mainPlayButton.Get());
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay() && Ui()->currentWindow == GlobalDefine::window_in_game; }))
        << "the level never came into play";
    ASSERT_EQ(Game()->level, 4);
    Tap(PanelButton("LevelClearButton"));
    EXPECT_TRUE(Game()->clear);
    EXPECT_EQ(UserData::LoadData("CLEAR_LEVEL", -1), 4);
    EXPECT_TRUE(StepUntil([this] { return Ui()->currentWindow == GlobalDefine::window_clear; }))
        << "the window is \"" << Ui()->currentWindow << '"';
}

}  // namespace
