#pragma once
// The game scene's hub: the developer switches, the references through which the scene's managers reach
// each other, the state of the level being played (its level fields come from the level load) and the
// waits of the level routines. Its operations live in files named by concern:
//   GameManager.cpp       the state and the scene references
//   GameManagerScore.cpp  score, count-up, combo and haptics
//   GameManagerStars.cpp  the stars passed and their fly-in
//   GameManagerGauge.cpp  the item gauges
//   GameManagerTurn.cpp   the turn end and running out of shots
//   GameManagerTutorial.cpp  the level-start tutorials
//   GameManagerLevel.cpp  the level start, the reset routine and the exits of the end windows
//   GameManagerReset.cpp  the reset of the board, the shooter and the level state
//   GameManagerClear.cpp  the clear sequence, the clear bonus, the fail and the clear's bookkeeping
//   GameManagerRewards.cpp  the stored clear, the first-clear reward, continues and coins
// One per game scene; a stand-in with the defaults below serves a bare board in tests.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/LevelSummary.h"
#include "foundation/Seam.h"
#include "foundation/SingletonMono.h"
#include "game/LevelFields.h"
#include "game/LevelHooks.h"
#include "game/StartUpHooks.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class AudioManager;
class BubbleShooter;
class CellMaker;
class CellManager;
class GameMode;
class LanguageManager;
class PoolManager;
class PopTimeLog;
class ResourceManager;
class TutorialManager;
class UIManager;

class GameManager final : public SingletonMono<GameManager>, public LevelFields {
public:
    // ---- Developer switches (scene data) ----
    float abTestMax = 99;
    float abTestPercentA = 33;
    float abTestPercentB = 33;
    bool activateABTest = false;
    bool allLevelOpen = false;
    bool itemUnlimited = false;
    bool showDebugUI = false;
    bool showPopTimeUI = false;
    bool showLog = false;

    // ---- References (scene data) ----
    ResourceManager* resourceManager = nullptr;
    CellMaker* cellMaker = nullptr;
    CellManager* cellManager = nullptr;
    BubbleShooter* bubbleShooter = nullptr;
    AudioManager* audioManager = nullptr;
    UIManager* uiManager = nullptr;
    LanguageManager* languageManager = nullptr;
    PoolManager* poolManager = nullptr;
    PopTimeLog* popTimeLog = nullptr;

    // ---- Player and run ----
    int levelCount = 0;
    std::vector<LevelSummary> levelSummaries;
    std::string firstInstallDate;  // "yyyyMMdd"
    std::string abTestGroup = "A";
    int playTime = 0;  // seconds the game scene has run, stored as "PLAY_TIME"
    int playCount = 0;
    int coin = 0;      // stored as "COIN"
    bool useAchievement = false;
    int currentBgIndex = 0;
    int lastBgIndex = 0;
    float screenSizeValue = 0;

    // ---- The level (with the level fields of LevelFields) ----
    int level = 1;
    CsvRows summaryData;
    char splitChar = ';';

    // ---- Level state ----
    bool inGame = false;
    bool isGameStarting = false;
    bool clear = false;
    bool goToNextLevel = false;
    bool awaitBackToMain = false;
    int score = 0;
    int displayScore = 0;
    int starCount = 0;
    std::array<bool, 3> starGet{};
    int comboCount = 0;
    bool comboCountUp = false;
    std::array<float, 4> itemGaugeValue{};  // one per booster, in ItemType order
    float previousBoomGauge = 0;
    int popCount = 0;
    bool nextTurning = false;
    int webCount = 0;
    std::array<bool, 100> webTranslated{};
    bool plusBubble = false;
    int moveMoreCount = 0;
    int specialNum = -1;
    int tutorialNum = -1;
    int itemTutorialNum = -1;
    int tutorialShootCount = 0;
    bool usedItem = false;  // a booster was fired in this attempt
    int totalLines = 0;     // rows from the roof to the lowest bubble

