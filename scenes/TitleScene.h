#pragma once
// "01.TitleScene": the splash over the background while the game scene loads. The scene holds the objects
// only; the title's behaviour drives these slots.
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

class TitleManager;

namespace scenes {

struct TitleSceneObjects {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* splash = nullptr;            // the splash panel, faded out before the game scene comes
    engine::GameObject* backgroundParent = nullptr;  // a stored background is placed here, as its first child
    engine::GameObject* backgroundObject = nullptr;  // the background shown (the scene's own until replaced)
    std::vector<engine::RectTransform*> scaleObject;  // rectangles scaled with the screen ratio
    TitleManager* titleManager = nullptr;             // shows the splash, then loads the game scene
};

// The title's art, also shown by the game scene's title panel while its first load runs.
engine::GameObject* AddTitleBackground(engine::GameObject* parent);
engine::GameObject* AddTitleLogo(engine::GameObject* parent);

TitleSceneObjects BuildTitleScene(engine::Scene& scene);

}  // namespace scenes
