#pragma once
// What the in-level offers pay, written once for the popups that show them and the code that pays them.
#include <array>
#include <span>

#include "foundation/GlobalDefine.h"
#include "game/BubbleTypes.h"

struct Offers final {
    Offers() = delete;

    // The out-of-shots continue, for coins or a video: offered four times a level (running out after that
    // fails the level), one for each of its prices; each pays five shots and, from the second on, one more
    // booster each time.
    static constexpr int continueOffers = static_cast<int>(GlobalDefine::extraBubblePrice.size());
    static constexpr int continueShots = 5;
    static constexpr std::array<ItemType, 3> continueBoosters{ItemType::lightning, ItemType::laser, ItemType::bomb};
    // The boosters continue `step` (0 for the first) pays besides its shots.
    static constexpr std::span<const ItemType> ContinueBoosters(int step) {
        const int count = step < 0 ? 0 : step > static_cast<int>(continueBoosters.size()) ? static_cast<int>(continueBoosters.size()) : step;
        return std::span<const ItemType>(continueBoosters.data(), static_cast<std::size_t>(count));
    }

    // The more-shots purchase of a level, once a level.
    static constexpr int moreBubblesShots = 10;
    // The booster popup's purchase: this many of the booster.
    static constexpr int itemPlusCount = 3;
};
