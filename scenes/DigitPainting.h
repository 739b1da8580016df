#pragma once
// The counter's number (the turns left before it goes), painted as a bold rounded figure with a dark
// outline so that it reads on every bubble colour.
#include "scenes/BoardCanvas.h"

namespace scenes {

// A cell-sized picture of the number 1 to 9 (other numbers give an empty canvas).
BoardCanvas PaintCounter(int number);
// The figure's outline as one shape: `height` pixels tall, its box's top-left at `origin`.
Shape DigitShape(int digit, Vector2 origin, float height);

}  // namespace scenes
