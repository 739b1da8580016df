#pragma once
// The ad-mediation service of this machine, standing in for a phone's: it serves rewarded videos only. Once
// initialised with the application key it has a video ready; a video is a short countdown drawn over the
// whole game ("Video 3", "Video 2", "Video 1") on real time, so a paused game does not hold it, and it covers
// the app as a phone's video does (taps land on it, key presses never reach the game). Watched to the end it
// reports ended, rewarded and closed; its "Close" button ends it early with closed only, and no reward
// (the back key does nothing while a video plays). While a video shows, none is available.
//
// Every call and every callback is written to the service journal (the key only as "set (n characters)").
// Callbacks reach the subscriber on the main loop, at the start of the frame after the event, never inside
// the call that caused them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

// The rewarded-video callbacks a subscriber may take; unset ones are skipped.
struct AdMediationCallbacks {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> started;
    std::function<void()> ended;
    std::function<void(const AdPlacement& placement)> rewarded;
    std::function<void(int code, const std::string& description)> showFailed;
    std::function<void(const AdPlacement& placement)> clicked;
};

class AdMediation final {
public:
    AdMediation() = delete;

    static constexpr const char* kServiceName = "Local Ad Mediation";
    static constexpr const char* kPluginVersion = "1.0.0";
    static constexpr int kVideoSeconds = 3;
    static constexpr const char* kPlacement = "DefaultRewardedVideo";
    // Why a show failed.
    static constexpr int kNotInitialised = 508;
    static constexpr int kNoVideo = 509;
    static constexpr int kNoScreen = 520;

    // The reward is reported to the app (client side), not to a server of the game.
    static void SetClientSideCallbacks(bool on);
    // Writes the integration report to the log.
    static void ValidateIntegration();
    // The one subscriber of the callbacks (a later subscription replaces it).
    static void Subscribe(AdMediationCallbacks callbacks);
    // Initialises the service for rewarded videos; the first video is ready in the next frame.
    static void Init(std::string_view appKey);
    static bool IsRewardedVideoAvailable();
    // Shows the ready video; without one (or without a scene to show it over) the show fails.
    static void ShowRewardedVideo();
    static void OnApplicationPause(bool paused);

    // A video is on screen now.
    static bool IsShowing();
};

}  // namespace engine
