#pragma once
// The board's pictures, baked by the build (or painted once per run without it) and kept in two named sprite atlases: "atlasBubble" holds
// everything a cell shows (the bubbles by colour, the duet halves, the base and overlay pictures under the
// names the game's sprite tables look up, the boosters as shot bubbles, the counters' numbers, the black-hole
// marker, the outlines and the guide dot); "atlasEffect" holds the pictures of the pooled pop and special
// effects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "scenes/BoardCanvas.h"
#include "scenes/BubblePainting.h"

namespace scenes {

inline constexpr std::string_view kBubbleAtlas = "atlasBubble";
inline constexpr std::string_view kEffectAtlas = "atlasEffect";

// Names of the board pictures that no name table of the game fixes; the scene's templates use them.
struct BoardSpriteNames final {
    BoardSpriteNames() = delete;
    static constexpr std::string_view blackHole = "Bubble_BlackHole";          // the black-hole marker
    static constexpr std::string_view outLine = "Bubble_OutLine";              // a cell's booster-preview ring
    static constexpr std::string_view targetOutLine = "Bubble_TargetOutLine";  // the predicted landing cell
    static constexpr std::string_view guideDot = "Bubble_GuideDot";            // one dot of the guide line
    // The counter's number n (1 to 9): "Bubble_Counter_{n}".
    static std::string Counter(int number);

    static constexpr std::string_view popDrop = "Effect_PopDrop";      // a droplet of a popped bubble (tinted)
    static constexpr std::string_view popSpark = "Effect_PopSpark";    // a sparkle of a pop (tinted)
    static constexpr std::string_view popRing = "Effect_PopRing";      // the ring a pop sends out (tinted)
    static constexpr std::string_view burst = "Effect_Burst";          // the special burst on a changed bubble
    static constexpr std::string_view boom = "Effect_Boom";            // the bomb booster's blast
    static constexpr std::string_view laser = "Effect_Laser";          // the row blast of a light and of lightning
    static constexpr std::string_view glueBlob = "Effect_GlueBlob";    // glue flying from a glue bomb
    static constexpr std::string_view colorBlob = "Effect_ColorBlob";  // paint flying from a colour bomb (tinted)
    static constexpr std::string_view smoke = "Effect_Smoke";          // the puff of a mask or curtain hit
};

// One painted picture and the name it is found by.
struct PaintedSprite {
    std::string name;
    BoardCanvas canvas;
    float pixelsPerUnit;  // how many of its pixels make one world unit (one cell)
    float border = 0;     // a framed picture's edge, in its pixels, kept whole when it is stretched
};

// An atlas of the pictures, each placed by its centre.
std::shared_ptr<engine::SpriteAtlas> MakePaintedAtlas(std::string_view name, std::vector<PaintedSprite> painted);

// Adds the painted atlas `name` (one of PaintedAtlasRecipes) to the current engine's registry: the baked
// atlas, or the pictures painted on the first call of the run when the run has no baked files.
void RegisterPaintedAtlas(std::string_view name);

// Every picture of each atlas, painted now (no engine needed): the contact sheet and the tests read them.
std::vector<PaintedSprite> PaintBubbleAtlasSprites();
std::vector<PaintedSprite> PaintEffectAtlasSprites();

// Adds both atlases to the current engine's registry.
void RegisterBoardSprites();

}  // namespace scenes
