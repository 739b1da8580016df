// The test play: the game scene loaded beside the editor (preloaded in the background, or at the first
// test), kept loaded and hidden between tests, and the switch between editing and playing.
#include "editor/CellMaker_Editor.h"
#include "editor/EditorManager.h"
#include "editor/EditorMessages.h"
#include "editor/EditorStatic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int kCellBoxObject = 5;  // the game's board among the objects hidden while editing

// Accepts null, so callers can pass references that may be empty straight in.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// Both scene loads switch input off, and ActivateTestMode switches it on again at their end. A new
// path that turns it off must also reach that call.
void EditorManager::SetEditorInput(bool on) {
    if (engine::Engine::HasCurrent()) engine::EventSystem::Of(engine::Engine::Current()).SetEnabled(on);
}

// The preload and the test share one operation. A second caller gets the one already begun, so the
// game scene is not added twice.
std::shared_ptr<engine::AsyncOperation> EditorManager::StartGameSceneLoad() {
    if (!gameSceneLoad) gameSceneLoad = engine::SceneManager::LoadSceneAsync(std::string(GlobalDefine::SCENE_GAME), engine::LoadSceneMode::Additive);
    return gameSceneLoad;
}

// Searches only for what is not held yet, so it can be called on every switch.
void EditorManager::FindGameScene() {
    if (!gameManager) gameManager = engine::FindObjectOfType<GameManager>(true);
    if (!uiManager) uiManager = engine::FindObjectOfType<UIManager>(true);
}

void EditorManager::PreloadGameScene() {
    // One load of the game scene at a time, and none once it is there.
    if (!usePreloadGameScene || GameSceneLoadRunning() || isGameSceneLoaded || gameSceneLoad) return;
    StartCoroutine(PreloadScene());
}

// Waits, loads the scene, then puts it into its hidden state. isPreloadScene stays true
// throughout, and LoadScene waits for it to fall, so a test begun meanwhile follows the preload
// instead of cutting into it.
engine::Routine EditorManager::PreloadScene() {
    if (isGameSceneLoaded) co_return;
    Debug::Log("Preload Game Scene Delay");
    isPreloadScene = true;
    // Locked until OnGameGridComplete frees it.
    if (engine::Toggle* toggle = settingsPreloadToggle.Get()) toggle->interactable = false;
    co_await engine::WaitSeconds{preloadDelay};
    // A load may have been started during the delay. The flag must be dropped on this way out too,
    // or LoadScene would wait for ever.
    if (gameSceneLoad) {
        isPreloadScene = false;
        co_return;
    }
    Debug::Log("Preload Game Scene Start");
    SetEditorInput(false);
    ShowWindow(loadingIndicator, true);
    EditorStatic::isPreloading = true;
    const std::shared_ptr<engine::AsyncOperation> load = StartGameSceneLoad();
    while (!load->isDone) co_await engine::WaitFrame{};
    isGameSceneLoaded = true;
    FindGameScene();
    // Back to editing, but with the game's board left on. The loading indicator stays up until
    // OnGameGridComplete.
    ActivateTestMode(false, true);
    isPreloadScene = false;
}

void EditorManager::OnGameGridComplete() {
    ShowWindow(loadingIndicator, false);
    if (engine::Toggle* toggle = settingsPreloadToggle.Get()) toggle->interactable = true;
}

// The choice is saved in either case. Switching it off does not unload a scene that is already
// there, and switching it on during a grid build starts nothing here.
void EditorManager::OnToggle_Preload(bool isOn) {
    usePreloadGameScene = isOn;
    UserData::SaveData("UsePreload", isOn);
    if (isOn && !(cellMaker && cellMaker->isLoading)) PreloadGameScene();
}

void EditorManager::GoToTest() {
    if (levelEdit) {
        TogglePopup(true);
        ShowWindow(testAskWindow, true);
        return;
    }
    TestMode();
}

void EditorManager::TestAfterSave() {
    ShowWindow(testAskWindow, false);
    // The level is tested as saved; a refused save keeps the editor on it, its red line telling why.
    if (!DataSave()) {
        TogglePopup(false);
        return;
    }
    TestMode();
}

// levelEdit is left set, so the edits still count as unsaved after the test.
void EditorManager::TestWithoutSave() {
    ShowWindow(testAskWindow, false);
    TestMode();
}

void EditorManager::CancelTest() {
    ShowWindow(testAskWindow, false);
    TogglePopup(false);
}

// Ignored once a load is under way. Before that, while LoadScene still waits for a preload, a
// further call stops the waiting routine and starts a new one, so two never run side by side.
void EditorManager::TestMode() {
    if (isLoadScene) return;
    EditorStatic::testLevel = level;
    // Stops Update from here on, before the scene is ready.
    EditorStatic::isGame = true;
    EditorStatic::editorTutorialOn = editorTutorialOn;
    StopCoroutine(ieLoadScene);
    ieLoadScene = StartCoroutine(LoadScene());
}

