#include "scenes/BoardSprites.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/GlobalDefine.h"
#include "scenes/BasePainting.h"
#include "scenes/BoosterPainting.h"
#include "scenes/BubblePainting.h"
#include "scenes/DigitPainting.h"
#include "scenes/EffectPainting.h"
#include "scenes/OverlayPainting.h"

namespace scenes {

namespace {

constexpr std::string_view kEmpty = "Empty";

// Paints a picture under a name unless the name has one already (several kinds share a picture).
template <class Painter>
void AddOnce(std::vector<PaintedSprite>& list, std::string_view name, Painter paint, float pixelsPerUnit = kBoardPixelsPerUnit) {
    for (const auto& s : list)
        if (s.name == name) return;
    list.push_back({std::string(name), paint(), pixelsPerUnit});
}

}  // namespace

std::shared_ptr<engine::SpriteAtlas> MakePaintedAtlas(std::string_view name, std::vector<PaintedSprite> painted) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(std::string(name));
    for (auto& p : painted) {
        // Every picture is placed by its centre, as the cells and effects that show it are.
        auto texture = engine::Texture::Create(p.canvas.ToImage());
        const float e = p.border;
        atlas->Add(p.name, engine::Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, p.pixelsPerUnit, {e, e, e, e}));
    }
    return atlas;
}

std::string BoardSpriteNames::Counter(int number) { return "Bubble_Counter_" + std::to_string(number); }

std::vector<PaintedSprite> PaintBubbleAtlasSprites() {
    std::vector<PaintedSprite> list;
    for (int color = 0; color < kBubbleColorCount; ++color) {
        AddOnce(list, GlobalDefine::atlasBubble_Default[static_cast<std::size_t>(color)], [&] { return PaintBubble(color); });
        AddOnce(list, GlobalDefine::atlasBubble_Duet[static_cast<std::size_t>(color)], [&] { return PaintDuetHalf(color); });
    }
    // The kinds without a picture of their own (duet and black-hole bases, counters, an open curtain) look
    // up "Empty": a real, fully transparent picture of one cell.
    AddOnce(list, kEmpty, [&] { return BoardCanvas(8, 8); }, 8);
    for (int kind = 0; kind < static_cast<int>(GlobalDefine::atlasBubble_Special_0.size()); ++kind) {
        const std::string_view name = GlobalDefine::atlasBubble_Special_0[static_cast<std::size_t>(kind)];
        if (name != kEmpty) AddOnce(list, name, [&] { return PaintBaseKind(kind); });
    }
    for (int kind = 0; kind < static_cast<int>(GlobalDefine::atlasBubble_Special_1.size()); ++kind) {
        const std::string_view name = GlobalDefine::atlasBubble_Special_1[static_cast<std::size_t>(kind)];
        // The closed curtain shows the steel ball, painted above as a base kind.
        if (name != kEmpty) AddOnce(list, name, [&] { return PaintOverlayKind(kind); });
    }
    // The mask's worn states after its first and second hit.
    for (int state = 1; state <= 2; ++state)
        AddOnce(list, GlobalDefine::atlasBubble_Special_2[static_cast<std::size_t>(2 + state)], [&] { return PaintMask(state); });
    for (int n = 1; n <= 9; ++n) AddOnce(list, BoardSpriteNames::Counter(n), [&] { return PaintCounter(n); });
    // The boosters are shot onto the board like bubbles (and swallowed by black holes), so they live here
    // too, under the names of the interface's booster table.
    for (int item = 0; item < static_cast<int>(GlobalDefine::atlasUI_Item.size()); ++item)
        AddOnce(list, GlobalDefine::atlasUI_Item[static_cast<std::size_t>(item)], [&] { return PaintBooster(item); });
    AddOnce(list, BoardSpriteNames::blackHole, PaintBlackHole);
    AddOnce(list, BoardSpriteNames::outLine, PaintOutLine);
    AddOnce(list, BoardSpriteNames::targetOutLine, PaintTargetOutLine);
    AddOnce(list, BoardSpriteNames::guideDot, PaintGuideDot);
    return list;
}

std::vector<PaintedSprite> PaintEffectAtlasSprites() {
    using Painter = BoardCanvas (*)();
    const std::pair<std::string_view, Painter> effects[] = {
        {BoardSpriteNames::popDrop, PaintPopDrop}, {BoardSpriteNames::popSpark, PaintPopSpark},
        {BoardSpriteNames::popRing, PaintPopRing}, {BoardSpriteNames::burst, PaintBurst},
        {BoardSpriteNames::boom, PaintBoom},       {BoardSpriteNames::laser, PaintLaser},
        {BoardSpriteNames::glueBlob, PaintGlueBlob}, {BoardSpriteNames::colorBlob, PaintColorBlob},
        {BoardSpriteNames::smoke, PaintSmoke},
    };
    std::vector<PaintedSprite> list;
    for (const auto& [name, paint] : effects) AddOnce(list, name, paint);
    return list;
}

void RegisterBoardSprites() {
    RegisterPaintedAtlas(kBubbleAtlas);
    RegisterPaintedAtlas(kEffectAtlas);
}

}  // namespace scenes
