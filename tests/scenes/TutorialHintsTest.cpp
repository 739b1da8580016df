// The hints a new player sees in the running game: the note of each of the first levels, which goes at the
// first press and stays gone, and goes when the level ends; the hand and the free note of the bomb in the
// first level that offers it; the note beside a booster on its first selections. With
// PLIMBERRY_HINT_SHOT=dir set, level 1's start and the bomb's tutorial are saved there to be looked at.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellControl.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "tests/scenes/LaunchedGameFixture.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class TutorialHintsTest : public LaunchedGameTest {
protected:
    // A player who has never played: the start-up goes straight into level 1.
    void FirstLaunch() {
        UserData::SaveData("FIRST_START", true);
        engine::SceneManager::LoadScene(std::string(GlobalDefine::SCENE_GAME));
        Step();
        ASSERT_TRUE(StepUntil([this] { return InPlayInGame(); })) << "level 1 never came into play";
        ASSERT_EQ(Game()->level, 1);
    }

    // A returning player who has cleared the levels before `level` starts it from the main screen.
    void PlayFromMain(int level) {
        UserData::SaveData("CLEAR_LEVEL", level - 1);
        Launch();
        TutorialManager::Instance()->CheckTutorialAndPlayGame(level);
    }

    // Past the "Start" banner and whatever tutorial the level opens: the player may aim.
    bool InPlayInGame() const { return Ui()->currentWindow == GlobalDefine::window_in_game && LevelInPlay(); }

    static MiddlePopupSetter* CurrentPopup() {
        PopupList* popups = engine::FindObjectOfType<PopupList>(true);
        return popups ? dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get()) : nullptr;
    }

    // Where a world point of the board stands on the screen, in the frame of the interface's rectangles.
    static engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A press well above the shooter and its release: one shot straight up.
    void ShootUp() {
        const engine::Vector2 shooter = OnScreen(Shooter()->transform()->position());
        const engine::Vector2 aim{shooter.x + 5, static_cast<float>(screen.h) * 0.6f};
        engine::ScriptedInput::PointerDown(aim);
        Step(3);
    }
    void Release() {
        const engine::Vector2 shooter = OnScreen(Shooter()->transform()->position());
        engine::ScriptedInput::PointerUp({shooter.x + 5, static_cast<float>(screen.h) * 0.6f});
        Step(3);
    }
};

TEST_F(TutorialHintsTest, LevelOnesNoteShowsOnAFirstLaunchAndGoesForGoodAtTheFirstPress) {
    FirstLaunch();
    GameManager& game = *Game();
    for (std::size_t i = 0; i < game.levelTutorialBox.size(); ++i) ASSERT_NE(game.levelTutorialBox[i], nullptr) << i;
    EXPECT_TRUE(Shown(game.levelTutorialBox[0]));
    EXPECT_FALSE(Shown(game.levelTutorialBox[1]));
    EXPECT_FALSE(Shown(game.levelTutorialBox[2]));

    ShootUp();
    EXPECT_FALSE(Shown(game.levelTutorialBox[0])) << "the press left the note up";
    Release();
    ASSERT_TRUE(StepUntil([this] { return Shooter()->shootCount == 1 && LevelInPlay(); })) << "the shot never ended";
    EXPECT_FALSE(Shown(game.levelTutorialBox[0])) << "the note came back after the shot";
}

TEST_F(TutorialHintsTest, TheNoteStandsBetweenTheBoardAndTheShooterOnEveryScreen) {
    FirstLaunch();
    GameManager& game = *Game();
    GameObject* box = game.levelTutorialBox[0];
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2340}, {1536, 2048}}) {
        SetScreen(width, height);
        Step(2);
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        const engine::Rect note = ScreenRect(box);
        EXPECT_GE(note.x, 0) << name;
        EXPECT_LE(note.x + note.width, static_cast<float>(width) + 0.5f) << name;
        // Half a cell of the board, on this screen.
        const engine::Vector3 centre = Shooter()->bubbleSpriteTransform[0]->position();
        const float radius = OnScreen(centre + engine::Vector3{0, 0.5f, 0}).y - OnScreen(centre).y;
        ASSERT_GT(radius, 0) << name;
        for (engine::Transform* bubble : Shooter()->bubbleSpriteTransform)
            EXPECT_GT(note.y, OnScreen(bubble->position()).y + radius) << name << ": the note covers the shooter";
        ASSERT_NE(game.cellManager->bottomCell, nullptr);
        EXPECT_LT(note.y + note.height, OnScreen(game.cellManager->bottomCell->transform()->position()).y - radius)
            << name << ": the note covers the board";
        SaveShotIfAsked("PLIMBERRY_HINT_SHOT", "hint_level1_" + name + ".png");
    }
}

