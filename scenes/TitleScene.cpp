#include "scenes/TitleScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/TitleManager.h"
#include "scenes/BackgroundPainting.h"
#include "scenes/TitlePainting.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// dynamic_cast gives null for an object without a RectTransform, so pass only interface objects.
RectTransform* RectOf(GameObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

GameObject* StretchedChild(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent, true);
    RectOf(object)->Stretch();
    return object;
}

}  // namespace

GameObject* AddTitleBackground(GameObject* parent) {
    GameObject* object = GameObject::Create("Background", parent, true);
    auto* background = object->AddComponent<engine::Image>();
    background->sprite = TitleBackgroundSprite();
    background->raycastTarget = false;
    // On a canvas 1280 units tall, the 1600 units of the picture reach 160 past the top and 160
    // past the bottom.
    RectOf(object)->Place({0.5f, 0.5f}, {kTitleBackgroundWidth, kTitleBackgroundHeight});
    return object;
}

GameObject* AddTitleLogo(GameObject* parent) {
    GameObject* logo = GameObject::Create("Logo", parent, true);
    auto* plate = logo->AddComponent<engine::Image>();
    plate->sprite = TitleLogoSprite();
    plate->preserveAspect = true;
    plate->raycastTarget = false;
    // A little above the middle, where the eye lands first on a tall screen.
    RectOf(logo)->Place({0.5f, 0.5f}, {kTitleLogoWidth, kTitleLogoHeight}, {0, 150});
    return logo;
}

TitleSceneObjects BuildTitleScene(engine::Scene& scene) {
    // A stored background from a level played before shows behind the splash too.
    RegisterBackgrounds();
    TitleSceneObjects objects;
    objects.canvas = GameObject::CreateInScene("Canvas", scene, true);
    auto* canvas = objects.canvas->AddComponent<engine::Canvas>();
    // The title keeps the canvas 1280 units tall on every screen; its fit to the ratio then only has to
    // scale the background and the plate, as the game scene does.
    canvas->matchWidthOrHeight = 1;

    objects.backgroundParent = StretchedChild("BackgroundParent", objects.canvas);
    objects.backgroundObject = AddTitleBackground(objects.backgroundParent);

    objects.splash = StretchedChild("Splash", objects.canvas);
    objects.splash->AddComponent<engine::CanvasGroup>();
    objects.scaleObject.push_back(RectOf(AddTitleLogo(objects.splash)));

    GameObject* managerObject = GameObject::CreateInScene("TitleManager", scene, true);
    auto* manager = managerObject->AddComponent<TitleManager>();
    manager->splash = objects.splash;
    manager->backgroundObject = objects.backgroundObject;
    manager->backgroundParent = objects.backgroundParent;
    manager->scaleObject = objects.scaleObject;
    objects.titleManager = manager;
    return objects;
}

}  // namespace scenes
