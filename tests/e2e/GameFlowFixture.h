#pragma once
// The whole game as the player starts it: the title scene, which hands over to the game scene, on a
// headless engine with what the app gives it (scripted input in place of the platform's events, the
// camera, silent audio, the preference store on a file in this test's own data folder, the log file
// there too). Nothing is drawn: the canvases fit the 720 x 1280 screen without a renderer.
//
// The player acts through scripted input only: a tap on an object's centre on screen, the back key. A
// restart ends the engine as quitting the app does and launches a new one on the same folder; what the
// player finds then is what the store kept.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
class Engine;
class GameObject;
class Component;
}  // namespace engine

class BubbleShooter;
class ClearPopupSetter;
class GameManager;
class MiddlePopupSetter;
class PopupList;
class UIManager;
enum class PopupType;

class GameFlowTest : public ::testing::Test {
protected:
    // The splash, the grid's blocks, a fade and the camera's way down onto a level all end well within.
    static constexpr int kFrameLimit = 3000;

    GameFlowTest();
    ~GameFlowTest() override;
    void TearDown() override { Quit(); }

    // Launches the game on this test's data folder. `before` runs on the new engine's store before the title
    // scene loads: the save a player would come back with.
    void Launch(const std::function<void()>& before = {});
    // Ends the run (the scenes unload, the store closes), as closing the app does.
    void Quit();
    void Relaunch() {
        Quit();
        Launch();
    }
    // Launches for a player who has played before and cleared `cleared` levels; `more` adds to that save.
    void LaunchReturning(int cleared, const std::function<void()>& more = {});
    // Stores every tutorial as seen, so that no tutorial stands between the player and a level.
    static void MarkTutorialsSeen();
    const std::string& dataFolder() const { return folder.path(); }
    // The Resources folder the next launch reads (the source tree's unless a test gives its own).
    void UseResources(const std::string& resources) { resourcesFolder = resources; }

    void Step(int frames = 1);
    // Steps until `done` holds, at most `limit` frames; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int limit = kFrameLimit);
    // Steps until the settled window name is `window`.
    bool WaitForWindow(std::string_view window, int limit = kFrameLimit);
    // Steps until the middle popup of `type` is up and its window has settled, so that it answers taps
    // and the back key.
    bool WaitForMiddlePopup(PopupType type, int limit = kFrameLimit);

    // A tap on the centre of `object` as the screen shows it: down in one frame, up in the next. Steps past
    // the release. The object must stand on screen; whatever lies on top of it there takes the tap.
    void Tap(engine::GameObject* object);
    // The back key pressed and let go; steps past it.
    void PressBack();
    // The app goes to the background (the window minimised) and comes back a frame later.
    void LeaveAndReturn();

    // ---- What the player sees ----
    GameManager* Game() const;
    UIManager* Ui() const;
    PopupList* Popups() const;
    BubbleShooter* Shooter() const;
    std::string Window() const;
    // The middle popup on top, or null.
    MiddlePopupSetter* MiddlePopup() const;
    PopupType MiddlePopupType() const;
    // The object named `name` anywhere below `root` (itself included), or null.
    static engine::GameObject* Below(engine::GameObject* root, std::string_view name);
    // A button of the middle popup on top, by its object's name; the test fails when there is none.
    engine::GameObject* MiddlePopupButton(std::string_view name) const;
    // The level is on and the player may aim and fire.
    bool LevelInPlay() const;

    // ---- The player's way through a level ----
    // A tap on the main screen's play button.
    void PressPlay();
    // Wins the level in play through the test panel's level clear (the clear the board runs when its last
    // goal bubble goes) once its "in_game" window has settled, and waits for the clear popup; null, with the
    // test failed, when either never came.
    ClearPopupSetter* ClearLevel();
    // The level the main screen's map marks as the one to play next (its glow), 0 when none.
    int GlowingLevelOnMap() const;

    // ---- The player's hand on the board ----
    // Aims from the shooter at `degrees` (counter-clockwise from its right) and lets go, once the shooter is
    // ready; false when it never became ready.
    bool FireAt(float degrees);
    // The same aim, held: pressed to one side and dragged round to `degrees`, not let go. LetGo fires.
    bool AimAndHold(float degrees);
    void LetGo(float degrees);

    static int FramesFor(double seconds);

private:
    engine::Vector2 ScreenAtShooter(float degrees) const;

    enginetest::TempFolder folder;
    std::string resourcesFolder = PLIMBERRY_SOURCE_DIR "/Resources";
    std::unique_ptr<engine::Engine> run;
};
