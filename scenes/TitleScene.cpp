#include "scenes/TitleScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

GameObject* StretchedChild(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectOf(object)->Stretch();
    return object;
}

}  // namespace

TitleSceneObjects BuildTitleScene(engine::Scene& scene) {
    TitleSceneObjects objects;
    objects.canvas = GameObject::CreateInScene("Canvas", scene, true);
    auto* canvas = objects.canvas->AddComponent<engine::Canvas>();
    // The title keeps the canvas 1280 units tall on every screen; its fit to the ratio then only has to
    // scale the background and the plate, as the game scene does.
    canvas->matchWidthOrHeight = 1;

    objects.backgroundParent = StretchedChild("BackgroundParent", objects.canvas);
    objects.backgroundObject = GameObject::Create("Background", objects.backgroundParent, true);
    auto* background = objects.backgroundObject->AddComponent<engine::Image>();
    background->sprite = TitleBackgroundSprite();
    background->raycastTarget = false;
    RectOf(objects.backgroundObject)->Place({0.5f, 0.5f}, {kTitleBackgroundWidth, kTitleBackgroundHeight});

    objects.splash = StretchedChild("Splash", objects.canvas);
    objects.splash->AddComponent<engine::CanvasGroup>();
    GameObject* logo = GameObject::Create("Logo", objects.splash, true);
    auto* plate = logo->AddComponent<engine::Image>();
    plate->sprite = TitleLogoSprite();
    plate->preserveAspect = true;
    plate->raycastTarget = false;
    // A little above the middle, where the eye lands first on a tall screen.
    RectOf(logo)->Place({0.5f, 0.5f}, {kTitleLogoWidth, kTitleLogoHeight}, {0, 150});
    objects.scaleObject.push_back(RectOf(logo));
    return objects;
}

}  // namespace scenes
