#pragma once
// The pictures of the in-game hints, painted once per run into the atlas "atlasHint": the cream notes the
// hints are written on (the wide one over the shooter, one over a booster's button, one beside the shooter's
// booster), the little tail
// that points a note at what it speaks of, and the gloved hand that points down at a booster.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kHintAtlas = "atlasHint";

struct HintSpriteNames final {
    HintSpriteNames() = delete;
    static constexpr std::string_view wideNote = "Hint_WideNote";    // over the shooter
    static constexpr std::string_view smallNote = "Hint_SmallNote";  // over a booster's button
    static constexpr std::string_view sideNote = "Hint_SideNote";    // beside the shooter
    static constexpr std::string_view tail = "Hint_Tail";  // its pointer, tip down
    static constexpr std::string_view hand = "Hint_Hand";  // a hand, finger pointing down
};

// Sizes in canvas units; each is painted at twice its size, whole rather than stretched, so its rim stays
// clean at any scale.
inline constexpr engine::Vector2 kHintWideNoteSize{560, 116};
inline constexpr engine::Vector2 kHintSmallNoteSize{380, 100};
inline constexpr engine::Vector2 kHintSideNoteSize{300, 100};
inline constexpr engine::Vector2 kHintTailSize{44, 28};
inline constexpr engine::Vector2 kHintHandSize{84, 104};

// Every picture of the atlas, painted now (no engine needed).
std::vector<PaintedSprite> PaintHintSprites();
// Adds the atlas to the current engine's registry (painted on the first call of the run).
void RegisterHintSprites();

}  // namespace scenes
