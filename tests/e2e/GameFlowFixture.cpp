/*
 * Runs the whole game inside the test process, headless, on a manual clock and with scripted
 * input, so that a test decides when each frame happens. Launch builds an engine over the
 * fixture's folder and loads the title scene; after that the game moves only when a helper steps
 * it. The input helpers post an event and then step frames for the game to react, while the
 * waiting helpers step until the game's state matches. Launching again replaces the engine but
 * keeps the folder, which is how a test plays a second start on the same save.
 */
#include "tests/e2e/GameFlowFixture.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/CSVReader.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "game/PoolManager.h"
#include "scenes/Scenes.h"
#include "ui/ClearPopupSetter.h"
#include "ui/LevelButtonManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr float kScreenWidth = 720, kScreenHeight = 1280;
constexpr const char* kTitleScene = "01.TitleScene";

}  // namespace

GameFlowTest::GameFlowTest() {
    engine::Log::ClearEntries();
    engine::Log::SetEchoToStderr(false);
}

GameFlowTest::~GameFlowTest() {
    // Quitting first puts whatever the game logs while closing among the entries printed below,
    // and ends the engine while its data folder still exists.
    Quit();
    // A failing run shows what the game logged on its way, which the silenced echo kept off the screen.
    if (HasFailure())
        for (const auto& entry : engine::Log::Entries()) std::fprintf(stderr, "  log: %s\n", entry.text.c_str());
    // The log's settings and entries are shared by the whole process, so they are put back for the
    // next test.
    engine::Log::SetEchoToStderr(true);
    engine::Log::ClearEntries();
}

// The order matters: paths before the log and the store that are placed by them, services before
// the callback that may use them, and the callback before the first scene, so that what it stores
// is there when the title scene starts. No frame is stepped here.
void GameFlowTest::Launch(const std::function<void()>& before) {
    // The earlier engine goes first, so that two runs never have the same save open at once.
    Quit();
    engine::Application::SetPaths(
        {folder.path(), resourcesFolder, PLIMBERRY_SOURCE_DIR "/StreamingAssets"});
    // These are static and outlive an engine, so a value left by an earlier test in the process
    // would otherwise carry over.
    CSVReader::isLevelEditor = false;
    CSVReader::levelFolder = "LevelData";
    engine::Log::SetFile(engine::Files::JoinPath(folder.path(), "plimberry.log"));

    engine::EngineOptions options;
    options.headless = true;
    options.clock = std::make_unique<engine::ManualClock>();
    run = std::make_unique<engine::Engine>(std::move(options));
    // The services in the order the app sets them: input first, so that every later hook sees the frame's
    // events, then the camera's drawing, the audio and the store.
    engine::InputState& input = engine::InputState::Of(*run);
    // Real window events are shut out, leaving scripted input as what the game reacts to.
    input.UsePlatformEvents(false);
    input.SetScreenSize({kScreenWidth, kScreenHeight});
    engine::CameraSystem::Of(*run);
    run->SetService<engine::AudioBackend>(std::make_unique<engine::RecordingAudioBackend>());
    engine::UsePrefStore(
        *run, engine::MakeFilePrefStore(engine::Files::JoinPath(engine::Application::persistentDataPath(), "prefs.sqlite")));

    if (before) before();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(kTitleScene);
}

// The extra callback runs after the two basic values and can therefore override them. Capturing it
// by reference works because Launch calls the lambda before it returns.
void GameFlowTest::LaunchReturning(int cleared, const std::function<void()>& more) {
    Launch([cleared, &more] {
        UserData::SaveData("FIRST_START", false);
        UserData::SaveData("CLEAR_LEVEL", cleared);
        if (more) more();
    });
}

// Writes to the current preference store, so it needs a launched engine, or a call from Launch's
// callback. The loops cover TUTORIAL_0_0 to TUTORIAL_1_63, 128 keys in all.
void GameFlowTest::MarkTutorialsSeen() {
    for (const char* seen : {"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING", "TUTORIAL_LASER"})
        UserData::SaveData(seen, true);
    for (int category = 0; category < 2; ++category)
        for (int kind = 0; kind < 64; ++kind)
            UserData::SaveData("TUTORIAL_" + std::to_string(category) + "_" + std::to_string(kind), true);
}

