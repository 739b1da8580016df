/*
 * Plays the part of an ad service with a countdown screen in place of a video. Init makes a video
 * available, ShowRewardedVideo opens a VideoScreen, and that screen's end goes through
 * AdService::Finished, which posts the callbacks and makes the next video available. The state is
 * one AdService per engine, and callbacks go out through its Post.
 */
#include "engine/services/AdMediation.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/MainLoop.h"
#include "engine/services/ServiceJournal.h"
#include "engine/services/ServiceScreens.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr const char* kJournalName = "AdMediation";

// Per engine: the service's state.
class AdService final {
public:
    explicit AdService(Engine& engine) : owner(engine) {}

    // Made on the first ask and owned by the engine, so the state starts afresh with each engine.
    static AdService& Of(Engine& engine) {
        if (auto* service = engine.GetService<AdService>()) return *service;
        engine.SetService(std::make_unique<AdService>(engine));
        return *engine.GetService<AdService>();
    }

    // The callback reaches the subscriber of that moment in the next frame; `name` goes to the journal then.
    void Post(const char* name, JournalArgs args, std::function<void(const AdMediationCallbacks&)> call) {
        // `name` is kept as a bare pointer until the task runs, so it must be a string literal or
        // live as long.
        MainLoop::Post(owner, [this, name, args = std::move(args), call = std::move(call)]() mutable {
            ServiceJournal::Of(owner).Record(kJournalName, name, std::move(args));
            // Calls go through a copy, so a callback may itself call Subscribe without destroying
            // the function that is running.
            const AdMediationCallbacks current = callbacks;
            call(current);
        });
    }
    void SetAvailable(bool now) {
        // Only a change is reported: setting the value it already has posts nothing.
        if (available == now) return;
        available = now;
        Post("OnAvailabilityChanged", {{"available", now}}, [now](const AdMediationCallbacks& c) {
            if (c.availabilityChanged) c.availabilityChanged(now);
        });
    }
    void Fail(int code, const std::string& description) {
        Log::Warning("[AdMediation] the video cannot show: " + description);
        Post("OnShowFailed", {{"code", code}, {"description", description}}, [code, description](const AdMediationCallbacks& c) {
            if (c.showFailed) c.showFailed(code, description);
        });
    }
    // The video has left the screen, watched to its end or closed early.
    void Finished(bool toTheEnd);

    bool initialised = false;
    bool available = false;
    AdMediationCallbacks callbacks;
    // Nothing clears this by hand: it stops being valid when the screen's object is gone, and
    // IsValid is the test for a video on screen.
    Ref<GameObject> showing;

private:
    Engine& owner;
};

AdService& Service() { return AdService::Of(Engine::Current()); }

void Record(const char* call, JournalArgs args = {}) { ServiceJournal::Current().Record(kJournalName, call, std::move(args)); }

AdPlacement Placement() { return {AdMediation::kPlacement, "Reward", 1}; }

JournalArgs PlacementArgs() {
    const AdPlacement p = Placement();
    return {{"placement", p.name}, {"reward_name", p.rewardName}, {"reward_amount", p.rewardAmount}};
}

// Closing early posts only OnClosed; watching to the end posts ended and rewarded before it. The
// reward therefore depends on `toTheEnd` alone.
void AdService::Finished(bool toTheEnd) {
    if (toTheEnd) {
        Post("OnRewardedVideoEnded", {}, [](const AdMediationCallbacks& c) {
            if (c.ended) c.ended();
        });
        Post("OnRewarded", PlacementArgs(), [](const AdMediationCallbacks& c) {
            if (c.rewarded) c.rewarded(Placement());
        });
    }
    Post("OnClosed", {{"watched_to_the_end", toTheEnd}}, [](const AdMediationCallbacks& c) {
        if (c.closed) c.closed();
    });
    // The next video is ready as soon as this one has gone.
    SetAvailable(true);
}

// The screen of one video: counts its seconds down and reports its end once.
class VideoScreen final : public Component {
public:
    double remaining = AdMediation::kVideoSeconds;
    Ref<Text> countdown;

