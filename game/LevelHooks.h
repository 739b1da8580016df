#pragma once
// The calls the level start, the clear, the fail and the continues make into parts of the game that are not
// built yet (the analytics, the events and the collections), and the one call with two targets: the start
// banner, which the developer start skips. Each member names its target; the game scene fills what stands
// in it. When a target lands, the caller reaches it directly and the member goes.
#include <string_view>

#include "foundation/Seam.h"
#include "game/GameType.h"

struct LevelHooks {
    // PopupList.small_Start: the "Start" banner of a level, whose leaving hands over to the tutorials and the
    // play. The developer start fills it with nothing: its levels go straight on.
    Seam<void()> popupListOpenSmall_Start{"GameManager.levelHooks.popupListOpenSmall_Start"};

    // ---- Analytics ----
    // SDKManager.SendAnalytics_I_Scene_Play / _Clear / _Fail, and _C_Scene_MoveMore with the continue's name.
    Seam<void()> sdkManagerSendAnalytics_I_Scene_Play{"GameManager.levelHooks.sdkManagerSendAnalytics_I_Scene_Play"};
    Seam<void()> sdkManagerSendAnalytics_I_Scene_Clear{"GameManager.levelHooks.sdkManagerSendAnalytics_I_Scene_Clear"};
    Seam<void()> sdkManagerSendAnalytics_I_Scene_Fail{"GameManager.levelHooks.sdkManagerSendAnalytics_I_Scene_Fail"};
    Seam<void(std::string_view moveMore)> sdkManagerSendAnalytics_C_Scene_MoveMore{
        "GameManager.levelHooks.sdkManagerSendAnalytics_C_Scene_MoveMore"};

    // ---- Events (the meta-game bookkeeping of a clear) ----
    // EventManager.eventInfo_Goals: one more of the named daily goal (GoalEventType), e.g. "CLEAR_LEVEL_12".
    Seam<void(std::string_view goal)> eventManagerCountGoal{"GameManager.levelHooks.eventManagerCountGoal"};
    // CollectionManager.clearedPixelLevel = isPixelLevel, and a pixel level joins the pixel-art collection.
    Seam<void(bool isPixelLevel, int level)> collectionManagerBookPixelLevel{
        "GameManager.levelHooks.collectionManagerBookPixelLevel"};
    // EventManager.isDailyChallenge. Unfilled: false.
    Seam<bool()> eventManagerIsDailyChallenge{"GameManager.levelHooks.eventManagerIsDailyChallenge"};
    // The daily event, the selected calendar day (with its trophy and the month's reward), the secret level,
    // the current jigsaw piece and the current adventure step are marked cleared and stored.
    Seam<void()> eventManagerClearDaily{"GameManager.levelHooks.eventManagerClearDaily"};
    Seam<void()> eventManagerClearCalendarDay{"GameManager.levelHooks.eventManagerClearCalendarDay"};
    Seam<void()> eventManagerClearSecretLevel{"GameManager.levelHooks.eventManagerClearSecretLevel"};
    Seam<void()> jigsawManagerClearCurrentPiece{"GameManager.levelHooks.jigsawManagerClearCurrentPiece"};
    Seam<void()> adventureManagerClearCurrentStep{"GameManager.levelHooks.adventureManagerClearCurrentStep"};
    // EventManager.AddClearedGoals(type, rewardLevel, hardLevel), then the goals record is stored.
    Seam<void(GameType type, bool rewardLevel, bool hardLevel)> eventManagerAddClearedGoals{
        "GameManager.levelHooks.eventManagerAddClearedGoals"};
};
