#include <cstddef>
#include <vector>

#include "engine/ui/Toggle.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "ui/RewardVideo.h"
#include "ui/MiddlePopupSetter.h"

namespace {

// Korea asks for two separate agreements, the terms and the privacy policy, both required.
bool BothAgreed(const std::vector<engine::Ref<engine::Toggle>>& toggles) {
    if (toggles.size() < 2) return false;
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::Toggle* toggle = toggles[i].Get();
        if (!toggle || !toggle->isOn()) return false;
    }
    return true;
}

// The agreement given, the start-up goes on with its tracking-consent step.
void GoOnWithStartUp() {
    if (GameManager* game = GameManager::Instance()) game->ShowConsentView();
}

}  // namespace

// The video is asked for through the same door as the reward button's: the ad service has one.
void MiddlePopupSetter::OnButton_RequestAD_RewardVideo(int slot) { RewardVideo::request(slot); }

void MiddlePopupSetter::OnButton_GDPR_EU() {
    if (closed) return;  // the agreement is given once; the tracking question must not come twice
    UserData::SaveData("AGREEMENT_EU", true);
    PopupClose();
    GoOnWithStartUp();
}

void MiddlePopupSetter::OnButton_GDPR_KO() {
    if (closed || !BothAgreed(toggles)) return;
    UserData::SaveData("AGREEMENT_KO", true);
    PopupClose();
    GoOnWithStartUp();
}

void MiddlePopupSetter::OnButton_Tracking() { hooks.trackingConsentManagerOnTouchConsentViewOKBtn(); }