// Does nothing without a run, so Launch and the destructor can both call it freely. The engine is
// destroyed before the log file is let go, so its closing lines still reach the file.
void GameFlowTest::Quit() {
    if (!run) return;
    run.reset();
    engine::Log::SetFile("");
}

// A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
// failure.
void GameFlowTest::Step(int frames) {
    ASSERT_NE(run, nullptr) << "the game is not running";
    run->StepFrames(frames);
}

// The condition is checked before each frame and once more after the last. With a limit of 2 that
// is check, step, check, step, check; a condition that already holds costs no frame.
bool GameFlowTest::StepUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        run->Step();
    }
    return done();
}

bool GameFlowTest::WaitForWindow(std::string_view window, int limit) {
    // The interface is looked up afresh on every check, because there is none until the game scene
    // has come in.
    return StepUntil([this, window] { return Ui() && Ui()->currentWindow == window; }, limit);
}

bool GameFlowTest::WaitForMiddlePopup(PopupType type, int limit) {
    return StepUntil(
        [this, type] {
            const MiddlePopupSetter* popup = MiddlePopup();
            // The type alone is not enough: the popup must also own the current window, or another
            // window is still in front.
            return popup && popup->popupType == type && Ui()->currentWindow == popup->currentWindow;
        },
        limit);
}

// Clicks the middle of the object's screen bounds instead of calling its handler, so the tap takes
// the same way through the interface as a player's. A hidden object is reported but the click is
// still made.
void GameFlowTest::Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
    ASSERT_NE(rect, nullptr) << object->name << " is not on the interface";
    EXPECT_TRUE(object->activeInHierarchy()) << object->name << " is not shown";
    const engine::Vector2 centre = engine::UiGeometry::ScreenBounds(*rect).Center();
    engine::ScriptedInput::Click(centre);
    run->StepFrames(3);
}

void GameFlowTest::PressBack() {
    engine::ScriptedInput::KeyPress(engine::KeyCode::Escape);
    run->StepFrames(3);
}

void GameFlowTest::LeaveAndReturn() {
    run->SetApplicationPaused(true);
    // One frame passes while paused, so the game lives through a frame in that state before it
    // resumes.
    run->Step();
    run->SetApplicationPaused(false);
    run->StepFrames(2);
}

// These four search anew on each call and keep nothing, since a scene change or a new launch
// replaces the objects. The result is null while there is no such object.
GameManager* GameFlowTest::Game() const { return engine::FindObjectOfType<GameManager>(true); }
UIManager* GameFlowTest::Ui() const { return engine::FindObjectOfType<UIManager>(true); }
PopupList* GameFlowTest::Popups() const { return engine::FindObjectOfType<PopupList>(true); }
BubbleShooter* GameFlowTest::Shooter() const { return engine::FindObjectOfType<BubbleShooter>(true); }

std::string GameFlowTest::Window() const {
    const UIManager* ui = Ui();
    return ui ? ui->currentWindow : std::string("(no game scene)");
}

MiddlePopupSetter* GameFlowTest::MiddlePopup() const {
    const PopupList* popups = Popups();
    return popups ? dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get()) : nullptr;
}

PopupType GameFlowTest::MiddlePopupType() const {
    const MiddlePopupSetter* popup = MiddlePopup();
    return popup ? popup->popupType : PopupType::NONE;
}

// Searches depth first, the root included, and returns the first match in child order. Inactive
// objects are found too, and where a name occurs twice a nearer root is needed to reach the later
// one.
engine::GameObject* GameFlowTest::Below(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (const auto& child : root->children())
        if (engine::GameObject* found = Below(child.get(), name)) return found;
    return nullptr;
}

engine::GameObject* GameFlowTest::MiddlePopupButton(std::string_view name) const {
    MiddlePopupSetter* popup = MiddlePopup();
    engine::GameObject* button = popup ? Below(popup->gameObject(), name) : nullptr;
    EXPECT_NE(button, nullptr) << "no " << name << " on the popup on top";
    return button;
}

