#pragma once
// The scene's one door to the middle popups: every button and game request that opens one comes here,
// writes the popup arguments the popup copies when it is created, changes the window name, plays the
// popup sound and asks the popup register to open the template.
#include <string>
#include <string_view>

#include "foundation/SingletonMono.h"

class PopupList;

class MainButtonManager final : public SingletonMono<MainButtonManager> {
public:
    // ---- Popup arguments, read by the popup being created ----
    int subIndex = 0;   // booster, continue step, reward index or special bubble kind
    int subIndex2 = 0;  // special bubble tutorial: 0 base kind, 1 overlay kind
    int subCount = 0;   // reward count

    // ---- In-game popups ----
    void OpenPopup_Pause();
    void OnButton_Pause() { OpenPopup_Pause(); }
    void OpenPopup_Resume();
    void OpenPopup_ItemPlus(int booster);
    void OpenPopup_OutOfShots(int step);
    void OpenPopup_GameReward(int index, int count);
    void OpenPopup_TutorialBubble_0(int kind);
    void OpenPopup_TutorialBubble_1(int kind);
    void OnButton_MoreBubbles();

    // ---- Main screen ----
    // The play button: the next level to play, through the level gate.
    void OnButton_Shortcut();

    // ---- Main-screen popups ----
    void OpenPopup_RateUs();
    void OnButton_DailyBonus();
    void OnButton_LuckySpin();
    void OnButton_FreeCoin();

    // ---- Tabs: only the window name changes, the tab shows its screen itself ----
    void OnButton_Main();
    void OnButton_Calendar();
    void OnButton_Collection();
    void OnButton_Jigsaw();
    void OnButton_Adventure();
    void OnButton_Settings();
    void OnButton_Settings_Language();
    void OnButton_Settings_Help();

    // ---- The settings screen (MainButtonManagerSettings.cpp) ----
    void OnToggle_Settings_Sound(bool isOn);
    void OnToggle_Settings_Vibration(bool isOn);
    void OnToggle_Settings_Notification(bool isOn);
    // The support mail in the player's mail program.
    void OnButton_Settings_Contact();
    // The privacy policy, in Korean on a Korean device.
    void OnButton_Settings_Privacy();
    void OpenPrivacyPolicy();
    // The maker's page of the store.
    void OnButton_Settings_MoreGames();

    void OnButton_SpecialBubbleCancel();

private:
    // The window name changes first, so the back key stays dead until the popup has settled.
    static void Announce(std::string_view window, bool sound = true);
    void OpenTutorialBubble(int kind, int category);
    static void OpenGame(std::string_view window, std::string PopupList::*name, bool coinButton);
    static void OpenMain(std::string_view window, std::string PopupList::*name);
};
