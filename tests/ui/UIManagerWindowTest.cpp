// The shell's window name (its settling delay and going back), the back key routed by it, and the black
// fade that swaps screens at full black and hands over at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/CellMaker.h"
#include "game/GameMode.h"
#include "tests/ui/ShellFixture.h"
#include "ui/CleanButton.h"

using engine::GameObject;

namespace {

class WindowTest : public ShellTest {
protected:
    WindowTest() {
        popups->middle_Quit = "Quit";
        RegisterPopup("Prefabs/Popup/Main/Middle.Quit");
        ui->pauseButton = Button("pause");
        ui->backButton_settings = Button("settings");
        ui->backButton_language = Button("language");
        ui->backButton_help = Button("help");
        ui->backButton_jigsaw = Button("jigsaw");
        ui->backButton_adventure = Button("adventure");
        ui->backButton_gallery = Button("gallery");
        auto* tab = GameObject::Create("MainTab", canvas, true)->AddComponent<engine::Toggle>();
        tab->onValueChanged.AddListener([this](bool on) { if (on) pressed.push_back("mainTab"); });
        ui->mainTabToggle = tab;
    }

    CleanButton* Button(const std::string& name) {
        auto* button = GameObject::Create(name, canvas, true)->AddComponent<CleanButton>();
        // The label is captured by value because the listener outlives this call, while `name` is
        // only a reference to the caller's string.
        button->onClicked.AddListener([this, name] { pressed.push_back(name); });
        return button;
    }

    // The black cover, hidden and clear, as the scene leaves it.
    engine::Image* MakeBlack() {
        GameObject* object = GameObject::Create("Black", canvas, true);
        auto* black = object->AddComponent<engine::Image>();
        black->color = {0, 0, 0, 0};
        object->SetActive(false);
        ui->blackImage = black;
        return black;
    }

