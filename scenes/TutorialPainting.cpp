#include "scenes/TutorialPainting.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/Format.h"
#include "foundation/GlobalDefine.h"
#include "game/BubbleTypes.h"
#include "scenes/BasePainting.h"
#include "scenes/BubblePainting.h"
#include "scenes/DigitPainting.h"
#include "scenes/OverlayPainting.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using namespace engine::Shade;

// A cell and a thin margin for its shadow: the card shows the picture in a dish of its own, so the bubble
// stands on nothing but its shadow and fills the dish as it would fill the eye on the board.
constexpr int kTilePixels = kCellPixels + 20;
// The bubble colours the overlays are shown on, in turn, so neighbouring kinds do not all look alike.
constexpr std::array<int, 6> kShownColors{4, 0, 2, 5, 1, 3};  // blue, red, green, pink, yellow, sky
constexpr int kDuetColors[2] = {0, 3};                          // red and sky

BoardCanvas Tile() {
    BoardCanvas canvas(kTilePixels, kTilePixels);
    const Vector2 c = canvas.center();
    canvas.Fill(Softened(shapes::Ellipse(c + Vector2{0, kBubbleRadius - 2}, kBubbleRadius * 0.75f, 6), 6),
                WithAlpha(Color::Black(), 0.35f));
    return canvas;
}

// The cell's picture as the board layers it: the bubble, its base kind, its overlay or counter number.
BoardCanvas Cell(int category, int kind) {
    BoardCanvas cell(kCellPixels, kCellPixels);
    if (category == kTutorialBaseCategory) {
        switch (static_cast<BaseSpecialType>(kind)) {
            case BaseSpecialType::duet:
                cell.Draw(PaintBubble(kDuetColors[0]));
                cell.Draw(PaintDuetHalf(kDuetColors[1]));
                break;
            case BaseSpecialType::blackHole: cell.Draw(PaintBlackHole()); break;
            default: cell.Draw(PaintBaseKind(kind)); break;
        }
        return cell;
    }
    cell.Draw(PaintBubble(kShownColors[static_cast<std::size_t>(kind) % kShownColors.size()]));
    // A counter shows the turns it has left, as the board shows that kind.
    if (IsCounterOverlay(kind))
        cell.Draw(PaintCounter(kind - static_cast<int>(OverlaySpecialType::counter) + 1));
    else
        cell.Draw(PaintOverlayKind(kind));
    return cell;
}

}  // namespace

std::string TutorialBubbleSpriteName(int category, int kind) {
    return Format(GlobalDefine::resTutorialBubble, category, kind);
}

BoardCanvas PaintTutorialBubble(int category, int kind) {
    BoardCanvas tile = Tile();
    const float inset = (kTilePixels - kCellPixels) * 0.5f;
    tile.Draw(Cell(category, kind), {inset, inset - 3});
    return tile;
}

std::vector<PaintedSprite> PaintTutorialSprites() {
    std::vector<PaintedSprite> list;
    const auto add = [&list](int category, std::size_t kinds) {
        for (std::size_t kind = 0; kind < kinds; ++kind) {
            const int k = static_cast<int>(kind);
            list.push_back({TutorialBubbleSpriteName(category, k), PaintTutorialBubble(category, k), kBoardPixelsPerUnit});
        }
    };
    add(kTutorialBaseCategory, GlobalDefine::specialBubbleText_0_Title.size());
    add(kTutorialOverlayCategory, GlobalDefine::specialBubbleText_1_Title.size());
    return list;
}

void RegisterTutorialSprites() {
    RegisterPaintedAtlas(kTutorialAtlas);
}

}  // namespace scenes
