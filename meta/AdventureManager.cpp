/*
 * Builds the adventure's button path, keeps it in step with the event data and opens the
 * completion reward. The event manager holds the progress; this screen reads it again on each
 * refresh and keeps only references to the path and the current button. OnEnable drives the
 * set-up: the first showing waits for the user data, and later ones rebuild the buttons if the
 * event was replaced. Wins come in through the button callbacks or StepCleared, and a completed
 * adventure sets showReward, which the next OnEnable turns into the reward panel.
 */
#include "meta/AdventureManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CollectionDefine.h"
#include "foundation/Debug.h"
#include "foundation/EventDefine.h"
#include "foundation/GlobalDefine.h"
#include "foundation/UserData.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "meta/AdventureSetter.h"
#include "meta/EventManager.h"
#include "meta/EventScreens.h"
#include "meta/RandomManager.h"
#include "meta/RewardManager.h"
#include "ui/LevelButtonSetter.h"
#include "ui/PopupList.h"
#include "ui/ScaleAnalyser.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view kTutorialFlag = "TUTORIAL_ADVENTURE";

bool AdventureRuns() { return EventManager::Instance()->currentEvent == SpecialEventType::ADVENTURE; }

}  // namespace

void AdventureManager::OnEnable() {
    if (!isInitialized) {
        // The screen can be shown again while the user data is still loading; the flag keeps a
        // second wait from starting.
        if (!waiting) {
            waiting = true;
            StartCoroutine(Co_Initialize());
        }
        return;
    }
    EventManager& events = *EventManager::Instance();
    // The start time tells one adventure from the next, so a new one that began since the last
    // build gets its buttons set again.
    const bool replaced = AdventureRuns() && events.eventInfo_Adventure.startTime != builtEventStart;
    if (events.debugRefresh || replaced) {
        if (AdventureSetter* path = adventureSetter.Get()) path->SetLevelButtons();
        builtEventStart = events.eventInfo_Adventure.startTime;
        RefreshStatus();
        RefreshLevelButton();
        events.debugRefresh = false;
    }
    if (showReward) StartCoroutine(Co_ShowRewardPopup());
}

engine::Routine AdventureManager::Co_Initialize() {
    while (!UserData::Instance()->loadComplete) co_await waitDelay;
    waiting = false;
    Initialize();
}

void AdventureManager::Initialize() {
    Debug::Log("");
    // Returning here leaves isInitialized false, so the next showing tries again once an adventure
    // runs.
    if (!AdventureRuns()) return;
    if (!adventureSetter) InstantiateAdventure();
    if (AdventureSetter* path = adventureSetter.Get()) path->SetLevelButtons();
    builtEventStart = EventManager::Instance()->eventInfo_Adventure.startTime;
    RefreshStatus();
    RefreshLevelButton();
    EventScreens::OpenTutorialOnce(kTutorialFlag, "adventure_tutorial", PopupList::Instance()->fullscreen_Adventure);
    isInitialized = true;
}

void AdventureManager::InstantiateAdventure() {
    engine::RectTransform* content = contents.Get();
    if (!content) return;
    // Whatever the content held before is removed, so the new path does not stand among old
    // children.
    for (const auto& child : content->gameObject()->children())
        if (child) engine::GameObject::Destroy(child.get());
    engine::GameObject* path = engine::Templates::Instantiate(std::string(EventDefine::path_Adventure_Prefab), content->gameObject());
    // Without a path, adventureSetter stays empty and the refresh methods find no button.
    if (!path) return;
    path->transform()->localPosition = {0, 0, 0};
    path->transform()->localScale = {1, 1, 1};
    adventureSetter = path->GetComponent<AdventureSetter>();
    // Each button books its win through the event and opens the next one.
    if (AdventureSetter* setter = adventureSetter.Get()) {
        // The callbacks hold Refs rather than raw pointers and check them at call time, because a
        // button may call after the path or this screen is gone.
        engine::Ref<AdventureSetter> pathRef = setter;
        engine::Ref<AdventureManager> self = this;
        for (const auto& ref : setter->levelButtonSetters) {
            LevelButtonSetter* button = ref.Get();
            if (!button) continue;
            button->adventure.nextButton = [pathRef](const LevelButtonSetter& b) -> LevelButtonSetter* {
                const AdventureSetter* p = pathRef.Get();
                return p ? p->Button(b.index + 1) : nullptr;
            };
            button->adventure.bookClear = [self](int step) {
                // Booking comes first, since RefreshClearinfo reads the event's cleared state; the
                // step is booked even if the screen no longer exists.
                EventManager::Instance()->BookAdventureStep(step);
                if (AdventureManager* manager = self.Get()) manager->RefreshClearinfo();
            };
            button->adventure.setCurrentButton = [self](LevelButtonSetter& b) {
                if (AdventureManager* manager = self.Get()) manager->SetCurrentLevelButton(&b);
            };
        }
        setter->SetLevelButtons();
    }
}

void AdventureManager::RefreshStatus() {
    const bool complete = EventManager::Instance()->eventInfo_Adventure.cleared;
    if (engine::GameObject* play = playButton.Get()) play->SetActive(!complete);
    SetScrollPosition();
}

