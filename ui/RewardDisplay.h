#pragma once
// A reward table summed into coins and booster counts, and the parts that show such a sum: the coins, and
// the boosters in one of three layouts (one kind; two kinds beside coins in the dual group; two kinds
// without coins in two single groups). The reward button and the reward panel show rewards the same way.
#include <array>

#include "engine/core/Object.h"
#include "foundation/GlobalDefine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct RewardSum {
    int coin = 0;
    std::array<int, 4> bubble{};  // by booster (ItemType order)

    // Kinds other than coins and the four boosters are left out.
    static RewardSum Of(RewardTable table);
    bool Any() const;
    int BoosterKinds() const;
};

struct RewardDisplay {
    using Items = std::array<engine::Ref<engine::GameObject>, 4>;  // one picture per booster

    engine::Ref<engine::GameObject> _coinObject;
    engine::Ref<engine::Text> _coinText;
    engine::Ref<engine::GameObject> _singleBubbleObject1;
    Items _singleBubbleItems1;
    engine::Ref<engine::Text> _singleBubbleText1;
    engine::Ref<engine::GameObject> _singleBubbleObject2;
    Items _singleBubbleItems2;
    engine::Ref<engine::Text> _singleBubbleText2;
    engine::Ref<engine::GameObject> _dualBubbleObject;
    Items _dualBubbleItems;
    engine::Ref<engine::Text> _dualBubbleText;

    // Every part hidden.
    void Reset();
    // Shows `sum`; three or four booster kinds log a warning and show no booster.
    void Show(const RewardSum& sum);
};

// Pays `sum` to the player: coins through the game manager, each booster above 0 through the shooter,
// logged as the clear bonus or the video bonus.
void PayReward(const RewardSum& sum, bool clearBonus);
