#pragma once
// The calls the interface shell makes into the analytics, the bonus timers and the settings,
// which are not in the game yet. Each member names its target; an unfilled one does nothing. When a target
// lands, UIManager calls it directly and the member goes.
#include <string>

#include "foundation/Seam.h"

struct UIManagerHooks {
    // SDKManager.SendAnalytics_I_Scene: reports the window name asked for last as the current screen.
    Seam<void(const std::string& window)> sdkManagerSendAnalytics_I_Scene{"UIManager.hooks.sdkManagerSendAnalytics_I_Scene"};
    // The rest of the shell's tick once a second after the event timer: the daily-bonus and lucky-spin
    // countdowns count down, the free-coin count is reset on a new day, the countdown labels and badges are
    // redrawn and the time is stored as the last-seen time.
    Seam<void()> bonusTimeCount{"UIManager.hooks.bonusTimeCount"};
    // UIManager.CheckCountTime: the bonus countdowns lose the time spent away.
    Seam<void()> checkCountTime{"UIManager.hooks.checkCountTime"};
    // UIManager.Initialize_Settings: the sound, haptics and language switches from the store.
    Seam<void()> initializeSettings{"UIManager.hooks.initializeSettings"};
};