    // ---- Waits and routine handles ----
    engine::WaitSeconds resetDelay{0.3f};
    engine::WaitSeconds gridLoadingDelay{0.3f};
    engine::WaitSeconds levelClearDelay{0.4f};
    engine::WaitSeconds levelClearShotDelay{0.06f};
    engine::WaitSeconds nextTurnDelay{0.1f};
    engine::WaitSeconds nextTurnStartDelay{0.2f};
    engine::WaitSeconds sdkInitDelay1{0.6f};
    engine::WaitSeconds sdkInitDelay2{0.1f};
    engine::WaitSeconds starIntroDelay{0.8f};
    engine::WaitRealSeconds oneSecond{1.0};
    engine::Vector3 starScale{3, 3, 1};
    engine::Vector3 starPosition{0, 1, 10};
    engine::RoutineHandle ieLevelClearCoroutine;
    engine::RoutineHandle ieShowGameClearWindow;

    // ---- Scene objects (scene data; absent ones are skipped) ----
    engine::Transform* roof = nullptr;         // the flight's upper bound
    engine::GameObject* lazerEffect = nullptr; // moved to a light or lightning cell and restarted
    engine::GameObject* boomEffect = nullptr;  // moved to a bomb's cell and restarted
    engine::Text* missionLabel = nullptr;
    std::array<engine::GameObject*, 3> levelTutorialBox{};     // the hint boxes of levels 1 to 3
    std::array<engine::GameObject*, 4> tutorialHand{};         // one per booster, in ItemType order
    std::array<engine::GameObject*, 4> itemTutorialCounter{};  // one per booster, in ItemType order

    // ---- Score, stars, combo, gauges and haptics (GameManagerScore.cpp, GameManagerStars.cpp,
    //      GameManagerGauge.cpp) ----
    // The top bar: its three stars (off until flown in), the score and the gauge with the three star marks.
    std::array<engine::Ref<engine::Image>, 3> topStarImage;
    std::array<engine::Ref<engine::RectTransform>, 3> starSlider;    // star marks along the score gauge
    std::array<engine::Ref<engine::GameObject>, 3> starIntroEffect;  // the star that flies to the top bar
    std::array<engine::Ref<engine::Transform>, 3> starIntroTarget;   // where each flying star lands
    engine::Ref<engine::Text> scoreLabel;
    engine::Ref<engine::Image> scoreGauge;  // filled by displayScore / maxScore
    engine::Ref<engine::GameObject> comboCountObject;
    engine::Ref<engine::Text> comboCountLabel;
    // The booster bar, one entry per booster in ItemType order.
    std::array<engine::Ref<engine::Image>, 4> itemGaugeImage;
    std::array<engine::Ref<engine::Transform>, 4> itemGaugeImageTransform;
    std::array<engine::Ref<engine::GameObject>, 4> itemButtonMask;     // shown while the gauge is full
    std::array<engine::Ref<engine::GameObject>, 4> itemCounterObject;  // the stock count, while not full
    engine::Ref<engine::GameObject> boomPopUp;  // the hint that the full bomb gauge fires a free bomb
    // Three stars can be in flight at once (one count-up may pass every star score), so each star keeps
    // its own fly-in; and any number of fills may run on one gauge.
    std::array<engine::RoutineHandle, 3> ieStarIntro;
    std::array<std::vector<engine::RoutineHandle>, 4> ieItemGaugeUp;

    void ScoreUp(int num);
    // Counts the shown score up by `num`, one step a frame (1000s, then 100s, 10s and 1s).
    void DisplayScoreUp(int num);
    engine::Routine Co_DisplayScoreUp(int num);
    // The score label and gauge showing displayScore.
    void ShowDisplayScore();
    // `value` with the thousands separators of the player's region ("n0").
    static std::string ScoreString(int value);
    // Each star mark sits on the gauge at its star score's share of maxScore, kept within 0.1 and 0.9.
    void PlaceStarMarks();
    void CheckStarIntro();
    engine::Routine StarIntro(int num);
    // Ends every star in flight, hiding its effect (the level reset).
    void StopStarIntro();
    void ComboCountUp();
    // Fills gauge `num` by `value`; 0 only redraws it.
    void ItemGaugeUp(int num, float value);
    engine::Routine itemGaugeUpCoroutine(int num, float value);
    // Ends every running gauge fill (the level reset, before the gauges go back to 0).
    void StopItemGaugeUp();
    void VibrationLight();
    void VibrationMedium();
    void VibrationSuccess();

