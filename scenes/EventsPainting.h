#pragma once
// The small marks of the main screen's events, painted once per run into the atlas "atlasEvents": a goal
// met (a tick in a green disc), a goal still open (a hollow ring), and the secret level's padlock, shut and
// open.
#include <string_view>
#include <vector>

#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kEventsAtlas = "atlasEvents";

struct EventsSpriteNames final {
    EventsSpriteNames() = delete;
    static constexpr std::string_view check = "Event_Check";
    static constexpr std::string_view open = "Event_Open";
    static constexpr std::string_view lock = "Event_Lock";
    static constexpr std::string_view unlock = "Event_Unlock";
};

inline constexpr float kEventMarkSize = 32;

std::vector<PaintedSprite> PaintEventsSprites();
void RegisterEventsSprites();

}  // namespace scenes