// True only when a new shot can be aimed: the level has started, no turn is changing, no bubble is
// flying or changing colour, the cells are at rest and time runs at normal speed.
bool GameFlowTest::LevelInPlay() const {
    const GameManager* game = Game();
    const BubbleShooter* shooter = Shooter();
    return game && shooter && game->inGame && !game->isGameStarting && !game->nextTurning && shooter->shootAble &&
           !shooter->isShooting && !shooter->bubbleColorChanging && game->cellManager && !game->cellManager->cellMove &&
           engine::Time::timeScale() == 1;
}

void GameFlowTest::PressPlay() {
    engine::GameObject* play = Ui()->mainPlayButton.Get();
    ASSERT_NE(play, nullptr) << "the main screen has no play button";
    Tap(play);
}

// Wins the level through the game's own level-clear handler, without shooting. It returns null,
// with the failure already recorded, if no level or no clear popup comes up, so callers check the
// result before using it.
ClearPopupSetter* GameFlowTest::ClearLevel() {
    if (!WaitForWindow(GlobalDefine::window_in_game)) {
        ADD_FAILURE() << "no level in play, the window is \"" << Window() << '"';
        return nullptr;
    }
    Game()->OnTouchLevelClear();
    if (!WaitForWindow(GlobalDefine::window_clear)) {
        ADD_FAILURE() << "the clear popup never came, the window is \"" << Window() << '"';
        return nullptr;
    }
    auto* popup = dynamic_cast<ClearPopupSetter*>(Popups()->currentClearPopupSetter.Get());
    EXPECT_NE(popup, nullptr) << "the window is \"clear\" but no clear popup is up";
    return popup;
}

// Gives the level of the first pooled button whose effect is active, or 0 when none glows.
int GameFlowTest::GlowingLevelOnMap() const {
    for (const LevelButtonManager* button : Game()->poolManager->levelButtonPool)
        if (button && button->currentLevelEffect && button->currentLevelEffect->activeSelf()) return button->level;
    return 0;
}

// Angles run counterclockwise from the right: 90 gives the point 6 units straight above the
// shooter, 60 gives 3 to the right and about 5.2 up. The world point is then turned into screen
// coordinates for the pointer.
engine::Vector2 GameFlowTest::ScreenAtShooter(float degrees) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 at = Shooter()->transform()->position();
    const engine::Vector3 screen =
        engine::Camera::main()->WorldToScreenPoint({at.x + 6 * std::cos(radians), at.y + 6 * std::sin(radians), 0});
    return {screen.x, screen.y};
}

bool GameFlowTest::FireAt(float degrees) {
    // False means the level never became ready and no pointer event was sent.
    if (!AimAndHold(degrees)) return false;
    LetGo(degrees);
    return true;
}

bool GameFlowTest::AimAndHold(float degrees) {
    if (!StepUntil([this] { return LevelInPlay(); })) return false;
    // Pressed a little to one side and dragged round to the aim, as a finger does.
    engine::ScriptedInput::PointerDown(ScreenAtShooter(degrees + 20));
    // Each pointer event gets a frame of its own, so the game sees a drag and not just its end. An
    // aim of 80 is pressed at 100, moved to 90 and then to 80.
    run->Step();
    engine::ScriptedInput::PointerMove(ScreenAtShooter(degrees + 10));
    run->Step();
    engine::ScriptedInput::PointerMove(ScreenAtShooter(degrees));
    run->StepFrames(2);
    return true;
}

// Completes AimAndHold and takes the same angle, as another one would lift the finger off the aim.
// Only one frame follows, so the shot's flight is left to later steps.
void GameFlowTest::LetGo(float degrees) {
    engine::ScriptedInput::PointerUp(ScreenAtShooter(degrees));
    run->Step();
}

// Counts 60 frames to the second and rounds up: 2 seconds give 120, 0.51 gives 30.6 and so 31. The
// tiny subtraction keeps rounding noise from adding a frame, so 6.0000000000001 stays 6.
int GameFlowTest::FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)); }
