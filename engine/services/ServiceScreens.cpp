/*
 * Builds canvases over the active scene and keeps track of those that cover the game. OpenCovering
 * adds a cover and registers the screen in the per-engine CoveringScreens, whose input hook gives
 * the back key to the newest screen and drops the frame's key presses. OpenBanner registers
 * nothing, so keys pass it by. There is no closing call: a screen is closed by destroying its
 * object, and the list drops it when next used.
 */
#include "engine/services/ServiceScreens.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

RectTransform* RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

// Per engine: the covering screens standing now, newest last, and the hook that keeps key presses from the
// game while one stands.
class CoveringScreens final {
public:
    struct Entry {
        Ref<GameObject> screen;
        std::function<void()> onBack;
    };

    explicit CoveringScreens(Engine& engine) : owner(engine) {
        InputState::Of(engine);  // its hook first: the presses this one drops are the frame's own
        hookId = owner.AddHook(FrameStage::Input, [this] { HoldKeys(); });
    }
    ~CoveringScreens() { owner.RemoveHook(hookId); }
    CoveringScreens(const CoveringScreens&) = delete;
    CoveringScreens& operator=(const CoveringScreens&) = delete;

    static CoveringScreens& Of(Engine& engine) {
        if (auto* screens = engine.GetService<CoveringScreens>()) return *screens;
        engine.SetService(std::make_unique<CoveringScreens>(engine));
        return *engine.GetService<CoveringScreens>();
    }

    int Count() {
        Forget();
        return static_cast<int>(standing.size());
    }

    std::vector<Entry> standing;

private:
    // Has to run before `standing` is counted or its last entry used; otherwise a destroyed screen
    // would go on holding the keys. With A and then B open, the back key goes to A once B is gone.
    void Forget() {
        std::erase_if(standing, [](const Entry& e) { return !e.screen.IsValid(); });
    }
    void HoldKeys() {
        Forget();
        if (standing.empty()) return;
        InputState& input = InputState::Of(owner);
        // The back key belongs to the screen on top.
        if (input.keyPressed(KeyCode::Escape) && standing.back().onBack) {
            // Called through a copy because the callback may open another covering screen, and the
            // growing vector would then move or free the function while it runs.
            const std::function<void()> back = standing.back().onBack;
            back();
        }
        // Comes after the callback and regardless of it: a screen without `onBack` still holds the
        // back key, and the press that closes the last screen does not reach the game as well.
        input.DropKeyPresses();
    }

    Engine& owner;
    int hookId = 0;
};

GameObject* OpenCanvas(const std::string& name) {
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    GameObject* root = GameObject::CreateInScene(name, *scene, true);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = ServiceScreens::kScreenOrder;
    return root;
}

}  // namespace

// With no scene loaded nothing is registered and `onBack` is discarded, so callers must check for
// nullptr before adding labels or buttons.
GameObject* ServiceScreens::OpenCovering(const std::string& name, std::function<void()> onBack) {
    GameObject* root = OpenCanvas(name);
    if (!root) return nullptr;
    GameObject* cover = GameObject::Create("Cover", root, true);
    RectOf(cover)->Stretch();
    // The cover takes every tap: nothing under the screen is pressed.
    cover->AddComponent<Image>()->color = Color(0.04f, 0.03f, 0.08f, 0.92f);
    CoveringScreens::Of(Engine::Current()).standing.push_back({root, std::move(onBack)});
    return root;
}

GameObject* ServiceScreens::OpenBanner(const std::string& name) { return OpenCanvas(name); }

// Count prunes destroyed screens first, so one closed since the last input stage is no longer
// counted.
int ServiceScreens::CoveringCount() { return Engine::HasCurrent() ? CoveringScreens::Of(Engine::Current()).Count() : 0; }

Text* ServiceScreens::Label(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, int fontSize, Color color) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectOf(object)->Place({0.5f, 0.5f}, size, position);
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->bold = true;
    text->alignment = TextAlign::MiddleCenter;
    text->color = color;
    text->wrap = false;
    // Labels let taps through to what lies beneath. TextButton needs this, as its caption is as
    // large as the button and would otherwise take the taps meant for it.
    text->raycastTarget = false;
    return text;
}

GameObject* ServiceScreens::TextButton(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position,
                                       Vector2 size, std::function<void()> onClick) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectOf(object)->Place({0.5f, 0.5f}, size, position);
    auto* plate = object->AddComponent<Image>();
    plate->color = Color(1, 1, 1, 0.18f);
    auto* button = object->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    // The caption's font size is 45% of the button's height, cut to a whole number: a height of 50
    // gives 22.
    Text* label = Label("Label", object, {0, 0}, size, static_cast<int>(size.y * 0.45f), Color::White());
    label->text = caption;
    return object;
}

}  // namespace engine
