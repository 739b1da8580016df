#pragma once
// The level editor's own pictures, baked by the build (or painted once per run) into the atlas "atlasEditor" in the violet tones of
// the game's plates: the panels, buttons, input boxes and toggle chips of its interface, the tool and arrow
// icons, and the grid's empty slot, target outline and row figures (drawn in the world, one cell a unit).
#include <string>
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kEditorAtlas = "atlasEditor";

struct EditorSpriteNames final {
    EditorSpriteNames() = delete;
    static constexpr std::string_view panel = "Editor_Panel";        // a sliced plate behind a group of controls
    static constexpr std::string_view bar = "Editor_Bar";            // the sliced top bar
    static constexpr std::string_view button = "Editor_Button";      // a sliced violet button
    static constexpr std::string_view buttonGo = "Editor_ButtonGo";  // save, yes (mint)
    static constexpr std::string_view buttonTest = "Editor_ButtonTest";  // test play (candy)
    static constexpr std::string_view field = "Editor_Field";        // a sliced input box
    static constexpr std::string_view chip = "Editor_Chip";          // a toggle's face
    static constexpr std::string_view chipOn = "Editor_ChipOn";      // the ring of a toggle that is on
    static constexpr std::string_view dot = "Editor_Dot";            // the edited mark, a brush position
    static constexpr std::string_view slot = "Editor_Slot";          // an empty cell of the grid (world)
    static constexpr std::string_view outline = "Editor_Outline";    // a target cell's outline (world)
    static constexpr std::string_view track = "Editor_Track";        // the grid's scroll track
    // Icons: "Editor_Icon_" and the name (Pen, Bucket, Line, Copy, Left, Right, Up, Down, Plus, Minus, Clear,
    // Help, Play).
    static std::string Icon(std::string_view name);
    // The row labels' figure n (0 to 9), drawn in the world.
    static std::string Digit(int figure);
};

std::vector<PaintedSprite> PaintEditorSprites();
void RegisterEditorSprites();

}  // namespace scenes
