/*
 * Turns the canvas group's raycast blocking off at each enable and on again when a countdown in
 * unscaled time ends.
 */
#include "scenes/TapPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace scenes {

void TapPause::OnEnable() {
    if (!group) {
        group = GetComponent<engine::CanvasGroup>();
        if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    }
    left = seconds;
    group->blocksRaycasts = false;
}

void TapPause::Update() {
    // After the countdown the group's flag is left alone.
    if (left <= 0) return;
    left -= engine::Time::unscaledDeltaTime();
    if (left <= 0) group->blocksRaycasts = true;
}

}  // namespace scenes
