/*
 * Creates the service objects of the game scene and connects the game to them. The objects are
 * built first; three wiring steps then put lambdas into the hooks of the game manager, the levels,
 * the board, the shell and the popups. Those lambdas hold a Ref to their service and test it on
 * each call, so a hook that fires after its service is gone does nothing. The popup hooks and the
 * video request are static, so a later build of the scene replaces them.
 */
#include "scenes/ServicesScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "game/BubbleShooter.h"
#include "game/CellManager.h"
#include "game/GameManager.h"
#include "meta/RewardManager.h"
#include "scenes/GameScene.h"
#include "services/AdMediationManager.h"
#include "services/AndroidGameServiceManager.h"
#include "services/AttributionManager.h"
#include "services/BasicAnalyticsManager.h"
#include "services/IosGameServiceManager.h"
#include "services/MapAnalyticsManager.h"
#include "services/PushManager.h"
#include "services/SDKManager.h"
#include "services/SocialManager.h"
#include "services/TrackingConsentManager.h"
#include "services/TypedAnalyticsManager.h"
#include "ui/ClearPopupSetter.h"
#include "ui/MiddlePopupSetter.h"
#include "ui/RewardVideo.h"
#include "ui/UIManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// The key that joins two steps in Build: the template is registered under it, and the analytics
// manager is given the same string to find it by.
constexpr const char* kBasicAnalyticsTemplate = "Prefabs/Services/BasicAnalytics";

