// The game scene inside the level editor: during a test play the back key hands control back to the editor
// (the game scene stays loaded and hidden for the next test) and the arrow keys try the backgrounds.
#include "editor/EditorManager.h"
#include "editor/EditorStatic.h"
#include "editor/RefManager_Editor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "ui/UIManager.h"

void UIManager::EditorTestPlayKeys() {
    if (!EditorStatic::isGame) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        StartCoroutine(UnloadGameSceneEditor());
        return;
    }
    const bool next = engine::Input::GetKeyDown(engine::KeyCode::RightArrow);
    const bool previous = engine::Input::GetKeyDown(engine::KeyCode::LeftArrow);
    GameManager* game = gameManager();
    if (!game || (!next && !previous)) return;
    const int last = game->lastBgIndex;
    if (next) game->currentBgIndex = game->currentBgIndex >= last ? 0 : game->currentBgIndex + 1;
    else game->currentBgIndex = game->currentBgIndex <= 0 ? last : game->currentBgIndex - 1;
    SetBackgroundImage(game->currentBgIndex);
    ResolutionSet();
}

engine::Routine UIManager::UnloadGameSceneEditor() {
    Debug::Log("Load Editor Scene");
    if (engine::GameObject* events = eventSystem.Get()) events->SetActive(false);
    engine::Time::SetTimeScale(1);
    EditorStatic::isGame = false;
    if (RefManager_Editor* refs = RefManager_Editor::Instance())
        if (EditorManager* editor = refs->editorManager.Get()) editor->ActivateTestMode(false, false);
    if (engine::Scene* editorScene = engine::SceneManager::GetSceneByName(std::string(GlobalDefine::SCENE_EDITOR)))
        engine::SceneManager::SetActiveScene(editorScene);
    co_await engine::WaitFrame{};
}
