#pragma once
// The calls the middle popups' consent buttons make into the tracking consent, which does not stand in the
// game yet. Each member names its target and is empty until the scene fills it; an empty member does
// nothing (no consent view follows). When the target lands, the popup calls it directly and the member goes.
// (The rewarded-video request goes through RewardVideo, the one door to the video service.)
#include <functional>

struct MiddlePopupHooks {
    // TrackingConsentManager.ShowConsentView: the tracking question that follows the terms.
    std::function<void()> trackingConsentManagerShowConsentView;
    // TrackingConsentManager.OnTouchConsentViewOKBtn: the player answered the tracking question.
    std::function<void()> trackingConsentManagerOnTouchConsentViewOKBtn;
};