    // ---- Turn end (GameManagerTurn.cpp) ----
    // Requests the turn end: books the shot's pops ("TOTAL_POP" and the pop achievements) and runs the turn-end
    // routine. Ignored while one runs, pops and all. `delay` adds a short wait before the board settles.
    void NextTurn(bool delay = false);
    // The turn end: the overlay specials act, what lost its link drops, the popped bombs and UFOs act, rows
    // are added at the bottom of the store and the next shot is readied; out of shots, the offer or the fail.
    engine::Routine NextTurnCoroutine(bool delay);
    // Out of shots: the offer of more shots while fewer than four continues were taken, else the fail.
    void PlusBubbleWindowOpen();
    // Out of shots with nothing more to offer: the level is lost, the small "Fail" popup opens and the window
    // becomes "fail"; the fail popup follows once the banner has left.
    void OutOfShotsFail();
    // An achievement unlocked (its index), for the game-service wrappers (filled by the game scene's outside
    // services).
    Seam<void(int achievement)> reportAchievement{"GameManager.reportAchievement"};

    // ---- Tutorials, game modes and the level gate (GameManagerTutorial.cpp) ----
    // The stored flags that a booster's tutorial was shown, by booster in ItemType order.
    static constexpr std::array<std::string_view, 4> itemTutorialKeys{"TUTORIAL_BOMB", "TUTORIAL_RAINBOW", "TUTORIAL_LIGHTNING",
                                                                      "TUTORIAL_LASER"};
    // The stored flag that a bubble kind's tutorial was shown: "TUTORIAL_0_" + base kind (specialNum 0),
    // "TUTORIAL_1_" + overlay kind (specialNum 1).
    static std::string BubbleTutorialKey(int specialNum, int kind);
    GameMode* gameMode() const;
    TutorialManager* tutorialManager() const;
    // The start popup has gone: a booster tutorial the level brings, else a special bubble's tutorial,
    // else the level is played.
    void TutorialOpen();
    // True when a tutorial opened.
    bool ItemTutorialCheck();
    bool BubbleTutorialCheck();
    // A booster tutorial popup closed: its hand shows and the banner says the booster is free.
    void ItemTutorialSplash();
    // A special bubble's tutorial popup closed: never shown again; then the level's booster tutorial or play.
    void TutorialShowed();
    void NextTutorialCheck();

    // ---- Level start, reset and exits (GameManagerLevel.cpp, GameManagerReset.cpp) ----
    // What these reach in the analytics and the events, and the start banner that the developer start skips.
    LevelHooks levelHooks;
    engine::RoutineHandle ieDelayReset;  // the reset routine, one at a time
    engine::RoutineHandle ieNextTurn;    // the turn end, stopped by the reset
    engine::RoutineHandle ieLevelFail;
    bool resetRunning = false;  // the reset routine has passed its waits and is rewriting the level
    // The booster buttons and their lock images, in ItemType order (scene data; absent ones are skipped).
    std::array<engine::GameObject*, 4> itemUseButton{};
    std::array<engine::GameObject*, 4> itemLockImgs{};

    // Opens `level` behind the black fade.
    void GameStart();
    // Restarts the current level: the reset routine.
    void DelayReset();
    // Waits for the grid and for the fade's black, then resets.
    engine::Routine DelayResetCoroutine();
    // Rewrites the board, the shooter, the score and the gauges and loads the level file. A level that
    // cannot be loaded is not started: the player goes back to the main window.
    void Reset();
    // The same with the level's rows already read and checked (LevelLoader::ReadLevelFile), so that a
    // level start reads its file once.
    void Reset(CsvRows checkedRows);
    // Leaves the running level.
    void GameEnd();
    // The clear popup's buttons and the fail popup's close button.
    void NextLevel();
    void NextLevelEvent(int manualLevel);
    void Retry();
    void CloseClearWindow();
    void CloseFailWindow();

