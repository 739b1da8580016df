/*
 * Plays a countdown over the active scene and reports its end. Show builds a canvas with a cover,
 * two labels and a VideoScreen, then keeps a reference to it in the per-engine VideoService. That
 * reference both refuses a second video and makes the input hook drop key presses. VideoScreen
 * counts down in Update, destroys the screen and calls the callback. Nothing resets the reference
 * by hand; it stops being valid when the screen's object goes.
 */
#include "engine/services/RewardedVideo.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int kOverlayOrder = 1000;  // over every canvas of the game, the black of its fades included

// The screen of one video: counts its seconds down and reports the end once.
class VideoScreen final : public Component {
public:
    int slot = 0;
    double remaining = RewardedVideo::kSeconds;
    RewardedVideo::Watched watched;
    Ref<Text> countdown;

    void Update() override {
        remaining -= Time::unscaledDeltaTime();
        if (remaining > 0) {
            // Rounding up keeps a zero off the screen: 2.4 seconds left reads "Video 3", 2.0 reads
            // "Video 2" and 0.1 still reads "Video 1".
            if (Text* label = countdown.Get()) label->text = "Video " + std::to_string(static_cast<int>(std::ceil(remaining)));
            return;
        }
        // The screen goes first, so the reward finds the game as it will stay.
        RewardedVideo::Watched report = std::move(watched);
        // `slot` is still read below, so this counts on Destroy leaving the component in place
        // until Update returns. A screen destroyed before its countdown ends never reports, since
        // only this path calls the callback.
        GameObject::Destroy(gameObject());
        Log::Info("[RewardedVideo] slot " + std::to_string(slot) + ": watched to the end");
        // A video may be shown without a callback; calling an empty std::function would throw.
        if (report) report(slot);
    }
};

// Per engine: the video playing now, and the hook that keeps key presses from the game meanwhile.
class VideoService final {
public:
    explicit VideoService(Engine& engine) : owner(engine) {
        InputState::Of(engine);  // its hook first: the presses this one drops are the frame's own
        hookId = owner.AddHook(FrameStage::Input, [this] {
            if (playing) InputState::Of(owner).DropKeyPresses();
        });
    }
    // The hook captures `this`, so it must not outlive the service.
    ~VideoService() { owner.RemoveHook(hookId); }
    VideoService(const VideoService&) = delete;
    VideoService& operator=(const VideoService&) = delete;

    static VideoService& Of(Engine& engine) {
        if (VideoService* service = engine.GetService<VideoService>()) return *service;
        engine.SetService(std::make_unique<VideoService>(engine));
        return *engine.GetService<VideoService>();
    }

    Ref<GameObject> playing;

private:
    Engine& owner;
    int hookId = 0;
};

RectTransform* RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

GameObject* Label(const char* name, GameObject* parent, Vector2 position, Vector2 size, int fontSize, Color color) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectTransform* rect = RectOf(object);
    // With both anchors and the pivot at the centre, `sizeDelta` is the label's full size and
    // `position` is measured from the parent's centre.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->bold = true;
    text->alignment = TextAlign::MiddleCenter;
    text->color = color;
    text->wrap = false;
    text->raycastTarget = false;
    return object;
}

GameObject* BuildScreen(Scene& scene, int slot) {
    GameObject* root = GameObject::CreateInScene("RewardedVideo", scene, true);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = kOverlayOrder;
    GameObject* cover = GameObject::Create("Cover", root, true);
    RectTransform* rect = RectOf(cover);
    // Anchors on the parent's opposite corners with no size added make the cover exactly as large
    // as the canvas.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    // The cover takes every tap: nothing under a playing video is pressed.
    cover->AddComponent<Image>()->color = Color(0.04f, 0.03f, 0.08f, 0.92f);
    GameObject* count = Label("Countdown", cover, {0, 30}, {600, 120}, 84, Color::White());
    Label("Slot", cover, {0, -60}, {600, 50}, 30, Color(1, 1, 1, 0.6f))->GetComponent<Text>()->text =
        "Rewarded video, slot " + std::to_string(slot);
    // The component sits on the root, so destroying its own object takes the canvas, cover and
    // labels with it.
    auto* screen = root->AddComponent<VideoScreen>();
    screen->slot = slot;
    screen->countdown = count->GetComponent<Text>();
    // Set here so that the label has its text before the first Update.
    screen->countdown->text = "Video " + std::to_string(RewardedVideo::kSeconds);
    return root;
}

}  // namespace

// Both refusals come before anything is built, so a refused request leaves no screen behind and
// its `watched` is dropped without being called.
bool RewardedVideo::Show(int slot, Watched watched) {
    VideoService& service = VideoService::Of(Engine::Current());
    const std::string name = "[RewardedVideo] slot " + std::to_string(slot);
    if (service.playing) {
        Log::Warning(name + " refused: a video is playing");
        return false;
    }
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) {
        Log::Warning(name + " refused: no scene to play over");
        return false;
    }
    GameObject* screen = BuildScreen(*scene, slot);
    screen->GetComponent<VideoScreen>()->watched = std::move(watched);
    service.playing = screen;
    Log::Info(name + ": playing");
    return true;
}

// Without a current engine the answer is false, and no service is looked up.
bool RewardedVideo::IsPlaying() { return Engine::HasCurrent() && VideoService::Of(Engine::Current()).playing.IsValid(); }

}  // namespace engine