TEST_F(TutorialHintsTest, EachOfTheFirstLevelsShowsItsOwnNoteUntilTheLevelEnds) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        PlayFromMain(level);
        ASSERT_TRUE(StepUntil([this] { return InPlayInGame(); })) << "the level never came into play";
        GameManager& game = *Game();
        ASSERT_EQ(game.level, level);
        for (std::size_t i = 0; i < game.levelTutorialBox.size(); ++i)
            EXPECT_EQ(Shown(game.levelTutorialBox[i]), static_cast<int>(i) == level - 1) << i;
        game.LevelClear();
        Step();
        EXPECT_FALSE(Shown(game.levelTutorialBox[static_cast<std::size_t>(level - 1)])) << "the clear left the note up";
    }
}

TEST_F(TutorialHintsTest, TheBombsTutorialPointsAtItsButtonUntilTheLevelIsLeft) {
    PlayFromMain(5);
    ASSERT_TRUE(StepUntil([this] { return CurrentPopup() != nullptr && Ui()->currentWindow == "tutorial_bomb"; }))
        << "no tutorial came up";
    GameManager& game = *Game();
    ASSERT_EQ(game.itemTutorialNum, 0);
    for (std::size_t i = 0; i < game.tutorialHand.size(); ++i) {
        EXPECT_EQ(Shown(game.tutorialHand[i]), i == 0) << "hand " << i;
        EXPECT_EQ(Shown(game.itemTutorialCounter[i]), i == 0) << "free note " << i;
    }
    // The hand stands on the bomb's own button, and no level note is up in a later level.
    ASSERT_NE(game.itemGaugeImageTransform[0], nullptr);
    EXPECT_EQ(game.tutorialHand[0]->parent(), game.itemGaugeImageTransform[0]->gameObject());
    for (GameObject* box : game.levelTutorialBox) EXPECT_FALSE(Shown(box));
    SaveShotIfAsked("PLIMBERRY_HINT_SHOT", "hint_bomb_card.png");

    Tap(CurrentPopup()->gameObject()->Find("InGameButton"));
    ASSERT_TRUE(StepUntil([this] { return InPlayInGame(); })) << "the level never came back into play";
    // The note stays for the level; the hand is the gauge's to show and hide from here on.
    for (std::size_t i = 0; i < game.tutorialHand.size(); ++i) {
        EXPECT_EQ(Shown(game.itemTutorialCounter[i]), i == 0) << "free note " << i;
        if (i != 0) {
            EXPECT_FALSE(Shown(game.tutorialHand[i])) << "hand " << i;
        }
    }
    SaveShotIfAsked("PLIMBERRY_HINT_SHOT", "hint_bomb.png");

    // The bomb taken: its note beside the shooter, gone at the press that aims it.
    BubbleShooter& shooter = *Shooter();
    shooter.SpecialBubbleReady(0);
    Step();
    for (std::size_t i = 0; i < shooter.specialBubbleTutorial.size(); ++i)
        EXPECT_EQ(Shown(shooter.specialBubbleTutorial[i]), i == 0) << "booster note " << i;
    // Both bomb notes up at once: whole on every screen, apart, and off the buttons and the shooter's bubble.
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2340}, {1536, 2048}}) {
        SetScreen(width, height);
        Step(2);
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        const engine::Rect free = ScreenRect(game.itemTutorialCounter[0]);
        const engine::Rect taken = ScreenRect(shooter.specialBubbleTutorial[0]);
        for (const engine::Rect& note : {free, taken}) {
            EXPECT_GE(note.x, 0) << name;
            EXPECT_LE(note.x + note.width, static_cast<float>(width) + 0.5f) << name;
            for (const auto& button : game.itemGaugeImageTransform)
                EXPECT_FALSE(Overlap(note, ScreenRect(button->gameObject()))) << name << ": a note covers " << button->gameObject()->name;
        }
        EXPECT_FALSE(Overlap(free, taken)) << name;
        const engine::Vector3 centre = shooter.bubbleSpriteTransform[0]->position();
        const engine::Vector2 bubble = OnScreen(centre);
        const float radius = OnScreen(centre + engine::Vector3{0, 0.5f, 0}).y - bubble.y;
        const engine::Rect bubbleRect{bubble.x - radius, bubble.y - radius, 2 * radius, 2 * radius};
        EXPECT_FALSE(Overlap(free, bubbleRect)) << name << ": the free note covers the shooter";
        EXPECT_FALSE(Overlap(taken, bubbleRect)) << name << ": the booster's note covers the shooter";
        SaveShotIfAsked("PLIMBERRY_HINT_SHOT", "hint_bomb_taken_" + name + ".png");
    }
    SetScreen(720, 1280);
    Step(2);
    ShootUp();
    EXPECT_FALSE(Shown(shooter.specialBubbleTutorial[0]));
    Release();
    ASSERT_TRUE(StepUntil([this] { return LevelInPlay(); })) << "the bomb's shot never ended";

    // Another try of the level is no longer the tutorial: the hand and the note are gone.
    game.Retry();
    ASSERT_TRUE(StepUntil([&game] { return !game.isGameStarting && game.inGame && game.itemTutorialNum == -1; }))
        << "the level never started again";
    for (std::size_t i = 0; i < game.tutorialHand.size(); ++i) {
        EXPECT_FALSE(Shown(game.tutorialHand[i])) << i;
        EXPECT_FALSE(Shown(game.itemTutorialCounter[i])) << i;
    }
}

}  // namespace
