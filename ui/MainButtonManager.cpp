/*
 * Turns button presses and game requests into window changes, popups or game calls. Most popups go
 * through OpenGame or OpenMain, which announce the window and then ask PopupList for a template;
 * the tabs stop after Announce, and the play and booster-cancel buttons touch no window here. The
 * argument fields are one shared set: an opener that needs them writes them before opening, and
 * the others leave the old values standing.
 */
#include "ui/MainButtonManager.h"

#include <algorithm>

#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/SaturatingAdd.h"
#include "foundation/UserData.h"
#include "game/BubbleShooter.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "ui/PopupList.h"
#include "ui/PopupOpener.h"
#include "ui/UIManager.h"

void MainButtonManager::Announce(std::string_view window, bool sound) {
    UIManager::Instance()->OpenWindow(window);
    if (!sound) return;
    if (AudioManager* audio = GameManager::Instance()->audioManager) audio->PopupSoundPlay();
}

// The template is passed as a pointer to a PopupList member, so its name is read from the live
// instance at the moment of opening.
void MainButtonManager::OpenGame(std::string_view window, std::string PopupList::*name, bool coinButton) {
    Announce(window);
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Game(popups->*name, coinButton);
}

void MainButtonManager::OpenMain(std::string_view window, std::string PopupList::*name) {
    Announce(window);
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Main(popups->*name);
}

void MainButtonManager::OpenPopup_Pause() {
    OpenGame(GlobalDefine::window_pause, &PopupList::middle_Pause, false);
}

// Shares its window name with the pause popup, so the name alone cannot tell the two apart; the
// template does.
void MainButtonManager::OpenPopup_Resume() {
    OpenGame(GlobalDefine::window_pause, &PopupList::middle_Resume, false);
}

// The booster must be stored before the popup is created, because the popup copies it then and its
// buy button later charges for that copy.
void MainButtonManager::OpenPopup_ItemPlus(int booster) {
    subIndex = booster;
    OpenGame(GlobalDefine::window_more_special_bubble, &PopupList::middle_ItemPlus, true);
}

void MainButtonManager::OpenPopup_OutOfShots(int step) {
    subIndex = step;
    OpenGame(GlobalDefine::window_out_of_shot, &PopupList::middle_OutOfShots, false);
}

void MainButtonManager::OpenPopup_GameReward(int index, int count) {
    Debug::Log("index : {0} / count : {1}", index, count);
    subIndex = index;
    subCount = count;
    OpenGame(GlobalDefine::window_reward, &PopupList::middle_GameReward, false);
}

// Tutorial bubbles have their own opener instead of a template name. With none set, the window
// name and the sound are all that happens.
void MainButtonManager::OpenTutorialBubble(int kind, int category) {
    subIndex = kind;
    subIndex2 = category;
    Announce(GlobalDefine::window_tutorial);
    if (PopupOpener* opener = PopupList::Instance()->popupOpener_Tutorial_Bubble.Get()) opener->OpenPopup();
}

void MainButtonManager::OpenPopup_TutorialBubble_0(int kind) { OpenTutorialBubble(kind, 0); }
void MainButtonManager::OpenPopup_TutorialBubble_1(int kind) { OpenTutorialBubble(kind, 1); }

void MainButtonManager::OnButton_MoreBubbles() {
    OpenGame(GlobalDefine::window_more_bubble, &PopupList::middle_MoreBubbles, true);
}

void MainButtonManager::OnButton_Shortcut() {
    // The saturating add matters because a wrapped, negative sum would win the min. With 500
    // levels, 41 cleared gives 42, and 500 cleared gives 500 again, so the last level is replayed.
    const int next = std::min(SaturatingAdd(UserData::LoadCount("CLEAR_LEVEL"), 1), GameManager::Instance()->levelCount);
    TutorialManager::Instance()->CheckTutorialAndPlayGame(next);
}

void MainButtonManager::OpenPopup_RateUs() {
    OpenMain(GlobalDefine::window_rate, &PopupList::middle_RateUs);
}

void MainButtonManager::OnButton_DailyBonus() {
    OpenMain(GlobalDefine::window_daily_bonus, &PopupList::middle_DailyBonus);
}

void MainButtonManager::OnButton_LuckySpin() {
    OpenMain(GlobalDefine::window_spinner, &PopupList::middle_LuckySpin);
}

void MainButtonManager::OnButton_FreeCoin() {
    OpenMain(GlobalDefine::window_free_coin_alert, &PopupList::middle_FreeCoin);
}

// The tabs play the popup sound too, since Announce does so unless told otherwise.
void MainButtonManager::OnButton_Main() { Announce(GlobalDefine::window_main); }
void MainButtonManager::OnButton_Calendar() { Announce(GlobalDefine::window_calendar); }
void MainButtonManager::OnButton_Collection() { Announce(GlobalDefine::window_collection); }
void MainButtonManager::OnButton_Jigsaw() { Announce(GlobalDefine::window_jigsaw); }
void MainButtonManager::OnButton_Adventure() { Announce(GlobalDefine::window_adventure); }
void MainButtonManager::OnButton_Settings() { Announce(GlobalDefine::window_setting); }

// Dropping the settings name at once means a back press that comes before the language window
// settles finds a blank name, which BackButton ignores. Help does the same.
void MainButtonManager::OnButton_Settings_Language() {
    UIManager::Instance()->currentWindow.clear();
    Announce(GlobalDefine::window_language);
}

void MainButtonManager::OnButton_Settings_Help() {
    UIManager::Instance()->currentWindow.clear();
    Announce(GlobalDefine::window_help);
}

void MainButtonManager::OnButton_SpecialBubbleCancel() {
    if (BubbleShooter* shooter = GameManager::Instance()->bubbleShooter) shooter->SpecialBubbleCancel();
}
