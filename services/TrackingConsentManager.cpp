/*
 * Records the tracking consent, closes the popup that asked and lets the game go on to SDKInit.
 * The accept routes all end in HandleShowConsentViewMsg, which saves two values before it calls
 * GoToNext. ShowDescPopup either opens the question or takes the accept route itself.
 */
#include "services/TrackingConsentManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/platform/Device.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

// "True" or "False" in any case, with white space around it; anything else is no boolean.
bool ParsesAsTrue(std::string_view text) {
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    // " TRUE " gives true; "1", "yes" and an empty text give false.
    return lower == "true";
}

}  // namespace

void TrackingConsentManager::ShowConsentView() { HandleShowConsentViewMsg("True"); }

void TrackingConsentManager::OnTouchConsentViewOKBtn() { HandleShowConsentViewMsg("True"); }

void TrackingConsentManager::HandleShowConsentViewMsg(std::string_view a_oMsg) {
    // Both values are saved before GoToNext, so whatever SDKInit starts can already read them.
    UserData::SaveData("IsAgreeTracking", ParsesAsTrue(a_oMsg));
    UserData::SaveData("IsEnableShowConsentView", false);
    GoToNext();
}

void TrackingConsentManager::GoToNext() {
    if (PopupList* popups = PopupList::Instance())
        if (auto* popup = dynamic_cast<MiddlePopupSetter*>(popups->currentMiddlePopupSetter.Get())) popup->PopupClose();
    // This runs even when there was no popup to close or it was of another type.
    if (GameManager* game = GameManager::Instance()) game->SDKInit();
}

void TrackingConsentManager::ShowDescPopup() {
    if (!UserData::LoadData("IsEnableShowConsentView", true) && !editorTestMode) {
        OnTouchConsentViewOKBtn();
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow("ConsentDescPopup");
    if (PopupList* popups = PopupList::Instance())
        popups->OpenPopup_Agree(engine::Device::Region() == "KR" ? popups->agree_TRACKING_KO : popups->agree_TRACKING_EU);
}
