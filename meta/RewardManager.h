#pragma once
// The completion reward of a jigsaw picture or of the adventure, staged for the reward popup: the reward
// button pays its clear bonus and shows its video bonus, the reward panel shows the description and both.
//
// A staged reward is stored at once and stays stored until the reward button has paid it, so quitting
// before the reward popup came loses nothing, and a second completion before then queues behind the first
// instead of replacing it. Stored as "RewardStaged_First" and "RewardStaged_Next" (the staged rewards are
// the entries from the first up to the next) and, for each staged reward i, "RewardStaged_{i}_Description"
// (text), "RewardStaged_{i}_Clear" and "RewardStaged_{i}_Video" (kind and count pairs; no video entry: no
// video bonus).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/GlobalDefine.h"
#include "foundation/SingletonMono.h"

class ButtonRewardSetter;
class PanelRewardSetter;

class RewardManager final : public SingletonMono<RewardManager> {
public:
    engine::Ref<ButtonRewardSetter> currentButtonReward;
    engine::Ref<PanelRewardSetter> currentPanelReward;
    engine::Ref<engine::Component> currentPanelTrophy;

    std::string description;
    int clearCoin = 0;
    std::array<int, 4> clearBubble{};
    int rewardCoin = 0;
    std::array<int, 4> rewardBubble{};
    RewardTable clearBonus;
    std::optional<RewardTable> rewardBonus;

    void Awake() override;

    // Stages a reward behind those not yet paid; the fields show the first one not yet paid.
    void SetRewardItem(const std::string& _description, RewardTable _clearBonus, std::optional<RewardTable> _rewardBonus);
    void ResetRewardItem();
    // The video reward arrived: the open reward button pays it, the open panel shows it.
    void GetRewardItem();
    void SerCurrentButtonRewardSetter(ButtonRewardSetter* setter);
    void SetCurrentPanelRewardSetter(PanelRewardSetter* setter);
    void SetCurrentPanelTrophySetter(engine::Component* setter);

    // The reward popup has opened: its button and panel show the reward waiting, the button pays its clear
    // bonus at once, and the reward is handed over.
    void ShowOn(ButtonRewardSetter& button, PanelRewardSetter& panel);
    // The reward popup closed: the next reward waiting, if any, is the one shown.
    void OnRewardPopupClosed();
    // A reward waits to be paid.
    bool HasStagedReward() const;
    // The reward button has paid the staged reward: it leaves the store. The fields keep showing it for
    // the popup that is open.
    void HandOver();
    // The reward popup closed: the fields show the next reward waiting, if any.
    void ShowNextStaged();

private:
    std::vector<RewardRow> clearRows, rewardRows;  // what the two tables show

    void Show(const std::string& _description, std::vector<RewardRow> clear, std::optional<std::vector<RewardRow>> video);
};
