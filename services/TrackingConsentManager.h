#pragma once
// The tracking-consent step that ends the consent flow of every start: it records the player's consent
// (always given in this game), closes the middle popup that asked and hands over to `GameManager.SDKInit`,
// which opens the main window and starts the outside services.
#include <string_view>

#include "engine/core/Component.h"

class TrackingConsentManager final : public engine::Component {
public:
    bool editorTestMode = false;  // the consent description shows even when it was shown before (scene data)

    // From the start-up's region check and the agreement popups' accept buttons.
    void ShowConsentView();
    // From the tracking popup's button.
    void OnTouchConsentViewOKBtn();
    // Records the consent `a_oMsg` says ("True": given; anything that is not a boolean counts as refused),
    // and goes on.
    void HandleShowConsentViewMsg(std::string_view a_oMsg);
    void GoToNext();
    // A scene binding: the consent description, or straight on once it was shown.
    void ShowDescPopup();
};
