#pragma once
// The game scene's interface shell. Its operations live in files named by concern:
//   UIManager.cpp        start-up, time scale, going to the background and back, the rated flag
//   UIManagerWindow.cpp  the window name with its settling delay, and the back key routed by it
//   UIManagerFade.cpp    the black fade that swaps screens at full black and hands over to the level
//   UIManagerSplash.cpp  the title panel over the first load of the grid
//   UIManagerLabels.cpp  the main-screen and in-game labels (play button, level marks, counts)
//   UIManagerReview.cpp  the store page the rating is left on
//   UIManagerFit.cpp     the screen fit of the level's columns and the level's background
//   UIManagerBonus.cpp   the bonus countdowns: the time spent away, the tick once a second, labels and badges
//   UIManagerRewards.cpp what the daily bonus, the lucky spin and the free coins pay, and the video rewards
//   UIManagerSettings.cpp the player's sound, haptics and reminder switches, the consent regions, the support mail
//   UIManagerEditor.cpp  the keys of a test play inside the level editor and the way back to it
// It also keeps what the board reads: the screen fit's values (the sizes for the shooter and the shot
// bubbles, the camera size the guide dots are measured by), and the player's sound and haptics switches.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/Seam.h"
#include "foundation/SingletonMono.h"
#include "ui/ScreenFit.h"
#include "ui/UIManagerHooks.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

class CleanButton;
class DailyBonusSetter;
class FreeCoinSetter;
class GameManager;
class LuckySpinSetter;

// The screen fit's values (ScreenFitValues) are the shell's own fields: the board, the shooter and the
// screens read them from here.
class UIManager final : public SingletonMono<UIManager>, public ScreenFitValues {
public:
    // ---- Read by the board (the settings popup sets the switches) ----
    bool soundOn = true;
    bool vibrationOn = true;
    bool notificationOn = true;  // local reminders allowed
    bool spinnerStop = false;  // the lucky wheel is slowing to its stop: its popup cannot be closed

    // ---- Window name (an empty text is no name: a change settling, or nothing asked for yet) ----
    std::string currentWindow;        // the settled name; blanked by every button handler before it acts
    std::string prevWindow;           // the name before the last change; empty when that was "pause"
    std::string currentWindowReport;  // the last name asked for, reported as the current screen
    engine::RoutineHandle ieOpenWindow;
    engine::WaitRealSeconds openWindowDelay{0.6};

    // ---- Black fade ----
    engine::Ref<engine::Image> blackImage;
    bool blackComplete = false;  // false from a fade's start until its swap is done
    std::vector<engine::Ref<engine::GameObject>> openWindowPool;   // shown at the next full black
    std::vector<engine::Ref<engine::GameObject>> closeWindowPool;  // hidden at the next full black
    engine::WaitSeconds gridLoadingDelay{0.3f};
    engine::WaitSeconds gridDelay{0.5f};

    // ---- Scene objects (scene data; absent ones are skipped) ----
    engine::Ref<engine::GameObject> titlePanel;
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> inGameCanvas;  // the level's display, shown from the level start on
    engine::Ref<engine::GameObject> popupCanvas;  // the parent of every popup
    engine::Ref<engine::Toggle> mainTabToggle;
    engine::Ref<CleanButton> pauseButton, backButton_settings, backButton_language, backButton_help,
        backButton_jigsaw, backButton_adventure, backButton_gallery;
    engine::Ref<engine::Text> inGameLevelLabel;
    engine::Ref<engine::Text> m_oShortcutBtnText;  // the main play button's text
    engine::Ref<engine::GameObject> mainPlayButton, mainComingSoon;
    // Level marks: [0] pixel art, [1] hard, [2] very hard, [3] super hard, [4] reward.
    std::array<engine::Ref<engine::GameObject>, 5> levelSummaryButtons;
    std::array<engine::Ref<engine::GameObject>, 5> levelSummaryButtonsInGame;
    engine::Ref<engine::GameObject> summaryPanel;
    engine::Ref<engine::Text> myItemCoin;
    std::array<engine::Ref<engine::Text>, 4> myItemBubble;  // by booster
    engine::Ref<engine::GameObject> eventSystem;
    // The settings screen and its three toggles: sound, vibration, notifications.
    std::array<engine::Ref<engine::Toggle>, 3> settingsToggleArray;
    engine::Ref<engine::GameObject> settingsTab;
    // Inside the level editor: the game's objects hidden while the author edits (index 5 is the board's box,
    // which the preload keeps shown while its blocks arrive), those always shown, and the game's camera.
    std::vector<engine::Ref<engine::GameObject>> editorHideObjects;
    std::vector<engine::Ref<engine::GameObject>> editorShowObjects;
    engine::Ref<engine::Camera> mainCamera;
    // The booster icons of the bottom bar (their lock marks lie on them) and the places the screen fit gives
    // them, entry by entry: in the game, and on the level editor's landscape screen.
    std::vector<engine::Ref<engine::GameObject>> itemIcon;
    std::vector<engine::Vector2> itemPosDefault, itemPosEditor;
    // The local heights at which the grid build places the two strips across the top of the board.
    float topBlackPositionY = 116;
    float topBarPositionY = -1.88f;
    // The booster bar and the cancel button beside the shooter, slid in and out as a booster is taken.
    engine::Ref<engine::GameObject> tweenBottomItem, tweenBottomCancel;
    float bottomItemSlide = 170;  // how far the booster bar sinks below the screen's edge when it slides out

