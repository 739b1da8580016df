#pragma once
// The call the middle popups' tracking button makes into the tracking consent, which does not stand in the
// game yet. An unfilled member does nothing. When the tracking consent lands, the popup calls it directly and
// the member goes. (The rewarded-video request goes through RewardVideo, the one door to the video service.)
#include "foundation/Seam.h"

struct MiddlePopupHooks {
    // TrackingConsentManager.OnTouchConsentViewOKBtn: the player answered the tracking question.
    Seam<void()> trackingConsentManagerOnTouchConsentViewOKBtn{
        "MiddlePopupSetter.hooks.trackingConsentManagerOnTouchConsentViewOKBtn"};
};
