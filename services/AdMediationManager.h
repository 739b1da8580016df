#pragma once
// The ad-mediation service's wrapper, for rewarded videos, the only ads the game shows. It starts the
// service (4 s of game time after the start sequence asks), shows a video when one is available and
// remembers the reward slot that asked for it; when the service reports the reward earned, it pays that slot
// by pressing the slot's reward button, whose handler grants the reward.
//
// A view counts (the "Video_Ads_Show" event and the tenth-view milestone) when the video opens on screen,
// not when it is asked for, so a show that fails counts nothing. Only the slot of the video showing now is
// paid, and only once: a second reward report for it, or one with no video showing, pays nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/AdMediation.h"

namespace engine {
class Button;
}

class SDKManager;

class AdMediationManager final : public engine::Component {
public:
    // The reward slots of the bonuses, the level reward and the continue are 0 to 5; the reward popups of the
    // events ask with the slot after them.
    static constexpr int kRewardPopupSlot = 6;

    SDKManager* sdkManager = nullptr;  // scene-set
    std::string appKey;
    engine::WaitSeconds secondUpdateDelay{4.0f};
    int rewardNum = 0;  // the slot of the last video shown
    // The reward button of each slot, index = slot (scene data).
    std::vector<engine::Ref<engine::Button>> rewardButton;

    void Initialize();
    void StartAdMediation();
    engine::Routine StartAdMediationRoutine();
    // A video for reward slot `num`, when one is available; otherwise nothing happens.
    void RewardVideo(int num);
    // Pays the slot of the video showing, once.
    void Reward();
    // Asks the service to check its integration (a scene binding; no code path calls it).
    void Test();
    // The video showing now, if any.
    std::optional<int> pendingSlot() const { return pending; }

    // The service's rewarded-video callbacks.
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(int code, const std::string& description);
    void RewardedVideoAdClickedEvent(const engine::AdPlacement& placement);

    void OnApplicationPause(bool paused) override;

private:
    std::optional<int> pending;  // asked for and not yet paid or gone
};
