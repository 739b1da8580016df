#pragma once
// The pictures of the middle popups and the small banners, painted once per run into the atlas
// "atlasPopup" in the colours of the in-game top bar: the panel, the title ribbon, the three button
// faces, the round close button, the coin and the banner's ribbon.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "scenes/BoardSprites.h"

namespace scenes {

inline constexpr std::string_view kPopupAtlas = "atlasPopup";

struct PopupSpriteNames final {
    PopupSpriteNames() = delete;
    static constexpr std::string_view panel = "Popup_Panel";          // sliced plate of every popup
    static constexpr std::string_view ribbon = "Popup_Ribbon";        // the title ribbon over the panel
    static constexpr std::string_view buttonGo = "Popup_ButtonGo";    // the button that goes on (green)
    static constexpr std::string_view buttonBuy = "Popup_ButtonBuy";  // the button that spends coins (gold)
    static constexpr std::string_view buttonOff = "Popup_ButtonOff";  // the button that leaves (candy)
    static constexpr std::string_view close = "Popup_Close";          // the round close button
    static constexpr std::string_view coin = "Popup_Coin";
    static constexpr std::string_view slot = "Popup_Slot";            // the dish a reward or booster sits in
    static constexpr std::string_view banner = "Popup_Banner";        // the small banner's wide ribbon
};

inline constexpr float kPopupDetail = 2;
inline constexpr int kPopupPanelBorder = 56;  // pixels of the panel's corners kept when it is stretched
inline constexpr engine::Vector2 kPopupButtonSize{300, 96};

std::vector<PaintedSprite> PaintPopupSprites();
void RegisterPopupSprites();

}  // namespace scenes
