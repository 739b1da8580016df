#pragma once
// The pictures of the jigsaw, adventure and collections screens, painted into the atlas "atlasGallery": a
// jigsaw piece's cover (a tile with a bevel and a knob, tinted by the event's colours), the big padlock over
// a locked picture, a page dot, the round path button of the adventure (tinted by its state) with the flag
// at its end, and the frame of a picture tile.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kGalleryAtlas = "atlasGallery";

struct GallerySpriteNames final {
    GallerySpriteNames() = delete;
    static constexpr std::string_view piece = "Gallery_Piece";    // white, tinted by the piece's colour
    static constexpr std::string_view lock = "Gallery_Lock";
    static constexpr std::string_view dot = "Gallery_Dot";        // white, tinted
    static constexpr std::string_view step = "Gallery_Step";      // the path button, white, tinted
    static constexpr std::string_view flag = "Gallery_Flag";      // the path's end
    static constexpr std::string_view frame = "Gallery_Frame";    // sliced frame of a picture
    static constexpr std::string_view play = "Gallery_Play";      // the triangle of a video
};

std::vector<PaintedSprite> PaintGallerySprites();
void RegisterGallerySprites();

}  // namespace scenes
