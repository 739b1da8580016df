#pragma once
// The adventure screen, window "adventure": the running adventure's path of 50 level buttons, played in
// order. Winning the 50th completes the adventure, stages its reward and shows the reward panel the next
// time the screen is shown. The path scrolls so that the step to play stands in view.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/SingletonMono.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class AdventureSetter;
class LevelButtonSetter;

class AdventureManager final : public SingletonMono<AdventureManager> {
public:
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::RectTransform> contents;  // the scroll content that holds the path
    float contentsSize = 5400;                     // the path's height
    float viewHeight = 1280;                       // the height of the view the path scrolls in
    engine::Ref<AdventureSetter> adventureSetter;
    engine::Ref<LevelButtonSetter> currentLevelButton;
    bool isInitialized = false;
    bool showReward = false;
    engine::WaitRealSeconds waitDelay{0.5};

    void OnEnable() override;

    void Initialize();
    void InstantiateAdventure();
    void RefreshStatus();
    void RefreshLevelButton();
    void SetCurrentLevelButton(LevelButtonSetter* button);
    void OnClick_Play();
    void RefreshClearinfo();
    void ShowClearPopup();
    engine::Routine Co_ShowRewardPopup();
    void OnClickDebug_ClearLevel();

    // Where the path's content stands (its bottom edge over the view's, the first step at the bottom) so
    // that the step after `clearedLevel` is in view, for an interface scale and screen ratio, on a tablet
    // or a phone; held to the path's two ends.
    static float ScrollPosition(int clearedLevel, float scale, float ratio, bool tablet, float contentsSize, float viewHeight = 1280);
    void SetScrollPosition();

    // The event booked step `step` as won: its button is cleared and the next one opens.
    void StepCleared(int step);

private:
    engine::Routine Co_Initialize();
    std::string builtEventStart;
    bool waiting = false;
};
