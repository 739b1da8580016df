/*
 * Checks how the current game type steers what the player sees: which home window opens, and which
 * theme and title the clear popup takes. The fixture works on the shared GameMode, GameThemes and
 * UIManager instances and gives the themes and titles values a test can recognise. ChangeMode
 * alone already switches the theme; the window name is read after OpenWindow_PerGameType.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameMode.h"
#include "game/GameThemes.h"
#include "tests/support/TestEngine.h"
#include "ui/UIManager.h"

namespace {

class GameModeTest : public EngineTest {
protected:
    GameModeTest() {
        mode = GameMode::Instance();
        themes = GameThemes::Instance();
        // Each clear-popup theme told apart by its title colour.
        themes->clearPopup_normal.titleText = engine::Color(0.1f, 0, 0);
        themes->clearPopup_daily.titleText = engine::Color(0.2f, 0, 0);
        themes->clearPopup_secret.titleText = engine::Color(0.3f, 0, 0);
        themes->clearPopup_jigsaw.titleText = engine::Color(0.4f, 0, 0);
        themes->clearPopup_adventure.titleText = engine::Color(0.5f, 0, 0);
        // Seven titles stand against five themes. Calendar and Daily share both theme and window,
        // so the title alone shows which of the two was chosen.
        mode->localizedText_ClearPopup = {"normal", "calendar", "collections", "daily", "secret", "jigsaw", "adventure"};
        ui = UIManager::Instance();
    }

    GameMode* mode = nullptr;
    GameThemes* themes = nullptr;
    UIManager* ui = nullptr;
};

struct ModeCase {
    GameType type;
    const char* homeWindow;
    float themeTitle;  // red of the clear popup's title colour
    const char* title;
};

TEST_F(GameModeTest, TheGameTypeChoosesTheHomeWindowAndTheClearPopupTheme) {
    const ModeCase cases[] = {
        {GameType::Normal, "main", 0.1f, "normal"},
        {GameType::Calendar, "calendar", 0.2f, "calendar"},
        {GameType::Collections, "collection", 0.1f, "collections"},
        {GameType::Daily, "calendar", 0.2f, "daily"},
        {GameType::Secret, "main", 0.3f, "secret"},
        {GameType::Jigsaw, "jigsaw", 0.4f, "jigsaw"},
        {GameType::Adventure, "adventure", 0.5f, "adventure"},
    };
    for (const ModeCase& c : cases) {
        // Emptied so that the name compared below was reported in this round and not left by an
        // earlier case.
        ui->currentWindowReport.clear();
        mode->ChangeMode(static_cast<int>(c.type));  // as a button sets it
        mode->OpenWindow_PerGameType();
        SCOPED_TRACE(c.homeWindow);
        EXPECT_EQ(mode->currentType, c.type);
        EXPECT_EQ(ui->currentWindowReport, c.homeWindow);
        EXPECT_FLOAT_EQ(themes->clearPopup_current.titleText.r, c.themeTitle);
        EXPECT_EQ(mode->currentText_ClearPopup, c.title);
    }
}

TEST_F(GameModeTest, ANumberThatIsNoGameTypeChangesNothing) {
    mode->ChangeMode(GameType::Jigsaw);
    // Starting from Jigsaw matters: its 0.4 differs from the normal theme's 0.1, so a fall back to
    // Normal would show as well.
    for (int number : {-1, 7, 42}) mode->ChangeMode(number);
    EXPECT_EQ(mode->currentType, GameType::Jigsaw);
    EXPECT_FLOAT_EQ(themes->clearPopup_current.titleText.r, 0.4f);
}

TEST_F(GameModeTest, TheSceneStartsOnTheMainTabInTheNormalMode) {
    // Both values are first moved away from the expected ones, so the checks pass only if the
    // start resets them.
    mode->ChangeMode(GameType::Adventure);
    mode->ChangeScene(SceneType::Event);
    Step();  // the stand-in's start
    EXPECT_EQ(mode->currentScene, SceneType::Main);
    EXPECT_EQ(mode->currentType, GameType::Normal);
    EXPECT_FLOAT_EQ(themes->clearPopup_current.titleText.r, 0.1f);
}

}  // namespace
