#pragma once
// The agreement popups of the start-up's consent step: in a region that asks for consent, and in Korea, a
// new player agrees to the terms of service and the privacy policy before the game goes on (both pages a
// tap away); Korea asks for the two agreements apart, each ticked on its own. Until the player agrees the
// start-up waits, and the back key does nothing there.
#include <string_view>

namespace engine {
class GameObject;
}

class PopupList;

namespace scenes {

struct ConsentPopupNames final {
    ConsentPopupNames() = delete;
    static constexpr std::string_view european = "GDPR_EU";
    static constexpr std::string_view korean = "GDPR_KO";
};

// Registers the two templates under the register's agreement path and gives it an opener under the popup
// canvas when it has none.
void RegisterConsentPopups(PopupList& popups, engine::GameObject* popupCanvas);

}  // namespace scenes
