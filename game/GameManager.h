#pragma once
// The game scene's hub: the developer switches, the references through which the scene's managers reach
// each other, the state of the level being played (its level fields come from the level load) and the
// waits of the level routines. Its operations live in files named by concern:
//   GameManager.cpp       the state, the scene references and the level clear's entry
//   GameManagerScore.cpp  score, count-up, stars, combo, item gauges and haptics
//   GameManagerTurn.cpp   the turn end and running out of shots
// One per game scene; a stand-in with the defaults below serves a bare board in tests.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/LevelSummary.h"
#include "foundation/SingletonMono.h"
#include "game/LevelFields.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class AudioManager;
class BubbleShooter;
class CellMaker;
class CellManager;
class LanguageManager;
class PoolManager;
class PopTimeLog;
class ResourceManager;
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
    engine::GameObject* levelTutorialBox = nullptr;
    engine::GameObject* tutorialHand = nullptr;
    engine::GameObject* itemTutorialCounter = nullptr;

    // ---- Score, stars, combo, gauges and haptics (GameManagerScore.cpp) ----
    void ScoreUp(int num);
    void DisplayScoreUp(int num);
    void ComboCountUp();
    void ItemGaugeUp(int num, float value);
    void VibrationLight();
    void VibrationMedium();
    void VibrationSuccess();

    // ---- Turn end (GameManagerTurn.cpp) ----
    // Requests the turn end; ignored while one runs. `delay` adds a short wait before it starts.
    void NextTurn(bool delay = false);

    // ---- Tutorials, game modes and the level gate (GameManagerTutorial.cpp) ----

    // ---- Level clear (its whole sequence comes with the level's end screens) ----
    // The goal count found no goal left: the level is cleared, once.
    void LevelClear();
};