// Puts each service on a child object of its own, so the tree under the parent shows one named
// node per service.
template <class T>
T* Add(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// One hidden button per reward slot: pressing it pays the slot as the video's reward. The six slots of the
// bonuses, the level reward and the continue pay through the shell; the reward popups' slot through the
// staged reward.
void BuildRewardButtons(AdMediationManager& ads) {
    GameObject* holder = GameObject::Create("RewardButtons", ads.gameObject());
    // Switched off before the first button is made, so the buttons are created under an inactive
    // parent and stay out of sight.
    holder->SetActive(false);
    // The bound is inclusive: the reward popups' slot is the last one and needs a button too.
    for (int slot = 0; slot <= AdMediationManager::kRewardPopupSlot; ++slot) {
        auto* button = GameObject::Create("RewardButton_" + std::to_string(slot), holder)->AddComponent<engine::Button>();
        if (slot == AdMediationManager::kRewardPopupSlot) {
            button->onClick.AddListener([] {
                if (RewardManager* rewards = RewardManager::Instance()) rewards->GetRewardItem();
            });
        } else {
            // The slot is captured by value, so each button keeps its own number; a reference
            // would point at a loop variable that is gone by the time of the press.
            button->onClick.AddListener([slot] {
                if (UIManager* ui = UIManager::Instance()) ui->OnButton_GetReward(slot);
            });
        }
        // Appended in slot order, so with a list that starts empty the index of a button is its
        // slot: rewardButton[2] pays slot 2.
        ads.rewardButton.emplace_back(button);
    }
}

// Carries the new services from Build to the wiring steps. These are plain pointers for use during
// the build; whatever must last longer copies them into a Ref.
struct Services {
    SDKManager* sdk;
    TrackingConsentManager* consent;
    BasicAnalyticsManager* basicAnalytics;
    AndroidGameServiceManager* android;
    IosGameServiceManager* ios;
    PushManager* push;
};

// The services manager comes first, since the wrappers and the ad mediation made after it need a
// pointer to it.
Services Build(GameObject* managers, GameManager* game) {
    GameObject* root = GameObject::Create("Services", managers);
    Services s{};
    s.sdk = Add<SDKManager>(root, "SDKManager");
    s.sdk->gameManager = game;
    s.sdk->attributionManager = Add<AttributionManager>(root, "AttributionManager");
    s.sdk->mapAnalyticsManager = Add<MapAnalyticsManager>(root, "MapAnalyticsManager");
    s.sdk->typedAnalyticsManager = Add<TypedAnalyticsManager>(root, "TypedAnalyticsManager");
    s.sdk->socialManager = Add<SocialManager>(root, "SocialManager");
    // The links run both ways: the manager holds its wrappers, and each wrapper holds the manager.
    // A new wrapper needs both assignments.
    s.sdk->attributionManager->sdkManager = s.sdk;
    s.sdk->mapAnalyticsManager->sdkManager = s.sdk;
    s.sdk->typedAnalyticsManager->sdkManager = s.sdk;
    s.sdk->socialManager->sdkManager = s.sdk;
    AdMediationManager* ads = Add<AdMediationManager>(root, "AdMediationManager");
    ads->sdkManager = s.sdk;
    BuildRewardButtons(*ads);
    s.sdk->adMediationManager = ads;
    s.consent = Add<TrackingConsentManager>(root, "TrackingConsentManager");
    // Templates can outlast one build of the scene, so the key is registered only if it isn't
    // there yet.
    if (!engine::Templates::Has(kBasicAnalyticsTemplate)) {
        engine::Templates::Register(kBasicAnalyticsTemplate, [](GameObject* parent) {
            GameObject* object = GameObject::Create(engine::BasicAnalytics::kObjectName, parent);
            object->AddComponent<engine::BasicAnalyticsAgent>();
            return object;
        });
    }
    s.basicAnalytics = Add<BasicAnalyticsManager>(root, "BasicAnalyticsManager");
    // The manager receives the template's key, not an object made from it.
    s.basicAnalytics->basicAnalyticsTemplate = kBasicAnalyticsTemplate;
    s.android = Add<AndroidGameServiceManager>(root, "AndroidGameServiceManager");
    s.ios = Add<IosGameServiceManager>(root, "IosGameServiceManager");
    s.push = Add<PushManager>(root, "PushManager");
    return s;
}

// Fills the start-up hooks. The lambdas capture copies of the Refs and not `s`, which is a local
// of BuildServices and no longer exists when the game starts up.
void WireStartUp(GameManager& game, const Services& s) {
    StartUpHooks& hooks = game.startUpHooks;
    Ref<SDKManager> sdk = s.sdk;
    Ref<BasicAnalyticsManager> basic = s.basicAnalytics;
    Ref<AndroidGameServiceManager> android = s.android;
    Ref<PushManager> push = s.push;
    Ref<TrackingConsentManager> consent = s.consent;
    hooks.sdkManagerSetInstallDate = [sdk](const std::string& date) {
        if (SDKManager* m = sdk.Get()) m->SetInstallDate(date);
    };
    hooks.basicAnalyticsInitialize = [basic] {
        if (BasicAnalyticsManager* m = basic.Get()) m->Initialize();
    };
    hooks.sdkManagerInitialize = [sdk] {
        if (SDKManager* m = sdk.Get()) m->Initialize();
    };
    hooks.pushManagerInitialize = [push] {
        if (PushManager* m = push.Get()) m->Initialize();
    };
    // Answers false when the wrapper is gone, so the caller sees the same as with achievements
    // switched off.
    hooks.gameServiceUseAchievement = [android] { return android.Get() && android.Get()->useAchievement; };
    hooks.sdkManagerSDKStart = [sdk](bool sendUserAppOpen) {
        if (SDKManager* m = sdk.Get()) m->SDKStart(sendUserAppOpen);
    };
    hooks.gameServiceActivate = [android] {
        if (AndroidGameServiceManager* m = android.Get()) m->StartGameServiceActivate();
    };
    hooks.gameServiceAchievementUI = [android] {
        if (AndroidGameServiceManager* m = android.Get()) m->OnGameServiceAchievementUI();
    };
    hooks.trackingConsentShowConsentView = [consent] {
        if (TrackingConsentManager* m = consent.Get()) m->ShowConsentView();
    };
    // This hook belongs to the popup class and not to one popup, so it can be set before any popup
    // exists.
    MiddlePopupSetter::hooks.trackingConsentManagerOnTouchConsentViewOKBtn = [consent] {
        if (TrackingConsentManager* m = consent.Get()) m->OnTouchConsentViewOKBtn();
    };
    // Every unlock goes to both platforms' wrappers.
    Ref<IosGameServiceManager> ios = s.ios;
    // The two wrappers are tested separately, so the loss of one doesn't keep the unlock from the
    // other.
    game.reportAchievement = [android, ios](int achievement) {
        if (AndroidGameServiceManager* m = android.Get()) m->Achievement(achievement);
        if (IosGameServiceManager* m = ios.Get()) m->Achievement(achievement);
    };
}

// Connects the events of level, clear popup, shell and board to the services manager, which is the
// single way out for analytics here; no hook calls an event wrapper directly.
void WireAnalytics(const GameSceneObjects& objects, const Services& s) {
    Ref<SDKManager> sdk = s.sdk;
    LevelHooks& level = objects.gameManager->levelHooks;
    level.sdkManagerSendAnalytics_I_Scene_Play = [sdk] {
        if (SDKManager* m = sdk.Get()) m->SendAnalytics_I_Scene_Play();
    };
    level.sdkManagerSendAnalytics_I_Scene_Clear = [sdk] {
        if (SDKManager* m = sdk.Get()) m->SendAnalytics_I_Scene_Clear();
    };
    level.sdkManagerSendAnalytics_I_Scene_Fail = [sdk] {
        if (SDKManager* m = sdk.Get()) m->SendAnalytics_I_Scene_Fail();
    };
    level.sdkManagerSendAnalytics_C_Scene_MoveMore = [sdk](std::string_view action) {
        if (SDKManager* m = sdk.Get()) m->SendAnalytics_C_Scene_MoveMore(action);
    };
    ClearPopupSetter::hooks.sendAnalytics_C_Scene_Clear = [sdk](std::string_view action) {
        if (SDKManager* m = sdk.Get()) m->SendAnalytics_C_Scene_Clear(action);
    };
    objects.uiManager->hooks.sdkManagerSendAnalytics_I_Scene = [sdk](const std::string& window) {
        if (SDKManager* m = sdk.Get()) m->SendAnalytics_I_Scene(window);
    };
    // The board has one hook for two events. The name picks the event and is not passed on; the
    // description, item and count go through unchanged.
    objects.bubbleShooter->hooks.analyticsEvent = [sdk](const std::string& name, const std::string& description,
                                                        const std::string& item, int count) {
        SDKManager* m = sdk.Get();
        if (!m) return;
        // Only the exact name "c_item_use" is sent as a use. Every other name is sent as a get, so
        // a third kind of event needs its own branch here.
        if (name == "c_item_use") m->SendAnalytics_C_Item_Use(description, item, count);
        else m->SendAnalytics_C_Item_Get(description, item, count);
    };
}

// Connects the shell to the reminders, and the video requests to the services manager. The slot
// asked for here is the number that also selects the reward button.
void WireRemindersAndVideos(UIManager& ui, const Services& s) {
    Ref<PushManager> push = s.push;
    ui.pushManagerDailyRewardPush = [push] {
        if (PushManager* m = push.Get()) m->DailyRewardPush();
    };
    ui.pushManagerPushAgree = [push](bool agree) {
        if (PushManager* m = push.Get()) m->PushAgree(agree);
    };
    Ref<SDKManager> sdk = s.sdk;
    // Set on RewardVideo itself, so callers can ask for a video without knowing the services
    // manager.
    RewardVideo::request = [sdk](int slot) {
        if (SDKManager* m = sdk.Get()) m->RequestAD_RewardVideo(slot);
    };
}

}  // namespace

void BuildServices(GameObject* managers, const GameSceneObjects& objects) {
    // Must come before the wiring, which copies these pointers. The game manager, the shell and
    // the board in `objects` must exist already, as their hooks are written to directly.
    const Services s = Build(managers, objects.gameManager);
    WireStartUp(*objects.gameManager, s);
    WireAnalytics(objects, s);
    WireRemindersAndVideos(*objects.uiManager, s);
}

}  // namespace scenes
