#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "foundation/GlobalDefine.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PageAddresses.h"
#include "ui/UIManager.h"

namespace {

// The rating popup's parts: the question with its stars, the "Rate Now" button, and the thanks.
constexpr int kRateQuestion = 0;
constexpr int kRateButton = 1;
constexpr int kRateThanks = 2;

bool PartShown(const MiddlePopupSetter& setter, int index) {
    if (index < 0 || index >= static_cast<int>(setter.subItem.size())) return false;
    const engine::GameObject* part = setter.subItem[static_cast<std::size_t>(index)].Get();
    return part && part->activeSelf();
}

}  // namespace

void MiddlePopupSetter::OnButton_Main_RateUs() {
    // The thanks already up: the rating was given and the store page asked for; once is enough.
    if (closed || PartShown(*this, kRateThanks)) return;
    UIManager* ui = UIManager::Instance();
    ui->currentWindow.clear();
    // The thanks is a step of this popup: the back key still closes it there.
    ui->OpenWindow(GlobalDefine::window_rate_thanks);
    ui->Rated();
    ui->ReviewURLOpen();
    ShowPart(kRateQuestion, false);
    ShowPart(kRateButton, false);
    ShowPart(kRateThanks, true);
}

void MiddlePopupSetter::OnButton_Main_LuckySpin_Close() {
    // A wheel slowing to its stop has a prize to give; leaving now would lose it.
    if (UIManager::Instance()->spinnerStop) return;
    OnButton_Main_Close(GlobalDefine::window_main);
}

void MiddlePopupSetter::OnButton_TermsOfService() {
    engine::Application::OpenURL(PageAddresses::ForDevice(PageAddresses::TermsOfService(), PageAddresses::TermsOfService_KO()));
}

void MiddlePopupSetter::OnButton_PrivacyPolicy() {
    engine::Application::OpenURL(PageAddresses::ForDevice(PageAddresses::PrivacyPolicy(), PageAddresses::PrivacyPolicy_KO()));
}
