#pragma once
// The ceiling the board hangs from: a dark panel over everything above row 0 with a light edge along the
// roof line, moving with the cell box as the camera scrolls.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Height of the roof line above row 0's centres, in cells (the top of the first row's bubbles).
inline constexpr float kRoofLine = 0.5f;

// Width of the roof's pictures in pixels at 100 a unit, as the screen fit sizes the bar above the board: its
// x scale is then the screen's width in world units.
inline constexpr float kRoofSpriteWidth = 100;

// Makes the panel under `cellBox`, its lower edge on the roof line; the cell maker keeps it centred on the
// screen for every level's width, and the screen fit makes it as wide as the screen.
engine::Transform* BuildRoofBar(engine::GameObject* cellBox);

}  // namespace scenes
