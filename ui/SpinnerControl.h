#pragma once
// The lucky wheel's animation events. The spin calls StopStart at the end of every turn, which hands the
// animator the player's stop (its flag "Stop"), so the wheel slows from a whole turn; the slowing calls
// StopEnd once the wheel rests, which pays the prize.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class SpinnerControl final : public engine::Component {
public:
    engine::Ref<engine::Animator> spinnerAnimator;

    void StopStart();
    void StopEnd();
};
