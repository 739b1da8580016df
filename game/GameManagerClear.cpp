// The level's end: the clear books the level into the meta-game and the statistics at once and runs the
// clear sequence (full gauges become points, the shots left fly off as bonus bubbles, the stars are counted,
// the clear is stored, then the reward or the clear popup); the fail opens the fail window.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Debug.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/AchievementThresholds.h"
#include "game/BubbleShooter.h"
#include "game/DropBubbleControl.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "game/PoolManager.h"
#include "game/ResourceManager.h"
#include "game/TutorialManager.h"
#include "meta/CollectionManager.h"
#include "meta/EventManager.h"
#include "ui/MainButtonManager.h"
#include "ui/PopupList.h"
#include "ui/UIManager.h"

namespace {

constexpr int kGaugeBonus = 1000;  // a full gauge left at the clear
constexpr int kColorCount = 6;

constexpr AchievementSteps<6> kAttemptScore{{{1000, 15}, {3000, 16}, {5000, 17}, {10000, 18}, {50000, 19}, {100000, 20}}};
constexpr AchievementSteps<11> kTotalScore{{{2000, 21},
                                           {5000, 22},
                                           {10000, 23},
                                           {30000, 24},
                                           {50000, 25},
                                           {100000, 26},
                                           {500000, 27},
                                           {1000000, 28},
                                           {3000000, 29},
                                           {5000000, 30},
                                           {10000000, 31}}};
constexpr AchievementSteps<7> kClearCount{{{5, 66}, {10, 67}, {30, 68}, {50, 69}, {100, 70}, {500, 71}, {1000, 72}}};

// The level milestones: levels 2, 5, 10, 25 and 50, then every hundredth level up to 1000.
int LevelAchievement(int level) {
    switch (level) {
        case 2: return 0;
        case 5: return 1;
        case 10: return 2;
        case 25: return 3;
        case 50: return 4;
        default: break;
    }
    if (level >= 100 && level <= 1000 && level % 100 == 0) return level / 100 + 4;
    return -1;
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The score label of a full gauge's bonus, at the gauge; skipped when every label is busy.
void ShowGaugeBonusLabel(PoolManager* pools, engine::Transform* gauge) {
    const int index = pools ? PoolManager::FirstFreeIndex(pools->plusScorePool) : -1;
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    engine::GameObject* label = pools->plusScorePool[at].Get();
    const std::string text = std::to_string(kGaugeBonus);
    if (at < pools->plusScoreTextPool.size())
        if (engine::Text* score = pools->plusScoreTextPool[at].Get()) {
            score->text = text;
            score->color = engine::Color::White();
        }
    if (at < pools->plusScoreOutLinePool.size())
        if (engine::Text* outline = pools->plusScoreOutLinePool[at].Get()) {
            outline->text = text;
            outline->color = engine::Color::Black();
        }
    if (gauge) label->transform()->SetPosition(gauge->position());
    label->transform()->localScale = {1, 1, 1};
    label->SetActive(true);
}

bool FirstCopiesHidden(const PoolManager& pools, std::size_t count) {
    for (std::size_t i = 0; i < count && i < pools.dropBubblePool.size(); ++i)
        if (const DropBubbleControl* copy = pools.dropBubblePool[i].Get(); copy && copy->gameObject()->activeSelf()) return false;
    return true;
}

}  // namespace

void GameManager::ReportAchievement(int achievement) const {
    if (useAchievement && achievement >= 0) reportAchievement(achievement);
}

void GameManager::LevelClear() {
    // A clearing shot can reach the goal count more than once (a popped UFO counts the goals again): the
    // level clears once.
    if (clear) return;
    clear = true;
    inGame = false;
    for (engine::GameObject* box : levelTutorialBox) Show(box, false);
    SetEventClear();
    // The reward is decided by whether the level was cleared before, so it is taken before the clear is
    // stored; the clear is stored now, so that leaving the game during the sequence does not lose it.
    canGetReward = CalculateReward();
    SaveClearLevel();
    StopCoroutine(ieLevelClearCoroutine);
    ieLevelClearCoroutine = StartCoroutine(LevelClearCoroutine());

    ReportAchievement(AchievementFor(score, kAttemptScore));
    ReportAchievement(LevelAchievement(level));
    const int totalScore = UserData::AddCount("TOTAL_SCORE", score);
    ReportAchievement(AchievementFor(totalScore, kTotalScore));
    const int clears = UserData::AddCount("CLEAR_COUNT", 1);
    ReportAchievement(AchievementFor(clears, kClearCount));
}

void GameManager::SetEventClear() {
    // Before the player data has loaded there are no event records to book into; the clear goes on.
    if (const UserData* user = UserData::Instance(); !user || !user->loadComplete) return;
    EventManager& events = *EventManager::Instance();
    // The events the level was started for; a clear booked outside a level books what is selected now.
    const LevelBooking booking = events.BookingOfWonLevel(clear);
    events.CountGoal(booking, GoalEventType::CLEAR_LEVEL_12);
    CollectionManager& collections = *CollectionManager::Instance();
    collections.clearedPixelLevel = isPixelLevel;
    if (isPixelLevel) collections.AddCollectionModule_PixelArt(level, false);
    switch (booking.type) {
        case GameType::Normal:
            if (rewardLevel) events.CountGoal(booking, GoalEventType::GET_REWARD_2);
            if (levelDifficulty != 0) events.CountGoal(booking, GoalEventType::CLEAR_HARD_1);
            break;
        case GameType::Calendar:
        case GameType::Daily: events.BookCalendarClear(booking, level); break;
        case GameType::Secret: events.BookSecretClear(booking); break;
        case GameType::Jigsaw: events.BookJigsawClear(booking); break;
        case GameType::Adventure: events.BookAdventureClear(booking); break;
        case GameType::Collections: break;
    }
    events.BookGoalsMoved(booking, booking.type, rewardLevel, hardLevel);
}

engine::Routine GameManager::LevelClearCoroutine() {
    Shell()->OpenWindow({});
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Small(popups->small_Clear);
    ieShowGameClearWindow = {};
    clear = true;
    co_await levelClearDelay;

    ItemGaugeBonus();
    co_await ClearBonusBubbles();

    ResultCalculate();
    ieShowGameClearWindow = StartCoroutine(ShowGameClearWindow(false));
}

void GameManager::ItemGaugeBonus() {
    for (std::size_t i = 0; i < itemGaugeValue.size(); ++i) {
        if (itemGaugeValue[i] < 1) continue;
        ShowGaugeBonusLabel(poolManager, itemGaugeImageTransform[i].Get());
        ScoreUp(kGaugeBonus);
        DisplayScoreUp(kGaugeBonus);
        itemGaugeValue[i] = 0;
        if (engine::Image* fill = itemGaugeImage[i].Get()) fill->fillAmount = 0;
        Show(itemButtonMask[i].Get(), false);
    }
}

engine::Routine GameManager::ClearBonusBubbles() {
    BubbleShooter* shooter = bubbleShooter;
    PoolManager* pools = poolManager;
    if (!shooter || !pools) co_return;
    int bonusColor = shooter->bubbleColorNum[1];
    const int shots = shooter->leftBubbleCount;
    while (shooter->leftBubbleCount > 0) {
        FallingBubble bonus;
        bonus.dropType = FallingBubble::ClearBonus;
        bonus.position = shooter->transform()->position();
        bonus.colorNum_0 = bonusColor;
        // Every shot left pays its bonus: with no copy free the points are booked without the picture.
        DropBubbleControl::Launch(bonus, *pools);
        engine::SpriteRenderer* current = shooter->bubbleSprite[0];
        engine::SpriteRenderer* next = shooter->bubbleSprite[1];
        if (current && next) current->sprite = next->sprite;
        bonusColor = engine::Random::Range(0, kColorCount);
        if (next && resourceManager && bonusColor < static_cast<int>(resourceManager->cellTexCurrent_Bubble.size()))
            next->sprite = resourceManager->cellTexCurrent_Bubble[static_cast<std::size_t>(bonusColor)];
        --shooter->leftBubbleCount;
        if (shooter->leftBubbleCountLabel) shooter->leftBubbleCountLabel->text = std::to_string(shooter->leftBubbleCount);
        if (audioManager) audioManager->ShootSoundSoundPlay();
        co_await levelClearShotDelay;
    }
    for (engine::SpriteRenderer* sprite : shooter->bubbleSprite)
        if (sprite) sprite->sprite = nullptr;
    co_await levelClearDelay;
    // The stars wait for the bonus bubbles to burst; only the copies the pool holds can be waited for.
    if (shots > 0)
        while (!FirstCopiesHidden(*pools, static_cast<std::size_t>(shots))) co_await levelClearDelay;
}

int GameManager::StarsOfScore() const {
    if (score > starScore[2]) return 3;
    if (score > starScore[1]) return 2;
    if (score > starScore[0]) return 1;
    return 0;
}

void GameManager::ResultCalculate() { starCount = StarsOfScore(); }

engine::Routine GameManager::ShowGameClearWindow(bool /*skipStar*/) {
    PopupList* popups = PopupList::Instance();
    while (popups->currentSmallPopupSetter.Get()) co_await levelClearDelay;
    // canGetReward was taken at the clear, before the clear was stored.
    SaveClearData();
    UIManager* ui = Shell();
    ui->currentWindow.clear();
    if (canGetReward) {
        int index = 4;  // coins, when the level rewards no booster
        int count = rewardCoin;
        for (std::size_t i = 0; i < rewardItem.size(); ++i)
            if (rewardItem[i] != 0) {
                index = static_cast<int>(i);
                count = rewardItem[i];
                break;
            }
        MainButtonManager::Instance()->OpenPopup_GameReward(index, count);
        RewardCollect(false);
    } else {
        ui->OpenWindow(GlobalDefine::window_clear);
        popups->OpenPopup_Fullscreen(popups->fullscreen_Clear);
    }
    levelHooks.sdkManagerSendAnalytics_I_Scene_Clear();
    Debug::Log("===== GAME CLEAR : {0} =====", level);
}

void GameManager::LevelFail() {
    inGame = false;
    StopCoroutine(ieLevelFail);
    ieLevelFail = StartCoroutine(LevelFailCoroutine());
}

engine::Routine GameManager::LevelFailCoroutine() {
    Shell()->currentWindow.clear();
    co_await levelClearDelay;
    starCount = StarsOfScore();
    Shell()->OpenWindow(GlobalDefine::window_fail);
    if (audioManager) audioManager->PopupSoundPlay();
    PopupList* popups = PopupList::Instance();
    popups->OpenPopup_Game(popups->middle_Fail, false);
    levelHooks.sdkManagerSendAnalytics_I_Scene_Fail();
}