    // Labels in the order the controls fired; the table test clears it before each row.
    std::vector<std::string> pressed;
};

TEST_F(WindowTest, ANameSettlesAfterItsDelayAndANewerChangeCancelsTheOlder) {
    ui->OpenWindow("calendar");
    EXPECT_EQ(ui->currentWindow, "");
    EXPECT_EQ(ui->currentWindowReport, "calendar");
    EXPECT_EQ(popups->currentWindow, "calendar");  // the register knows at once
    // Shorter than the settling delay, so the first change is still pending when the second one
    // replaces it.
    Step(FramesFor(0.3));
    ui->OpenWindow("collection");
    Step(FramesFor(0.5));  // 0.8 s after the first change, 0.5 s after the second
    EXPECT_EQ(ui->currentWindow, "");
    // Now about 0.6 s after the second change. The delay therefore lies between 0.5 s and 0.6 s
    // plus a frame, and the first name would already have landed at the 0.8 s check had it not
    // been cancelled.
    Step(FramesFor(0.1) + 1);
    EXPECT_EQ(ui->currentWindow, "collection");
    EXPECT_EQ(ui->prevWindow, "");  // the first name never landed
}

TEST_F(WindowTest, AChangeToNoNameGoesBackAndNeverLeavesTheBackKeyDead) {
    struct Case {
        const char* from;
        bool inGame;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"calendar", false, "calendar"},
        {"pause", false, "main"},     // "pause" is never gone back to
        {"pause", true, "in_game"},
        {"", false, "main"},          // blanked by a handler first
        {"", true, "in_game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        game->inGame = c.inGame;
        // Written directly to skip the delay, so each row starts with its name already in place.
        ui->currentWindow = c.from;
        ui->OpenWindow("");
        // Checked before any frame runs: going back takes effect at once, unlike a change to a new
        // name.
        EXPECT_EQ(ui->currentWindow, c.expected);
        Settle();
        // Checked again after the delay, to show that no pending change overwrites the name later.
        EXPECT_EQ(ui->currentWindow, c.expected);
    }
}

TEST_F(WindowTest, APreviousScreenGivenWithAChangeIsWhereItGoesBackTo) {
    ui->currentWindow = "main";
    ui->OpenWindow("daily_bonus", "calendar");
    Settle();
    // The second argument wins over the name that was current: "calendar" is recorded, not "main".
    EXPECT_EQ(ui->prevWindow, "calendar");
    ui->OpenWindow("");
    EXPECT_EQ(ui->currentWindow, "daily_bonus");  // going back from a settled name keeps it
}

TEST_F(WindowTest, TheBackKeyActsByWindowName) {
    struct Case {
        const char* window;
        std::vector<std::string> pressed;
        const char* nameAfter;  // right after the press
    };
    const std::vector<Case> cases{
        {"calendar", {"mainTab"}, ""},
        {"collection", {"mainTab"}, ""},
        // With no tutorial up the help screen takes its name back (a tutorial up closes: the help tests).
        {"help_item", {}, ""},
        {"help_bubble", {}, ""},
        {"jigsaw", {"jigsaw"}, ""},
        {"adventure", {"adventure"}, ""},
        {"help", {"help"}, ""},
        {"setting", {"settings"}, ""},
        {"language", {"language"}, ""},
        {"in_game", {"pause"}, ""},
        {"collection_gallery", {"gallery"}, "collection_gallery"},  // the gallery changes the name itself
        {"game_ready", {}, "game_ready"},
        {"tutorialSplash", {}, "tutorialSplash"},
        {"pause", {}, "pause"},  // the open popup reads the key itself
        {"clear", {}, "clear"},
        {"gdpr_eu", {}, "gdpr_eu"},
        {"mission", {}, "mission"},
        {"", {}, ""},  // settling
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        pressed.clear();
        if (ui->mainTabToggle) ui->mainTabToggle->SetIsOnWithoutNotify(false);
        ui->currentWindow = c.window;
        ui->BackButton();
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(ui->currentWindow, c.nameAfter);
    }
    EXPECT_TRUE(created.empty());
}

TEST_F(WindowTest, TheBackKeyOnTheMainScreenOpensTheQuitPopup) {
    ui->OpenWindow("main");
    // The name must land first, because the key is ignored while the name is empty.
    Settle();
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(created, std::vector<std::string>{"Prefabs/Popup/Main/Middle.Quit"});
    EXPECT_EQ(ui->currentWindow, "");
    EXPECT_EQ(ui->prevWindow, "");  // blanked before the change
    Settle();
    EXPECT_EQ(ui->currentWindow, "quit");
    // A second press now belongs to the quit popup.
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    Step(2);
    // Still one popup: the second press did not open another quit popup over the first.
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(WindowTest, TheFadeSwapsAtFullBlackAndCompletesWhileTheGameIsPaused) {
    engine::Image* black = MakeBlack();
    auto* maker = GameObject::Create("CellMaker")->AddComponent<CellMaker>();
    maker->isGridLoading = true;
    game->cellMaker = maker;
    GameObject* shown = GameObject::Create("Main", canvas, true);
    GameObject* hidden = GameObject::Create("Game", canvas, true);
    shown->SetActive(false);
    // Given an object instead of a name, the call only queues it; the object stays hidden until
    // the fade reaches full black.
    ui->OpenWindow(shown);
    ui->CloseWindow(hidden);
    // Sets the time scale to 0, so the fade can finish only if it does not depend on scaled game
    // time.
    ui->TimePause(true);

    ui->BlackOnOff(0);
    EXPECT_TRUE(black->gameObject()->activeSelf());
    EXPECT_FALSE(ui->blackComplete);
    Step(21);
    EXPECT_FLOAT_EQ(black->color.a, 1.f);
    // Rows still loading hold the black; nothing has swapped yet.
    Step(FramesFor(1.0));
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(ui->blackComplete);

    maker->isGridLoading = false;
    // The black is held for `gridLoadingDelay` after loading ends; the extra frame lets the swap
    // happen.
    Step(FramesFor(ui->gridLoadingDelay.seconds) + 1);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // Completion means the swap is done, not that the cover is gone: the black is still active
    // here and clears during the next 22 frames.
    EXPECT_TRUE(ui->blackComplete);
    EXPECT_TRUE(ui->openWindowPool.empty());
    EXPECT_TRUE(black->gameObject()->activeSelf());

    Step(22);
    EXPECT_FALSE(black->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(black->color.a, 0.f);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);  // the pause popup still holds the game
}

TEST_F(WindowTest, AtFullBlackTheFadeHandsOver) {
    struct Case {
        const char* name;
        int flag;
        bool awaitBackToMain, goToNextLevel, firstStart;
        int level;
        std::vector<std::string> calls;
        bool levelStarted;
        bool blackShownAtEnd;
        const char* windowAtEnd;
    };
    const std::vector<Case> cases{
        {"back to main", 0, true, false, false, 3, {"OnBackToMain"}, false, false, "in_game"},
        {"level start skips the hand-back", 1, true, false, false, 3, {}, false, false, "in_game"},
        // The next level starts at the black: its own fade finds the black opaque, and fades out onto it.
        {"next level", 0, false, true, false, 3, {}, true, false, "game_ready"},
        {"next past the last level", 0, false, true, false, 11, {}, false, false, "main"},
        {"first start drops the black at once", 0, false, false, true, 3, {}, false, false, "in_game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The way back to the main screen turns a secret level's mode back into the normal one.
        GameMode::Instance()->ChangeMode(GameType::Secret);
        engine::Image* black = MakeBlack();
        auto* label = GameObject::Create("LevelLabel", canvas, true)->AddComponent<engine::Text>();
        label->text = "Level 3";
        ui->inGameLevelLabel = label;
        UserData::SaveData("FIRST_START", c.firstStart);
        game->awaitBackToMain = c.awaitBackToMain;
        game->goToNextLevel = c.goToNextLevel;
        game->level = c.level;
        game->levelCount = 10;
        game->inGame = false;
        ui->currentWindow = "in_game";
        // The level start's own reset waits in game time; held here, only the start itself is seen.
        engine::Time::SetTimeScale(0);

        ui->BlackOnOff(c.flag);
        Step(21 + 1);
        EXPECT_EQ(ui->blackComplete, !c.levelStarted);
        const bool backToMain = GameMode::Instance()->currentType == GameType::Normal;
        EXPECT_EQ(backToMain ? std::vector<std::string>{"OnBackToMain"} : std::vector<std::string>{}, c.calls);
        EXPECT_EQ(game->inGame, c.levelStarted);  // GameManager.GameStart ran
        EXPECT_FALSE(game->awaitBackToMain && c.flag == 0);
        EXPECT_FALSE(game->goToNextLevel);
        EXPECT_EQ(label->text.empty(), c.flag == 0 && c.awaitBackToMain);
        Step(22);
        Settle();
        EXPECT_EQ(black->gameObject()->activeSelf(), c.blackShownAtEnd);
        EXPECT_EQ(ui->currentWindow, c.windowAtEnd);
        GameObject::Destroy(black->gameObject());
        Step();
    }
}

TEST_F(WindowTest, TimePauseSetsTheScaleOnlyWhenItChanges) {
    ui->TimePause(true);
    ui->TimePause(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    ui->TimePause(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    int pauses = 0;
    for (const auto& entry : engine::Log::Entries())
        if (entry.text.find("PAUSE") != std::string::npos) ++pauses;
    // Two pause calls and one resume leave a single "PAUSE" entry, so the repeated call did
    // nothing.
    EXPECT_EQ(pauses, 1);
}

}  // namespace