    // ---- Level clear, fail and rewards (GameManagerClear.cpp, GameManagerRewards.cpp) ----
    // The goal count found no goal left: the level is cleared, once.
    void LevelClear();
    // Books the clear into the daily goals, the collections and the event of the game type.
    void SetEventClear();
    engine::Routine LevelClearCoroutine();
    engine::Routine ShowGameClearWindow(bool skipStar);
    // Stars of the attempt: each star score the score passes (strictly).
    void ResultCalculate();
    // The clear's stars and totals; the highest level cleared is stored at the clear itself.
    void SaveClearData();
    void TotalStarAchievementCheck(int totalStar);
    // Whether this clear pays the first-clear reward: a Normal level with a reward, not cleared before.
    bool CalculateReward();
    void RewardCollect(bool isRewardAD);
    // Adds coins (negative amounts spend them) and stores them.
    void CoinUp(int addCount);
    // The small "Fail" popup has left: the fail popup opens.
    void LevelFail();
    engine::Routine LevelFailCoroutine();
    // A continue paid after a rewarded video.
    void PlusShootBubbleReward();
    // What a continue pays, however it was bought: its shots and boosters, the level's window again, the
    // analytics label (none when empty), and one continue more taken.
    void PayContinue(std::string_view analyticsLabel);
    // Every button of the level map shows the stored progress again.
    void RefreshLevelButtons();
    // The achievement, when the game services are on and it is one (>= 0).
    void ReportAchievement(int achievement) const;

    // ---- Start-up of the game scene, the play-time tick and the developer buttons (GameManagerStartUp.cpp) ----
    // What the start-up reaches in the outside services, the consent step, the bonus timers and the panels
    // of the meta-game.
    StartUpHooks startUpHooks;
    // Set by the game scene when it is the player's: a bare board (tests, the developer start) or a stand-in
    // starts nothing on its own.
    bool runStartUp = false;
    // The popup canvases whose children are put away at start-up, the test panel and the black strip
    // (scene data; absent ones are skipped).
    engine::GameObject* topPopupCanvas = nullptr;
    engine::GameObject* bottomPopupCanvas = nullptr;
    engine::GameObject* TestUIObj = nullptr;
    engine::Image* adAreaBlack = nullptr;
    // The developer fields of the test panel.
    engine::InputField* clearLevelInput = nullptr;
    engine::InputField* playLevelInput = nullptr;
    engine::InputField* itemCountInput = nullptr;
    engine::RoutineHandle ieDelayStart;
    engine::RoutineHandle iePlayTimeUpdate;
    engine::RoutineHandle ieSDKInit;

    // The engine calls this once when the game scene has been created: the whole start-up.
    void Start() override;
    void Initialize();
    // The stored values a level writes back from memory (the coins, the background turn of pixel levels),
    // read from the store. The start-up reads them, and so does every other way into a level (the
    // developer start skips the start-up), so that a clear adds its reward to the player's coins, not to 0.
    void ReadStoredValues();
    // Deactivates the active children of `parent` from `startIndex` to `endIndex`, both included.
    static void DeactiveChildren(engine::GameObject* parent, int startIndex, int endIndex);
    engine::Routine DelayStart();
    engine::Routine PlayTimeUpdate();
    void DeviceLocaleCheck();
    // The tracking-consent step, which ends in SDKInit; an agreement popup's button goes on with it.
    void ShowConsentView();
    // Consent handling is done: the main window, then the first launch and the outside services.
    void SDKInit();
    engine::Routine SDKInitCoroutine();
    void AchievementOpen();
    void OnTouchBackButton();
    void OnTouchResetData();
    void OnTouchResetTime();
    void OnTouchSetClear();
    void OnTouchPlayLevel();
    void OnTouchSetItem();
    void OnTouchLevelClear();
    // The level count of the level folder with its developer switches, and the level summary.
    void SetLevelCount();
    void SetLevelSummary();

private:
    // The scene's interface shell (its stand-in on a bare board).
    UIManager* Shell() const;
    // Swaps the main window and the level's display at the next full black.
    void ShowLevelAtFade();
    void ShowMainAtFade();
    // The cell box goes at the next full black.
    void HideCellBoxAtFade();
    void ResetLevel(std::optional<CsvRows> checkedRows);
    // The store of "CLEAR_LEVEL" when this clear raises it.
    void SaveClearLevel();
    // A level whose file cannot be played is not started: back to the main window.
    void ReturnToMain();
    void ResetShooter(const ShooterLevelFields& fields);
    void PlaceShooter();
    void StopShotsInFlight();
    void ChangePixelLevelBackground();
    void ItemGaugeBonus();
    engine::Routine ClearBonusBubbles();
    int StarsOfScore() const;
};
