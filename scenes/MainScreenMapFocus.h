#pragma once
// Each time the main screen comes into view, the level map scrolls to the row of the next level to play,
// so a player far along the map lands where they play, not back at level 1. It waits one frame, for the map
// to have built its rows the first time it is shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollRect;
}

namespace scenes {

class MainScreenMapFocus final : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> map;

    void OnEnable() override { pending = true; }
    void Update() override;
    // The map's scroll position (1 its top) that stands `level`'s row in the middle of the view, as near as
    // the map's ends allow.
    static float PositionFor(int level, float viewHeight, float contentHeight);

private:
    bool pending = false;
};

}  // namespace scenes
