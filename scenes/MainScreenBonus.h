#pragma once
// The main screen's three timed-bonus buttons on a shelf of their own between the events bar and the level
// map, so that no level of the map's outer columns hides under them: the daily bonus, the lucky spin and the
// free coins. Each shows its countdown (or that the bonus can be had) on a tag under it
// and a badge while the bonus is waiting; the free coins show today's videos on a gauge. The shell writes
// the labels, the gauge and the badges every second.
namespace engine {
class GameObject;
}

class UIManager;

namespace scenes {

inline constexpr float kBonusShelfHeight = 140;

// The shelf across the home tab, `top` below the canvas's top edge.
engine::GameObject* BuildBonusShelf(engine::GameObject* homeTab, float top, UIManager& ui);

}  // namespace scenes
