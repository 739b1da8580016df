/*
 * Cuts a sprite into up to nine pieces, each pairing a texture area with the screen area it fills.
 * Borders are first limited to the source, then scaled and fitted to the destination, one axis at
 * a time. The resulting cut lines form a 3 x 3 grid, read row by row from the top left.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {

namespace {

// Border sizes along one axis on the screen: scaled, then shrunk together when they would overlap.
void FitBorders(float first, float second, float scale, float length, float& outFirst, float& outSecond) {
    // Borders 20 and 30 at scale 2 want 40 and 60. In a length of 80 both shrink by 80 / 100 to 32
    // and 48, which leaves no middle.
    outFirst = first * scale;
    outSecond = second * scale;
    const float total = outFirst + outSecond;
    if (total > length && total > 0) {
        const float shrink = length / total;
        outFirst *= shrink;
        outSecond *= shrink;
    }
}

}  // namespace

std::vector<SlicePiece> SliceSprite(Rect source, SpriteBorder border, Rect dest, float borderScale) {
    // The border counts bottom and top as a picture does (y up); the texture rows run from the top.
    const float srcLeft = std::min(border.left, source.width);
    // The right border gets only what the left one leaves: borders 8 and 6 on a source 10 wide
    // become 8 and 2.
    const float srcRight = std::min(border.right, source.width - srcLeft);
    const float srcTop = std::min(border.top, source.height);
    const float srcBottom = std::min(border.bottom, source.height - srcTop);
    float dstLeft, dstRight, dstTop, dstBottom;
    FitBorders(srcLeft, srcRight, borderScale, dest.width, dstLeft, dstRight);
    FitBorders(srcTop, srcBottom, borderScale, dest.height, dstTop, dstBottom);

    // Cell n lies between cut lines n and n + 1. A source 30 wide with borders of 10 is cut at 0,
    // 10, 20, 30; on a destination 100 wide at scale 2 the cuts are 0, 20, 80, 100, so the middle
    // 10 pixels stretch to 60.
    const float srcX[4] = {source.x, source.x + srcLeft, source.x + source.width - srcRight, source.x + source.width};
    const float srcY[4] = {source.y, source.y + srcTop, source.y + source.height - srcBottom, source.y + source.height};
    const float dstX[4] = {dest.x, dest.x + dstLeft, dest.x + dest.width - dstRight, dest.x + dest.width};
    const float dstY[4] = {dest.y, dest.y + dstTop, dest.y + dest.height - dstBottom, dest.y + dest.height};

    std::vector<SlicePiece> pieces;
    pieces.reserve(9);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SlicePiece piece{{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
                             {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}};
            // A sprite without borders has empty outer cells and yields the middle piece alone.
            if (piece.source.width > 0 && piece.source.height > 0 && piece.dest.width > 0 && piece.dest.height > 0)
                pieces.push_back(piece);
        }
    return pieces;
}

}  // namespace engine
