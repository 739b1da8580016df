#pragma once
// The call the middle popups' tracking button makes into the tracking consent, filled by the game scene's
// outside services (scenes/ServicesScene); unfilled, it does nothing. (The rewarded-video request goes
// through RewardVideo, the one door to the video service.)
#include "foundation/Seam.h"

struct MiddlePopupHooks {
    // TrackingConsentManager.OnTouchConsentViewOKBtn: the player answered the tracking question.
    Seam<void()> trackingConsentManagerOnTouchConsentViewOKBtn{
        "MiddlePopupSetter.hooks.trackingConsentManagerOnTouchConsentViewOKBtn"};
};
