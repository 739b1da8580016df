#pragma once
// The pictures of the result popups, painted once per run into the atlas "atlasResult", in the candy and
// night-sky tones of the in-game display: white pictures the theme tints (the background wash, the plates,
// the buttons), and the stars with their sockets and shine, the close button, the picture frame's
// bookmark and the level picture's stand-in.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kResultAtlas = "atlasResult";

struct ResultSpriteNames final {
    ResultSpriteNames() = delete;
    static constexpr std::string_view white = "Result_White";        // a plain white square, tinted
    static constexpr std::string_view fade = "Result_Fade";          // white, clear at the top, solid at the bottom
    static constexpr std::string_view plate = "Result_Plate";        // sliced rounded plate, tinted
    static constexpr std::string_view button = "Result_Button";      // sliced glossy capsule, tinted
    static constexpr std::string_view star = "Result_Star";          // a lit star of the clear
    static constexpr std::string_view starSocket = "Result_StarOff"; // the place of a star not won
    static constexpr std::string_view shine = "Result_Shine";        // the rays behind the stars
    static constexpr std::string_view close = "Result_Close";        // the round close button
    static constexpr std::string_view bookmark = "Result_Bookmark";  // the ribbon on the picture frame
    static constexpr std::string_view picture = "Result_Picture";    // the board picture's stand-in
};

// Every picture of the atlas, painted now (no engine needed).
std::vector<PaintedSprite> PaintResultSprites();
// Adds the atlas to the current engine's registry (painted on the first call of the run).
void RegisterResultSprites();

}  // namespace scenes
