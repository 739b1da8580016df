#pragma once
// The coloured bubbles of the board: a glossy sphere per colour, each with a faint embossed symbol of its
// own (heart, star, leaf, drop, diamond, flower) so that players who cannot tell two colours apart can
// still tell the bubbles apart; and the half-bubbles that make a two-colour (duet) bubble.
#include <array>

#include "scenes/BoardCanvas.h"

namespace scenes {

// One board cell is one world unit; its pictures are painted at this many pixels a side (the 720-wide
// screen shows a cell at about 62 pixels, so there is room for sharper screens).
inline constexpr int kCellPixels = 80;
inline constexpr float kBoardPixelsPerUnit = static_cast<float>(kCellPixels);
// The bubble's radius inside its cell: a hair smaller than half the cell, so neighbours just touch.
inline constexpr float kBubbleRadius = kCellPixels * 0.5f - 1.5f;

inline constexpr int kBubbleColorCount = 6;  // red, yellow, green, sky, blue, pink

// The six bubble colours in their order; also the tints of pop effects, score labels and guide dots.
const std::array<Color, kBubbleColorCount>& BubbleColors();

// The whole bubble of a colour (0 to 5).
BoardCanvas PaintBubble(int color);
// The right half of a bubble of a colour, drawn over a whole bubble of the first colour.
BoardCanvas PaintDuetHalf(int color);

// A shaded glossy sphere (the body shared by bubbles, bombs and the steel ball).
void PaintSphere(BoardCanvas& canvas, Vector2 center, float radius, Color base);
// The sphere's window highlight and specular dot, painted last so that symbols sit under the gloss.
void PaintGloss(BoardCanvas& canvas, Vector2 center, float radius, float strength = 1);

}  // namespace scenes
