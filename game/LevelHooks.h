#pragma once
// The calls the level start, the clear, the fail and the continues make into the analytics, and the one call
// with two targets: the start banner, which the developer start skips. Each member names its target; the game
// scene fills them (the analytics from its outside services, scenes/ServicesScene); unfilled, one does
// nothing.
#include <string_view>

#include "foundation/Seam.h"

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
};