    void Update() override {
        remaining -= Time::unscaledDeltaTime();
        if (remaining > 0) {
            // Rounding up keeps the last second from reading 0: 2.4 left shows "Video 3" and 0.3
            // left shows "Video 1".
            if (Text* label = countdown.Get()) label->text = "Video " + std::to_string(static_cast<int>(std::ceil(remaining)));
            return;
        }
        End(true);
    }
    void End(bool toTheEnd) {
        // Both the countdown and the close button lead here, and the first one wins. Without the
        // flag a press at the last moment could report the video twice.
        if (ended) return;
        ended = true;
        GameObject::Destroy(gameObject());
        Log::Info(toTheEnd ? "[AdMediation] the video was watched to the end" : "[AdMediation] the video was closed early");
        Service().Finished(toTheEnd);
    }

private:
    bool ended = false;
};

// Builds the screen and returns false, with nothing changed, when no covering screen could be
// opened.
bool ShowVideo(AdService& service) {
    // Its close button ends the video early; the back key does nothing while a video plays, as on a phone.
    // The screen is known only once made.
    auto screen = std::make_shared<Ref<VideoScreen>>();
    // The button's action holds the shared Ref, which is filled in below once the component
    // exists. After the screen is gone Get gives null, so a late press does nothing.
    auto closeEarly = [screen] {
        if (VideoScreen* s = screen->Get()) s->End(false);
    };
    GameObject* root = ServiceScreens::OpenCovering("RewardedVideo");
    if (!root) return false;
    auto* video = root->AddComponent<VideoScreen>();
    *screen = video;
    GameObject* cover = root->Find("Cover");
    video->countdown = ServiceScreens::Label("Countdown", cover, {0, 30}, {600, 120}, 84, Color::White());
    video->countdown->text = "Video " + std::to_string(AdMediation::kVideoSeconds);
    ServiceScreens::Label("Caption", cover, {0, -60}, {600, 50}, 30, Color(1, 1, 1, 0.6f))->text = "Rewarded video";
    ServiceScreens::TextButton("CloseButton", cover, "Close", {250, 560}, {160, 64}, closeEarly);
    service.showing = root;
    return true;
}

}  // namespace

void AdMediation::SetClientSideCallbacks(bool on) { Record("SetClientSideCallbacks", {{"on", on}}); }

void AdMediation::ValidateIntegration() {
    Record("ValidateIntegration");
    Log::Info(std::string("[AdMediation] integration of ") + kServiceName + " " + kPluginVersion +
              ": rewarded videos served locally, nothing to add");
}

void AdMediation::Subscribe(AdMediationCallbacks callbacks) {
    Record("Subscribe");
    Service().callbacks = std::move(callbacks);
}

void AdMediation::Init(std::string_view appKey) {
    Record("Init", {{"app_key", ServiceJournal::KeyNote(appKey)}, {"formats", "REWARDED_VIDEO"}});
    AdService& service = Service();
    // A repeated Init is still journalled but changes nothing, so it cannot make a video available
    // in the middle of a show.
    if (service.initialised) return;
    service.initialised = true;
    service.SetAvailable(true);
}

bool AdMediation::IsRewardedVideoAvailable() {
    AdService& service = Service();
    // Both tests are needed: Finished sets `available` again while the screen's object may still
    // be waiting to go.
    const bool available = service.initialised && service.available && !service.showing.IsValid();
    Record("IsRewardedVideoAvailable", {{"answer", available}});
    return available;
}

void AdMediation::ShowRewardedVideo() {
    Record("ShowRewardedVideo", {{"placement", kPlacement}});
    AdService& service = Service();
    // The checks run before any state changes, so a failed show leaves the service as it was. Each
    // failure has its own code: not initialised, no video ready, or no screen to show it on.
    if (!service.initialised) return service.Fail(kNotInitialised, "the service is not initialised");
    if (!service.available || service.showing.IsValid()) return service.Fail(kNoVideo, "no video is ready");
    if (!ShowVideo(service)) return service.Fail(kNoScreen, "no scene to show the video over");
    Log::Info("[AdMediation] a rewarded video shows");
    // Set only once the screen is really open. Finished turns it back on, which lets the next show
    // pass.
    service.SetAvailable(false);
    service.Post("OnOpened", {}, [](const AdMediationCallbacks& c) {
        if (c.opened) c.opened();
    });
    service.Post("OnRewardedVideoStarted", {}, [](const AdMediationCallbacks& c) {
        if (c.started) c.started();
    });
}

void AdMediation::OnApplicationPause(bool paused) { Record("OnApplicationPause", {{"paused", paused}}); }

// Service() needs a current engine, so that is asked first and the answer without one is false.
bool AdMediation::IsShowing() { return Engine::HasCurrent() && Service().showing.IsValid(); }

}  // namespace engine
