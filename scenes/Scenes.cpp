#include "scenes/Scenes.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Ui.h"
#include "foundation/GlobalDefine.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"

namespace scenes {

void RegisterScenes() {
    engine::Ui::Install();
    engine::SceneManager::RegisterScene(std::string(GlobalDefine::SCENE_TITLE), [](engine::Scene& scene) { BuildTitleScene(scene); });
    engine::SceneManager::RegisterScene(std::string(GlobalDefine::SCENE_GAME), [](engine::Scene& scene) { BuildGameScene(scene); });
}

}  // namespace scenes
