/*
 * Picks start and end values by testing one type per record, so a fade given any type but FADE_OUT
 * runs 0 to 1.
 */
#include "ui/AnimTweenSettings.h"

AnimTweenSettings_Move::AnimTweenSettings_Move(AnimTweenType type)
    : fromConstPosition(type == AnimTweenType::MOVE_IN ? engine::Vector2{0, -1000} : engine::Vector2{0, 0}),
      toPosition(type == AnimTweenType::MOVE_IN ? engine::Vector2{0, 0} : engine::Vector2{0, -1000}) {}

AnimTweenSettings_Fade::AnimTweenSettings_Fade(AnimTweenType type)
    : fromConstAlpha(type == AnimTweenType::FADE_OUT ? 1.f : 0.f), toAlpha(type == AnimTweenType::FADE_OUT ? 0.f : 1.f) {}
