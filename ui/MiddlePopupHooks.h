#pragma once
// The calls the middle popups' consent buttons make into the tracking consent, which does not stand in the
// game yet. Each member names its target; an unfilled one does nothing (no consent view follows). When the
// target lands, the popup calls it directly and the member goes. (The rewarded-video request goes through
// RewardVideo, the one door to the video service.)
#include "foundation/Seam.h"

struct MiddlePopupHooks {
    // TrackingConsentManager.ShowConsentView: the tracking question that follows the terms.
    Seam<void()> trackingConsentManagerShowConsentView{"MiddlePopupSetter.hooks.trackingConsentManagerShowConsentView"};
    // TrackingConsentManager.OnTouchConsentViewOKBtn: the player answered the tracking question.
    Seam<void()> trackingConsentManagerOnTouchConsentViewOKBtn{
        "MiddlePopupSetter.hooks.trackingConsentManagerOnTouchConsentViewOKBtn"};
};
