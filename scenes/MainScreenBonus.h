#pragma once
// The main screen's three timed-bonus buttons, down the left side of the level map's area, over the map: the
// daily bonus, the lucky spin and the free coins. Each shows its countdown (or that the bonus can be had) on a tag under it
// and a badge while the bonus is waiting; the free coins show today's videos on a gauge. The shell writes
// the labels, the gauge and the badges every second.
namespace engine {
class GameObject;
}

class UIManager;

namespace scenes {

void BuildBonusButtons(engine::GameObject* mapArea, UIManager& ui);

}  // namespace scenes
