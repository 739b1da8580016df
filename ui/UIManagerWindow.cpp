// The window name and the back key. Every change passes through blank for 0.6 s of real time, so a back
// key pressed while a screen is still coming up does nothing, and a newer change cancels an older one.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "foundation/GlobalDefine.h"
#include "game/GameManager.h"
#include "ui/CleanButton.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/PopupList.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace {

void Press(const engine::Ref<CleanButton>& button) {
    if (CleanButton* b = button.Get()) b->onClicked.Invoke();
}

void OpenQuitPopup(UIManager& ui) {
    ui.OpenWindow(GlobalDefine::window_quit);
    if (GameManager* game = GameManager::Instance(); game->audioManager) game->audioManager->PopupSoundPlay();
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Main(popups->middle_Quit);
}

void BackToMainTab(UIManager& ui) {
    if (engine::Toggle* tab = ui.mainTabToggle.Get()) tab->SetIsOn(true);
}

// The back key on a tutorial opened from the help screen closes it back to the help screen; any other
// middle popup on top is not the help screen's to close. The key blanked the name before it came here:
// with no tutorial to close, the help screen takes the name back, or its back key would stay dead.
void CloseHelpTutorial(UIManager& ui) {
    auto* setter = dynamic_cast<MiddlePopupSetter*>(PopupList::Instance()->currentMiddlePopupSetter.Get());
    const bool tutorial = setter && setter->popupType >= PopupType::TUTORIAL_BOMB && setter->popupType <= PopupType::TUTORIAL_BUBBLE;
    if (tutorial)
        setter->OnButton_Help_TutorialOff();
    else if (!setter)
        ui.OpenWindow(GlobalDefine::window_help);
}

// What the back key does on a window name. Names without a route belong to the open popup, which reads
// the back key itself.
struct BackRoute {
    std::string_view window;
    bool blank;  // the name goes blank first, so a second press cannot act twice
    void (*act)(UIManager&);
};

const std::array<BackRoute, 12> kBackRoutes{{
    {GlobalDefine::window_main, true, OpenQuitPopup},
    {GlobalDefine::window_calendar, true, BackToMainTab},
    {GlobalDefine::window_collection, true, BackToMainTab},
    {GlobalDefine::window_help_item, true, CloseHelpTutorial},
    {GlobalDefine::window_help_bubble, true, CloseHelpTutorial},
    {GlobalDefine::window_jigsaw, true, [](UIManager& ui) { Press(ui.backButton_jigsaw); }},
    {GlobalDefine::window_adventure, true, [](UIManager& ui) { Press(ui.backButton_adventure); }},
    {GlobalDefine::window_help, true, [](UIManager& ui) { Press(ui.backButton_help); }},
    {GlobalDefine::window_setting, true, [](UIManager& ui) { Press(ui.backButton_settings); }},
    {GlobalDefine::window_language, true, [](UIManager& ui) { Press(ui.backButton_language); }},
    {GlobalDefine::window_in_game, true, [](UIManager& ui) { Press(ui.pauseButton); }},
    // The gallery's own back handler changes the name.
    {GlobalDefine::window_collection_gallery, false, [](UIManager& ui) { Press(ui.backButton_gallery); }},
}};

}  // namespace

std::string UIManager::HomeWindow() const {
    const GameManager* game = gameManager();
    return std::string(game && game->inGame ? GlobalDefine::window_in_game : GlobalDefine::window_main);
}

void UIManager::OpenWindow(std::string_view screen, std::string_view prevScreen) {
    windowBefore = {prevWindow, currentWindowReport};
    prevWindow = currentWindow == GlobalDefine::window_pause ? std::string() : currentWindow;
    PopupList::Instance()->SetCurrentWindow(std::string(screen));
    ieOpenWindow.Stop();
    ieOpenWindow = StartCoroutine(Co_OpenWindow(std::string(screen), std::string(prevScreen)));
    hooks.sdkManagerSendAnalytics_I_Scene(currentWindowReport);
}

engine::Routine UIManager::Co_OpenWindow(std::string screen, std::string prevScreen) {
    if (screen.empty()) {
        // Going back with nothing to go back to would leave the back key dead; the home window takes it.
        currentWindow = prevWindow.empty() ? HomeWindow() : prevWindow;
        if (!prevScreen.empty()) prevWindow = prevScreen;
        co_return;
    }
    currentWindowReport = screen;
    currentWindow.clear();
    if (!prevScreen.empty()) prevWindow = prevScreen;
    co_await openWindowDelay;
    currentWindow = screen;
}

void UIManager::RestoreWindowForMissingPopup() {
    // Only a change still settling was made for this popup; a name blanked on purpose stays blank.
    if (!ieOpenWindow.IsRunning()) return;
    ieOpenWindow.Stop();
    prevWindow = windowBefore.prev;
    currentWindowReport = windowBefore.report;
    currentWindow = windowBefore.report.empty() ? HomeWindow() : windowBefore.report;
    PopupList::Instance()->SetCurrentWindow(currentWindow);
}

void UIManager::BackButton() {
    if (currentWindow.empty()) return;
    for (const BackRoute& route : kBackRoutes) {
        if (route.window != currentWindow) continue;
        if (route.blank) currentWindow.clear();
        route.act(*this);
        return;
    }
}