void AdventureManager::RefreshLevelButton() {
    const AdventureSetter* path = adventureSetter.Get();
    // Levels count from 1 and buttons from 0: currentLevel 1 is button 0.
    LevelButtonSetter* button = path ? path->Button(EventManager::Instance()->eventInfo_Adventure.currentLevel - 1) : nullptr;
    currentLevelButton = button;
    if (button) Debug::Log("{0}", button->eventLevel);
}

void AdventureManager::SetCurrentLevelButton(LevelButtonSetter* button) { currentLevelButton = button; }

void AdventureManager::OnClick_Play() {
    // The event may have moved on since the last refresh, so the button is looked up again before
    // it is used.
    RefreshLevelButton();
    LevelButtonSetter* button = currentLevelButton.Get();
    if (!button || button->level <= 0 || EventManager::Instance()->eventInfo_Adventure.cleared) return;
    // The clear is booked as the adventure's step.
    GameMode::Instance()->ChangeMode(GameType::Adventure);
    button->OnClick_Play();
}

void AdventureManager::RefreshClearinfo() {
    // showReward keeps a reward that is already staged from being staged a second time.
    if (EventManager::Instance()->eventInfo_Adventure.cleared && !showReward) ShowClearPopup();
    RefreshStatus();
}

// Opens nothing itself: it hands the reward to RewardManager and raises the flag that later starts
// Co_ShowRewardPopup.
void AdventureManager::ShowClearPopup() {
    Debug::Log("");
    const GameMode& mode = *GameMode::Instance();
    const std::string description = mode.localizedText_ClearDescription.size() > 1 ? mode.localizedText_ClearDescription[1] : std::string();
    RewardManager::Instance()->SetRewardItem(description, CollectionDefine::ClearBonus_Adventure[0], CollectionDefine::ClearBonus_Adventure_Reward[0]);
    showReward = true;
}

engine::Routine AdventureManager::Co_ShowRewardPopup() {
    // Cleared before the wait, so showing the screen again during the delay does not open the
    // panel twice.
    showReward = false;
    co_await waitDelay;
    EventScreens::OpenCompletionReward();
}

void AdventureManager::OnClickDebug_ClearLevel() {
    const LevelButtonSetter* button = currentLevelButton.Get();
    if (!gameObject()->activeInHierarchy() || !button) return;
    Debug::Log("<color=yellow>[Debug] Adventure Clear : {0}</color>", button->eventLevel);
    GameManager& game = *GameManager::Instance();
    GameMode::Instance()->ChangeMode(GameType::Adventure);
    game.level = button->level;
    game.isPixelLevel = RandomManager::Instance()->IsPixelLevel(button->level);
    game.SetEventClear();
    RefreshLevelButton();
    // The screen is already active here, so no OnEnable would follow to open the reward.
    if (showReward) StartCoroutine(Co_ShowRewardPopup());
}

// On a phone with scale 0.8, ratio 2 and the default heights, m is 0.2 * 2 * 360 = 144, so the
// result stays between -3976 and -144. With 10 steps cleared it is 640 - 1300 = -660; with none,
// 340 is cut to -144; with 49, -4560 is raised to -3976. On a tablet m is 0 and the ends are -4120
// and 0.
float AdventureManager::ScrollPosition(int clearedLevel, float scale, float ratio, bool tablet, float contentsSize, float viewHeight) {
    const float s = tablet ? 1.f : scale;
    const float m = (1 - s) * ratio * 720 * 0.5f;
    const float high = std::min(viewHeight * 0.5f - (static_cast<float>(clearedLevel) * 100 + 300), -m);
    // The lower limit is applied last, so it wins if the content is too short for both limits to
    // hold.
    return std::max(high, viewHeight - contentsSize + m);
}

// A view that has no height yet is ignored and the last known viewHeight is used.
void AdventureManager::SetScrollPosition() {
    engine::RectTransform* content = contents.Get();
    if (!content) return;
    // The path scrolls in its parent, the view.
    if (auto* view = dynamic_cast<engine::RectTransform*>(content->transform()->parent()); view && view->rect().height > 0)
        viewHeight = view->rect().height;
    const ScaleAnalyser& fit = *ScaleAnalyser::Instance();
    const int cleared = EventManager::Instance()->eventInfo_Adventure.clearedLevel;
    content->anchoredPosition = {0, ScrollPosition(cleared, fit.currentScale, fit.currentRatio, fit.isTablet, contentsSize, viewHeight)};
}

void AdventureManager::StepCleared(int step) {
    const AdventureSetter* path = adventureSetter.Get();
    LevelButtonSetter* button = path ? path->Button(step - 1) : nullptr;
    // A button already marked as cleared is not cleared twice; then, or when there is no button,
    // only the status and reward are brought up to date.
    if (button && button->status != LevelButtonSetter::kCleared) button->SetClear();
    else RefreshClearinfo();
    // Runs last in either case, so the current button follows the level the event now stands at.
    RefreshLevelButton();
}