    // ---- Screen fit and background (scene data) ----
    float topBarSpriteWidth = 100;  // the pixels across of the bar above the board, at 100 a unit
    float topBarHeight = 0;         // canvas units of the level's top bar, which the board lies below
    engine::Ref<engine::GameObject> bgParentGame;   // where the level's background is placed, as child 1
    engine::Ref<engine::GameObject> gameBackground; // the background shown behind the board
    engine::Ref<engine::GameObject> bgParentTitle;  // the title panel's background parent, while it lasts
    engine::Ref<engine::GameObject> titleBackground;

    // ---- Bonus countdowns (seconds; 0 while the bonus can be had; below 0 until the next tick) ----
    int dailyBonusTimeCount = 0;
    int luckySpinTimeCount = 0;
    int freeCoinTimeCount = 0;  // to the next local midnight once today's free-coin videos are used up
    int freeCoinCount = 0;      // free-coin videos watched today
    engine::DateTime currentDate;  // the moment of the last tick
    // The main screen's bonus buttons: the countdowns, today's free-coin videos and their gauge, and the
    // badges that say a bonus can be had (daily bonus, lucky spin, free coins).
    engine::Ref<engine::Text> dailyBonusTimeCountLabel, luckySpinTimeCountLabel, freeCoinTimeCountLabel, freeCoinCountLabel;
    engine::Ref<engine::Image> freeCoinGauge;
    std::array<engine::Ref<engine::GameObject>, 3> bonusCanGetArray;
    // The bonus popups open now; each registers itself when it is created.
    engine::Ref<DailyBonusSetter> dailyBonusSetter;
    engine::Ref<LuckySpinSetter> luckySpinSetter;
    engine::Ref<FreeCoinSetter> freeCoinSetter;

    UIManagerHooks hooks;
    // PushManager.DailyRewardPush: the reminder that the next daily bonus is ready.
    Seam<void()> pushManagerDailyRewardPush{"UIManager.pushManagerDailyRewardPush"};
    // PushManager.PushAgree(on): the local reminders switched on (the play reminder scheduled) or off (both
    // pushed far ahead). Both filled by the game scene's outside services.
    Seam<void(bool)> pushManagerPushAgree{"UIManager.pushManagerPushAgree"};

    // ---- Life cycle (UIManager.cpp) ----
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Initialize();
    // Time scale 0 (pause) or 1, only when it differs.
    void TimePause(bool pause);
    // The main screen is not shown and no popup is up.
    bool IsEnableShowResume() const;
    void Rated();
    // Opens the game's store page, where the player leaves the rating (UIManagerReview.cpp).
    void ReviewURLOpen();

    // ---- Settings, consent and the support mail (UIManagerSettings.cpp) ----
    // The stored switches applied at the game scene's start: the sources muted, the reminders told, the
    // toggles set (their handlers then find nothing changed).
    void Initialize_Settings();
    // Each stores a changed value and applies it; the value it already has changes and stores nothing.
    void SetSettings_Sound(bool isOn);
    void SetSettings_Vibration(bool isOn);
    void SetSettings_Notification(bool isOn);
    // The two-letter region asks for the consent popup: the European Union's 27 members and GB, in upper
    // case exactly; an empty or null code does not.
    static bool GDPRCheck(std::string_view countryCode);
    // Opens the player's mail program with the support mail: the device, the system and the version filled in.
    void SendMail();
    // The "mailto:" address of the support mail to `address` for a device, system, version and test group.
    static std::string SupportMailURL(std::string_view address, std::string_view deviceModel,
                                      std::string_view operatingSystem, std::string_view version,
                                      std::string_view testGroup);
    // `text` escaped for a URL's query value: every byte but letters, digits and "-._~" as %XX, spaces too.
    static std::string EscapeURL(std::string_view text);

