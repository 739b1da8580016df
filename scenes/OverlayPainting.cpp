#include "scenes/OverlayPainting.h"

#include "scenes/BasePainting.h"
#include "scenes/BubblePainting.h"
#include "scenes/CoverPainting.h"

namespace scenes {

namespace {

using Layer = void (*)(BoardCanvas&);

// The covers of each kind from the innermost to the outermost: a hit takes the outermost away first
// (ice before chain, web before chain, chain before glue), so it is drawn on top.
BoardCanvas Layered(std::initializer_list<Layer> layers) {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    for (Layer layer : layers) layer(canvas);
    return canvas;
}

}  // namespace

BoardCanvas PaintOverlayKind(int kind) {
    switch (kind) {
        case 0: return Layered({DrawChains});
        case 1: return Layered({DrawChains, DrawPadlock});
        case 2: return Layered({DrawGlue});
        case 3: return Layered({DrawWeb});
        case 4: return Layered({DrawIce});
        case 14: return Layered({DrawLight});
        case 15: return Layered({DrawGlue, DrawChains});
        case 16: return Layered({DrawGlue, DrawChains, DrawPadlock});
        case 17: return Layered({DrawGlue, DrawIce});
        case 18: return Layered({DrawGlue, DrawWeb});
        case 19: return Layered({DrawChains, DrawWeb});
        case 20: return Layered({DrawChains, DrawPadlock, DrawWeb});
        case 21: return Layered({DrawChains, DrawIce});
        case 22: return Layered({DrawChains, DrawPadlock, DrawIce});
        case 23: return PaintBaseKind(1);
        case 24: return PaintMask(0);
        case 25: return Layered({DrawMorph});
        case 26: return Layered({DrawMorphBomb});
        case 27: return Layered({DrawGlueBomb});
        case 28: return Layered({DrawColorBomb});
        case 29: return Layered({DrawUfo});
        default: return BoardCanvas(kCellPixels, kCellPixels);
    }
}

BoardCanvas PaintMask(int state) {
    BoardCanvas canvas(kCellPixels, kCellPixels);
    DrawMask(canvas, state);
    return canvas;
}

}  // namespace scenes
