#include "scenes/PaintedAtlases.h"

#include "engine/core/Log.h"
#include "engine/render/BakedAtlases.h"
#include "scenes/HintPainting.h"
#include "scenes/HudPainting.h"
#include "scenes/LevelMapPainting.h"
#include "scenes/MainScreenPainting.h"
#include "scenes/PopupPainting.h"
#include "scenes/ResultPainting.h"
#include "scenes/RewardPainting.h"
#include "scenes/TitlePainting.h"
#include "scenes/TutorialPainting.h"

namespace scenes {

std::span<const PaintedAtlasRecipe> PaintedAtlasRecipes() {
    static constexpr PaintedAtlasRecipe recipes[] = {
        {kTitleAtlas, PaintTitleSprites},         {kBubbleAtlas, PaintBubbleAtlasSprites},
        {kEffectAtlas, PaintEffectAtlasSprites},  {kHudAtlas, PaintHudSprites},
        {kMainAtlas, PaintMainSprites},           {kLevelMapAtlas, PaintLevelMapSprites},
        {kPopupAtlas, PaintPopupSprites},         {kResultAtlas, PaintResultSprites},
        {kRewardAtlas, PaintRewardSprites},       {kHintAtlas, PaintHintSprites},
        {kTutorialAtlas, PaintTutorialSprites},
    };
    return recipes;
}

std::shared_ptr<engine::SpriteAtlas> PaintedAtlas(std::string_view name) {
    for (const PaintedAtlasRecipe& recipe : PaintedAtlasRecipes())
        if (recipe.name == name)
            return engine::LoadOrPaintAtlas(name, [&recipe] { return MakePaintedAtlas(recipe.name, recipe.paint()); });
    engine::Log::Error("No painted atlas is called '" + std::string(name) + "'");
    return nullptr;
}

void RegisterPaintedAtlas(std::string_view name) {
    if (auto atlas = PaintedAtlas(name)) engine::AtlasRegistry::Current().Add(std::move(atlas));
}

}  // namespace scenes