    // ---- Test play inside the level editor (UIManagerEditor.cpp) ----
    // The back key during a test play: the game scene stays loaded and hidden, the editor takes over again.
    engine::Routine UnloadGameSceneEditor();
    // The keys of a test play: the back key returns to the editor, the arrows change the background.
    void EditorTestPlayKeys();

    // ---- Window name and back key (UIManagerWindow.cpp) ----
    // Changes the window name: blank at once, `screen` 0.6 s of real time later; an empty `screen` goes back
    // to the name before. A non-empty `prevScreen` becomes the name to go back to.
    void OpenWindow(std::string_view screen, std::string_view prevScreen = {});
    engine::Routine Co_OpenWindow(std::string screen, std::string prevScreen);
    // A popup's template was missing: a window change still settling for it is undone at once.
    void RestoreWindowForMissingPopup();
    // One back-key press, routed by the settled window name.
    void BackButton();
    // The window the back key falls back to when there is no name to go back to.
    std::string HomeWindow() const;

    // ---- Black fade (UIManagerFade.cpp) ----
    // The black covers the screen at once (a level left is never seen half torn down); the fade that follows
    // finds it opaque.
    void CoverWithBlack();
    void OpenWindow(engine::GameObject* window);   // shown at the next full black
    void CloseWindow(engine::GameObject* window);  // hidden at the next full black
    // Starts a fade; flag 1 (the level start) skips the hand-off back to the main screen.
    void BlackOnOff(int flag);
    engine::Routine Co_BlackOnOff(int flag);
    engine::Routine Co_BlackFadeOut();

    // ---- Splash and first load (UIManagerSplash.cpp) ----
    void DrawSplashAndLoad();
    engine::Routine Co_DrawSplashAndLoad();

    // ---- Screen fit and background (UIManagerFit.cpp) ----
    // Fits the camera, the shooter, the board's frame and the background to the screen and the level's
    // columns.
    void ResolutionSet();
    // Places background `index` ("Prefabs/Background/Background_Game_{0:000}"); 0 keeps the scene's own.
    void SetBackgroundImage(int index);

    // ---- The booster bar (UIManagerLabels.cpp) ----
    void TweenBottomItem(bool in);
    void TweenBottomCancel(bool in);
    // The bar back in and the cancel button away: the state of a shot without a booster.
    void SlideBoosterBarIn();
    // ---- Bonus countdowns (UIManagerBonus.cpp) ----
    // The time spent away since the last-seen moment comes off both countdowns (at the start of the game
    // scene and on every return from the background).
    void CheckCountTime();
    // Once a second of real time: the event timer, the countdowns, today's free coins, labels, badges and
    // the last-seen moment.
    void TimeCount();
    // Daily bonus and lucky spin available again at once (the developer's reset).
    void ZeroCountdowns();
    // The text of a running countdown: hours, minutes and seconds, each with at least two digits.
    static std::string TimeText(int64_t seconds);
    // What a bonus popup shows while its bonus waits: "Next bonus in" and the time left.
    static std::string RemainTimeText(int64_t seconds);
    // A countdown worked out in 64 bits, held to what a stored countdown can hold.
    static int ClampCountdown(int64_t seconds);

    // ---- Bonus rewards (UIManagerRewards.cpp) ----
    void DailyBonusGet(int multiplier);
    void PresentDailyBonusItem(int day, int multiplier);
    void OpenDailyRewardWindow();
    void StopSpinner();
    void OpenSpinnerRewardWindow();
    void PresentRulletBonusItem(int segment, int multiplier);
    void SpinnerDoubleRewardGet();
    void LuckySpinTimeSkip();
    void FreeCoin_Reward();
    // A rewarded video of that slot was watched to the end: its reward is paid.
    void OnButton_GetReward(int slot);

    // ---- Labels (UIManagerLabels.cpp) ----
    void RefreshMyItems();
    void RefreshLocalizedText();
    void LevelScrollPosSet();

private:
    // What a window change replaced, so that a popup that could not open gives the name back.
    struct WindowBefore {
        std::string prev, report;
    };
    WindowBefore windowBefore;

    GameManager* gameManager() const;
    // Today's free-coin videos, started again on a new day of the month.
    void RefreshFreeCoinDay(const engine::DateTime& now);
    void RefreshBonusLabels(const engine::DateTime& now);
    void RefreshBonusBadges();
    void StoreCountdowns() const;
    bool GridLoading() const;
    void SetBlackAlpha(float alpha);
    void ShowBlack(bool shown);
};
