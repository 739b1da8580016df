// The settings screen's switches and links. The links leave the game for the player's browser or mail
// program, so each blanks the window name first; the name then settles again on the screen the player
// left from, so the back key answers once more when they come back (a name left blank would leave it dead).
#include <string>

#include "engine/platform/Application.h"
#include "ui/MainButtonManager.h"
#include "ui/PageAddresses.h"
#include "ui/UIManager.h"

namespace {

template <class Open>
void LeaveForLink(Open open) {
    UIManager* ui = UIManager::Instance();
    const std::string from = ui->currentWindow;
    ui->currentWindow.clear();
    open();
    if (!from.empty()) ui->OpenWindow(from);
}

}  // namespace

void MainButtonManager::OnToggle_Settings_Sound(bool isOn) { UIManager::Instance()->SetSettings_Sound(isOn); }
void MainButtonManager::OnToggle_Settings_Vibration(bool isOn) { UIManager::Instance()->SetSettings_Vibration(isOn); }
void MainButtonManager::OnToggle_Settings_Notification(bool isOn) { UIManager::Instance()->SetSettings_Notification(isOn); }

void MainButtonManager::OnButton_Settings_Contact() {
    LeaveForLink([] { UIManager::Instance()->SendMail(); });
}

void MainButtonManager::OnButton_Settings_Privacy() {
    LeaveForLink([this] { OpenPrivacyPolicy(); });
}

void MainButtonManager::OpenPrivacyPolicy() {
    engine::Application::OpenURL(PageAddresses::ForDevice(PageAddresses::PrivacyPolicy(), PageAddresses::PrivacyPolicy_KO()));
}

void MainButtonManager::OnButton_Settings_MoreGames() { engine::Application::OpenURL(PageAddresses::MakerPage()); }
