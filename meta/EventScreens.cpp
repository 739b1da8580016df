/*
 * Opens full-screen popups for the event screens, with both public functions going through
 * OpenFullscreen.
 */
#include "meta/EventScreens.h"

#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace EventScreens {

namespace {

void OpenFullscreen(std::string_view window, const std::string& popupName) {
    UIManager& ui = *UIManager::Instance();
    ui.currentWindow.clear();
    ui.OpenWindow(window);
    PopupList::Instance()->OpenPopup_Fullscreen(popupName);
}

}  // namespace

// The flag is only read here, so the popup opens on each call until something else stores the flag
// as true.
void OpenTutorialOnce(std::string_view tutorialFlag, std::string_view window, const std::string& popupName) {
    if (!UserData::LoadData(tutorialFlag, false)) OpenFullscreen(window, popupName);
}

void OpenCompletionReward() { OpenFullscreen(GlobalDefine::window_complete_reward, PopupList::Instance()->fullscreen_Reward); }

}  // namespace EventScreens
