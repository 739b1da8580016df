#pragma once
// The reward popup after an event is completed: the description, the clear bonus (paid by the reward
// button, only shown here) and the video bonus, which comes into view when the video reward arrives. The
// popup answers the back key only while its own window is the settled one.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/GlobalDefine.h"
#include "ui/RewardDisplay.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class Popup;

class PanelRewardSetter final : public engine::Component {
public:
    int clearCoin = 0;
    std::array<int, 4> clearBubble{};
    int rewardCoin = 0;
    std::array<int, 4> rewardBubble{};
    engine::Ref<Popup> _popup;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::RectTransform> _descriptionTransform;
    engine::Vector2 _normalPosition{0, -140};
    engine::Vector2 _rewardPosition{0, -200};
    engine::Ref<engine::GameObject> clearGroup, rewardGroup;
    RewardDisplay clearDisplay;   // the clear bonus
    RewardDisplay rewardDisplay;  // the video bonus

    std::string ownWindow;  // the window name asked for when the popup was created

    void Awake() override;
    void Start() override;
    void Update() override;

    // An empty description leaves the text as it stands.
    void SetDescription(const std::string& description);
    void SetRewardItem(RewardTable clearTable, std::optional<RewardTable> videoTable);
    void SetRewardGroup(bool show);
    void OnButton_Reward_Close();
    void BackButton();
    void ResetClearItem();
    void ResetRewardItem();

private:
    bool closed = false;
};