engine::Routine EditorManager::LoadScene() {
    DebugLog(EditorStatus::Green(EditorMessages::Loading));
    SetEditorInput(false);
    while (isPreloadScene) co_await engine::WaitFrame{};
    Debug::Log("Load Game Scene");
    isLoadScene = true;
    co_await engine::WaitFrame{};
    // On later tests the scene is already loaded and only has to be made the active one.
    if (isGameSceneLoaded) {
        if (engine::Scene* game = engine::SceneManager::GetSceneByName(std::string(GlobalDefine::SCENE_GAME)))
            engine::SceneManager::SetActiveScene(game);
    } else {
        const std::shared_ptr<engine::AsyncOperation> load = StartGameSceneLoad();
        while (!load->isDone) co_await engine::WaitFrame{};
        isGameSceneLoaded = true;
    }
    ShowWindow(testAskWindow, false);
    // Releases the popup state that GoToTest set when it asked about saving.
    TogglePopup(false);
    ActivateTestMode(true, false);
    isLoadScene = false;
}

// Switches everything between playing and editing: the editor's objects, the game's objects, its
// camera and its event system. exceptCellBox matters only while editing, where it keeps the game's
// board shown.
void EditorManager::ActivateTestMode(bool isGame, bool exceptCellBox) {
    for (auto& object : inGameDeactiveList) SetShown(object.Get(), !isGame);
    FindGameScene();
    GameManager* game = gameManager.Get();
    UIManager* ui = uiManager.Get();
    if (!isGame && game) {
        if (CellManager* cells = game->cellManager) {
            // The board's running routines are stopped so they do not go on behind the editor, and
            // the shooter is put back under the camera's transform, keeping its place in the
            // world.
            cells->StopAllCoroutines();
            if (BubbleShooter* shooter = game->bubbleShooter; shooter && cells->cameraTransform)
                shooter->transform()->SetParent(cells->cameraTransform, true);
        }
        // Only these two states are sent back to "Idle"; in any other state the animator is left
        // alone.
        if (BubbleShooter* shooter = game->bubbleShooter; shooter && shooter->animator)
            if (shooter->animator->IsInState("Idle_0up") || shooter->animator->IsInState("Idle_1up")) shooter->animator->Play("Idle");
    }
    if (ui) {
        // While playing all of these are shown. While editing they are all hidden, except entry 5
        // when exceptCellBox is set.
        for (std::size_t j = 0; j < ui->editorHideObjects.size(); ++j)
            SetShown(ui->editorHideObjects[j].Get(), isGame || (static_cast<int>(j) == kCellBoxObject && exceptCellBox));
        for (auto& object : ui->editorShowObjects) SetShown(object.Get(), true);
        if (engine::Camera* camera = ui->mainCamera.Get()) camera->SetEnabled(isGame);
        SetShown(ui->eventSystem.Get(), isGame);
    }
    // The interface takes input again, the game's while playing, the editor's with its objects; the status
    // line left from the start of the test (its clearing stopped while it was hidden) goes.
    SetEditorInput(true);
    // Skipped after a preload, which ran while the author was editing and may have a line worth
    // reading.
    if (!isGame && !exceptCellBox) DebugLog(EditorStatus{});
    if (isGame) GameScenePlay();
}

void EditorManager::GameScenePlay() {
    Debug::Log("Editor Level : {0}", level);
    GameManager* game = gameManager.Get();
    UIManager* ui = uiManager.Get();
    if (!game) return;
    // Set before GameStart, so that the game starts with the edited level.
    game->level = level;
    if (ui) {
        if (engine::GameObject* main = ui->mainCanvas.Get()) main->SetActive(true);
        // The scene is kept between tests, so a dark cover or an open window's name left from the
        // last one is cleared.
        if (engine::Image* black = ui->blackImage.Get()) black->color = engine::Color::Clear();
        ui->currentWindow.clear();
    }
    game->GameStart();
    if (ui) ui->TimePause(false);
}

void EditorManager::ToggleScreenMode(int toggle, bool isOn) {
    // Changing the choice can report the toggle going off as well as the one coming on; only the
    // latter counts.
    if (!isOn) return;
    if (toggle == 1) {
        EditorStatic::landscapeMode = false;
        // Ratio and height belong together: 1546.6666 / 2.148148 and 1280 / 1.7777778 both come to
        // 720, so change them as a pair.
        EditorStatic::deviceRatio = 2.148148f;
        EditorStatic::deviceHeight = 1546.6666f;
        EditorStatic::cameraRatio = 0.931f;
    } else if (toggle == 2) {
        // The ratios and height keep the values of the last upright choice.
        EditorStatic::landscapeMode = true;
    } else {
        EditorStatic::landscapeMode = false;
        EditorStatic::deviceRatio = 1.7777778f;
        EditorStatic::deviceHeight = 1280;
        EditorStatic::cameraRatio = 1.125f;
    }
}
