#pragma once
// The earlier controller of popup panels: instead of being opened and closed by a popup opener, its panel
// lives inside an animated parent panel (an AnimTween) and closes by sliding that parent out. It offers the
// middle popups' buttons with a few differences of its own: it registers with no popup list, leaves the
// time scale as it is when it opens, and plays the scroll sound where a middle popup plays the popup sound.
// Its handlers live in files by screen:
//   PopupManager.cpp      the references, the scale, the back key, and the main screen's buttons
//   PopupManagerGame.cpp  the level's buttons: close, clear, fail, continue, quit, boosters and tutorials
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Seam.h"

namespace engine {
class Transform;
}  // namespace engine

class AnimTween;
class CleanButton;
class GameManager;

class PopupManager final : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;     // found when needed
    engine::Ref<AnimTween> parentPanel;       // the animated panel it slides out with; found above it when unset
    engine::Ref<CleanButton> backButton;      // what the back key presses
    bool useInGameScene = true;
    bool useScaler = true;                    // the panel takes the screen fit's scale
    std::vector<engine::Ref<engine::Transform>> scalerOthers;  // further objects scaled with it
    std::string currentWindow;                // its own window name (the coin handlers keep the current one here)

    // SDKManager.SendAnalytics_C_Scene_Fail(button): the fail panel's choice ("close", "retry"). No scene
    // builds a legacy fail panel; one that did would fill it with its analytics.
    Seam<void(std::string_view)> sdkManagerSendAnalytics_C_Scene_Fail{"PopupManager.sdkManagerSendAnalytics_C_Scene_Fail"};

    void Awake() override;
    void OnEnable() override { closing = false; }
    void Update() override;
    void OnDestroy() override;

    // The game manager, the parent panel and the scale, refreshed before every handler.
    void FindReference();
    // Sliding out: its buttons act no more (a second tap would close, pay or start twice).
    bool Closing() const { return closing; }
    void SetPopupScale();

    // ---- The main screen (PopupManager.cpp) ----
    void OnButton_Main_Close(std::string_view window);
    void OnButton_Main_RateUs_Close();
    void OnButton_Main_Opinion_Close();
    void OnButton_Main_Language_Close();
    void OnButton_Main_Language_Set(int language);
    void OnButton_Main_Play();
    void OnButton_Main_RateUs();
    void OnButton_Main_Opinion();
    void OnButton_Main_Quit();

    // ---- The level (PopupManagerGame.cpp) ----
    void OnButton_Game_Close();
    void OnButton_Game_Clear_Close();
    void OnButton_Game_Clear_Retry();
    void OnButton_Game_Clear_Next();
    void OnButton_Game_Fail_Close();
    void OnButton_Game_Fail_Retry();
    void OnButton_Game_OutOfShots_Close();
    void OnButton_Game_OutOfShots_Plus(std::string_view analyticsLabel);
    void OnButton_Game_Retry();
    void OnButton_Game_Quit();
    void OnButton_Game_MoreBubbles();
    void OnButton_Game_ItemPlus(int booster);
    void OnButton_Game_FreeReward();
    void OnButton_Game_TutorialOff();
    void OnButton_Game_BubbleTutorialOff();
    void OnButton_Game_PiggySkip();
    void OnButton_RequestAD_RewardVideo(int slot);

private:
    bool closing = false;
    // FindReference, and whether the panel still takes its buttons.
    bool Ready();
    // The steps the handlers are made of.
    static void Blank();
    void SlideOut();
    void ScrollSound();
    static void Resume();
    GameManager* Game();
    // The level is left for the main screen at the next full black: the board and, when asked, this panel go.
    void LeaveLevel(bool hidePanel);
    // The black covers the level at once and the main screen comes back at the next full black.
    static void CoverAndShowMain();
};
