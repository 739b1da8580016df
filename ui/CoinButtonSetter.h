#pragma once
// The top bar's coin button: it shows the player's coins, refreshed whenever the coins change and whenever
// the button comes into view, so a screen shown again never shows an old balance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class CoinButtonSetter final : public engine::Component {
public:
    engine::Ref<engine::Text> coinText;  // may be absent: the button then only keeps the count
    int _coin = 0;

    void OnEnable() override;
    // Takes the coins from the game manager and shows them.
    void RefreshCoin();
    // The top bar's coin button (the popup register's) shows the coins; nothing when the scene has none.
    static void RefreshTopBar();
};
