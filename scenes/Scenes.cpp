/*
 * Registers builders for the scene names and lets the developer start enter the game scene at a
 * chosen level.
 */
#include "scenes/Scenes.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Ui.h"
#include "foundation/GlobalDefine.h"
#include "game/LevelLoader.h"
#include "game/LevelPlay.h"
#include "scenes/EditorScene.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"

namespace scenes {

void RegisterScenes() {
    engine::Ui::Install();
    engine::SceneManager::RegisterScene(std::string(GlobalDefine::SCENE_TITLE), [](engine::Scene& scene) { BuildTitleScene(scene); });
    engine::SceneManager::RegisterScene(std::string(GlobalDefine::SCENE_GAME), [](engine::Scene& scene) { BuildGameScene(scene); });
    engine::SceneManager::RegisterScene(std::string(GlobalDefine::SCENE_EDITOR), [](engine::Scene& scene) { BuildEditorScene(scene); });
}

int PlayableLevelCount() { return LevelLoader::LevelCount(); }

void LoadGameSceneAtLevel(int level) {
    // Asked for before the load, because it acts on the next game scene built.
    SkipNextGameSceneStartUp();
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(std::string(GlobalDefine::SCENE_GAME));
    // The level is captured by value, as this callback can run after the function has returned.
    // Without a LevelPlay in the scene, nothing is played.
    load->completed = [level] {
        if (LevelPlay* play = engine::FindObjectOfType<LevelPlay>(true)) play->Play(level);
    };
}

}  // namespace scenes
