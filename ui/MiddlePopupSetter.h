#pragma once
// The controller on every middle popup template. When the popup is created it registers its kind and
// itself with the popup register, copies the popup arguments, picks the opener that will close it and
// fills its texts and parts; it holds the game paused while it is up, answers the back key while its
// window is the one asked for, and carries the handlers of every middle popup's buttons.
// Its operations live in files named by concern:
//   MiddlePopupSetter.cpp       creation, filling, pause and close
//   MiddlePopupSetterBack.cpp   the back key
//   MiddlePopupSetterGame.cpp   the in-game buttons (close, retry, quit, fail, out of shots, reward, tutorials)
//   MiddlePopupSetterCoins.cpp  the buttons that spend coins (continue, more shots, more boosters)
//   MiddlePopupSetterMain.cpp   the main-screen buttons
//   MiddlePopupSetterRate.cpp   the rating popup, the wheel's close and the legal pages
//   MiddlePopupSetterConsent.cpp the consent buttons and the rewarded-video request
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/MiddlePopupHooks.h"
#include "ui/PopupType.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

class CleanButton;
class PopupOpener;

class MiddlePopupSetter final : public engine::Component {
public:
    // ---- Set on the template ----
    PopupType popupType = PopupType::NONE;
    bool pauseOnStart = true;
    bool playOnStart = false;
    bool pauseOnClose = false;
    bool playOnClose = true;
    bool doNotChangePauseState = false;
    engine::Ref<CleanButton> backButton;
    engine::Ref<engine::Text> leftButtonText, leftButtonTextSub, rightButtonText, rightButtonTextSub, subCountText,
        titleText, contentsText;
    std::vector<engine::Ref<engine::GameObject>> subItem;  // parts shown by the arguments
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<CleanButton> backgroundButton;
    engine::Ref<engine::GameObject> inHelpButton, inGameButton;
    engine::Ref<engine::Image> tutorialImage;

    // ---- Set when created ----
    std::string currentWindow;  // the window name asked for when this popup opened
    int subItemIndex = 0;
    int subItemCount = 0;
    int specialCategory = 0;
    engine::Ref<PopupOpener> _popupOpener;

    // The tracking consent, filled by the scene.
    static inline MiddlePopupHooks hooks;

    // ---- Creation, pause and close (MiddlePopupSetter.cpp) ----
    void Awake() override;
    void Start() override;
    void PopupClose();

    // ---- Back key (MiddlePopupSetterBack.cpp) ----
    void Update() override;
    // One back-key press: the back button is pressed while this popup owns the window (or one of its own
    // next steps); the game scene's back handler calls it too.
    void BackButton();

    // ---- In-game buttons (MiddlePopupSetterGame.cpp) ----
    void OnButton_Game_Close();
    void OnButton_Game_Retry();
    void OnButton_Game_Quit();
    void OnButton_Game_Fail_Close();
    void OnButton_Game_Fail_Retry();
    void OnButton_Game_OutOfShots_Close();
    void OnButton_Game_Reward_Close();
    void OnButton_Game_TutorialOff();
    void OnButton_Game_BubbleTutorialOff();
    void OnButton_Help_TutorialOff();

    // ---- Buttons that spend coins (MiddlePopupSetterCoins.cpp) ----
    void OnButton_Game_OutOfShots_Plus();
    void OnButton_Game_MoreBubbles();
    void OnButton_Game_ItemPlus();

    // ---- Main-screen buttons (MiddlePopupSetterMain.cpp) ----
    void OnButton_Main_Close(std::string_view window);
    void OnButton_Main_Quit();

    // ---- Rating, the wheel's close and the legal pages (MiddlePopupSetterRate.cpp) ----
    void OnButton_Main_RateUs();
    void OnButton_Main_LuckySpin_Close();
    void OnButton_TermsOfService();
    void OnButton_PrivacyPolicy();

    // ---- Consent and rewarded videos (MiddlePopupSetterConsent.cpp) ----
    void OnButton_RequestAD_RewardVideo(int slot);
    void OnButton_GDPR_EU();
    void OnButton_GDPR_KO();
    void OnButton_Tracking();

private:
    void PickOpener();
    void Fill();
    void ShowPart(int index, bool shown);
    void ApplyPause(bool pause, bool play);
    // Closes, blanks the window name and asks for `window`.
    void CloseTo(std::string_view window);
    bool closed = false;
};
