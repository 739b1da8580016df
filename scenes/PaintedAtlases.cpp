/*
 * Pairs atlas names with the functions that paint them, and turns a name into a ready atlas. A
 * request reaches PaintedAtlas, which first has the launch atlases read ahead, then finds the
 * recipe and hands its painter to the engine as the fallback when there is no baked file.
 * RegisterPaintedAtlas puts the result in the current registry. The recipe table has static
 * storage, and the span and the references taken from it rely on that.
 */
#include "scenes/PaintedAtlases.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/BakedAtlases.h"
#include "scenes/BackgroundPainting.h"
#include "scenes/BonusPainting.h"
#include "scenes/CalendarPainting.h"
#include "scenes/EditorPainting.h"
#include "scenes/EventsPainting.h"
#include "scenes/GalleryPainting.h"
#include "scenes/HintPainting.h"
#include "scenes/HudPainting.h"
#include "scenes/LevelMapPainting.h"
#include "scenes/MainScreenPainting.h"
#include "scenes/PopupPainting.h"
#include "scenes/ResultPainting.h"
#include "scenes/RewardPainting.h"
#include "scenes/TabPainting.h"
#include "scenes/TitlePainting.h"
#include "scenes/TrophyTemplate.h"
#include "scenes/TutorialPainting.h"

namespace scenes {

std::span<const PaintedAtlasRecipe> PaintedAtlasRecipes() {
    static constexpr PaintedAtlasRecipe recipes[] = {
        {kTitleBackgroundAtlas, PaintTitleBackgroundSprites},
        {kTitleLogoAtlas, PaintTitleLogoSprites},
        {kBubbleAtlas, PaintBubbleAtlasSprites},
        {kEffectAtlas, PaintEffectAtlasSprites},
        {kHudAtlas, PaintHudSprites},
        {kMainAtlas, PaintMainSprites},
        {kLevelMapAtlas, PaintLevelMapSprites},
        {kPopupAtlas, PaintPopupSprites},
        {kResultAtlas, PaintResultSprites},
        {kRewardAtlas, PaintRewardSprites},
        {kHintAtlas, PaintHintSprites},
        {kTutorialAtlas, PaintTutorialSprites},
        {kEventsAtlas, PaintEventsSprites},
        {kGalleryAtlas, PaintGallerySprites},
        {kTabAtlas, PaintTabSprites},
        // A level's background: the scene's own at every launch, the others once a pixel-art level turns to them.
        {kBackgroundAtlases[0], [] { return PaintBackgroundSprites(0); }},
        {kBackgroundAtlases[1], [] { return PaintBackgroundSprites(1); }, false},
        {kBackgroundAtlases[2], [] { return PaintBackgroundSprites(2); }, false},
        {kBackgroundAtlases[3], [] { return PaintBackgroundSprites(3); }, false},
        {kBackgroundAtlases[4], [] { return PaintBackgroundSprites(4); }, false},
        {kBonusAtlas, PaintBonusSprites},
        {kTrophyAtlas, PaintTrophySprites, false},
        {kCalendarAtlas, PaintCalendarSprites, false},
        {kEditorAtlas, PaintEditorSprites, false},
    };
    // The span points at the table itself, so the table has to stay static: a plain local array
    // would be gone once the function returned.
    return recipes;
}

std::shared_ptr<engine::SpriteAtlas> PaintedAtlas(std::string_view name) {
    // A scene's first picture starts reading every baked atlas of a launch: the game scene's build, a moment
    // later, needs them all.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> launch;
        for (const PaintedAtlasRecipe& recipe : PaintedAtlasRecipes())
            if (recipe.readAhead) launch.push_back(recipe.name);
        return launch;
    }();
    // The names are gathered once, on the first call, but the prefetch is requested on every call,
    // even for an atlas whose own readAhead is off.
    engine::PrefetchBakedAtlases(names);
    // The match is exact. The painter goes along as a callback, so finding a recipe paints nothing
    // by itself.
    for (const PaintedAtlasRecipe& recipe : PaintedAtlasRecipes())
        if (recipe.name == name)
            return engine::LoadOrPaintAtlas(name, [&recipe] { return MakePaintedAtlas(recipe.name, recipe.paint()); });
    engine::Log::Error("No painted atlas is called '" + std::string(name) + "'");
    return nullptr;
}

// A name without a recipe is logged in PaintedAtlas and registers nothing; the caller is not told.
void RegisterPaintedAtlas(std::string_view name) {
    if (auto atlas = PaintedAtlas(name)) engine::AtlasRegistry::Current().Add(std::move(atlas));
}

}  // namespace scenes
