#pragma once
// The rewarded-video service of this machine, standing in for a phone's ad service. A video is a short
// countdown drawn over the whole game ("Video 3", "Video 2", "Video 1") on real time, so a paused game does
// not hold it; then it reports the video watched to the end, with the reward slot it was asked for. While it
// plays it covers the app as a phone's video does: taps land on it and key presses (the back key) never reach
// the game. A request while a video plays is refused. Every request and its end are written to the engine
// log (the log file in the persistent data folder, and the record the tests read).
#include <functional>

namespace engine {

class RewardedVideo final {
public:
    RewardedVideo() = delete;

    static constexpr int kSeconds = 3;
    using Watched = std::function<void(int slot)>;

    // Plays a video for `slot` over the active scene and calls `watched` once it has run to its end. False,
    // and nothing plays, while another video plays or when no scene is loaded.
    static bool Show(int slot, Watched watched);
    static bool IsPlaying();
};

}  // namespace engine
