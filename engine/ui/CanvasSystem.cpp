/*
 * Keeps the enabled canvases and draws them in up to two passes a frame, one behind the world's
 * sprites and one over them. Canvases enter and leave the list through Add and Remove, while the
 * renderer is handed in by the draw hook or by the camera system's underlay. Each pass takes the
 * sorted root canvases of its render mode, fits them to the renderer's size, then walks each
 * object tree depth first. One context travels down that walk, and its alpha is changed on the way
 * in and put back on the way out.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

CanvasSystem::CanvasSystem(Engine& engine) : owner(engine) {
    // The camera canvases draw between the world's clear and its sprites; without a world drawing (an
    // interface alone) there is nothing to stand behind, and they draw first of all here.
    if (CameraSystem* world = owner.GetService<CameraSystem>())
        underlayId = world->AddUnderlay([this](Renderer& renderer) { DrawBehindWorld(renderer); });
    // An underlayId of 0 means no camera system existed at construction; the hook then draws the
    // camera canvases itself, just before the overlays.
    hookId = owner.AddHook(FrameStage::Draw, [this] {
        Renderer* renderer = CurrentRenderer();
        if (!renderer) return;
        if (underlayId == 0) DrawBehindWorld(*renderer);
        DrawAll(*renderer);
    });
}

CanvasSystem::~CanvasSystem() {
    owner.RemoveHook(hookId);
    // The camera system is looked up again, as it may have gone since the constructor registered
    // with it.
    if (CameraSystem* world = owner.GetService<CameraSystem>(); world && underlayId != 0) world->RemoveUnderlay(underlayId);
}

CanvasSystem& CanvasSystem::Of(Engine& engine) {
    if (CanvasSystem* system = engine.GetService<CanvasSystem>()) return *system;
    engine.SetService(std::make_unique<CanvasSystem>(engine));
    return *engine.GetService<CanvasSystem>();
}

Vector2 CanvasSystem::ScreenSize() {
    if (const Renderer* renderer = CurrentRenderer(); renderer && renderer->width() > 0 && renderer->height() > 0)
        return {static_cast<float>(renderer->width()), static_cast<float>(renderer->height())};
    return {720, 1280};
}

void CanvasSystem::Add(Canvas* canvas) {
    // Removing first keeps a canvas from being listed twice and puts a re-enabled one last among
    // equal sort orders.
    Remove(canvas);
    canvases.emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas* canvas) {
    // Entries whose canvas no longer exists are swept out on the same pass.
    std::erase_if(canvases, [canvas](const Tracked<Canvas>& c) { return !c.Get() || c.Get() == canvas; });
}

std::vector<Canvas*> CanvasSystem::CanvasesInOrder() const {
    std::vector<Canvas*> out;
    for (const auto& entry : canvases)
        if (Canvas* c = entry.Get(); c && !c->IsDestroyRequested() && c->isActiveAndEnabled() && c->isRootCanvas())
            out.push_back(c);
    // The sort must be stable, or canvases of equal order could swap places.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

const std::shared_ptr<Sprite>& CanvasSystem::WhiteSprite() {
    if (!white) {
        PixelImage pixel(1, 1);
        pixel.Set(0, 0, {255, 255, 255, 255});
        white = Sprite::Create(Texture::Create(std::move(pixel), FilterMode::Point), {}, {0.5f, 0.5f}, 100.f, {}, "White");
    }
    return white;
}

void CanvasSystem::DrawTree(GameObject* object, UiDrawContext& context) {
    if (!object->activeSelf() || object->IsDestroyRequested()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) rt->RefreshFromParent();
    const float alphaAbove = context.alpha;
    const auto& components = object->AllComponents();
    // Groups multiply: 0.5 above and 0.4 here give 0.2, or 0.4 if this group ignores its parents.
    for (const auto& c : components)
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled() && !group->IsDestroyRequested())
            context.alpha = (group->ignoreParentGroups ? 1.f : context.alpha) * group->alpha;
    // At zero alpha the whole subtree is skipped, even a group below that ignores its parents.
    if (context.alpha > 0) {
        // A mask clips its own object and everything below it.
        RectMask* mask = object->GetComponent<RectMask>();
        if (mask && !mask->enabled()) mask = nullptr;
        if (mask) {
            const Rect clip = mask->ScreenClipRect();
            // The clip rectangle is flipped from y up to y down: on a screen 1280 high, y 100 with
            // height 200 becomes 980.
            context.renderer.PushClip({clip.x, context.screenHeight - clip.y - clip.height, clip.width, clip.height});
        }
        for (std::size_t i = 0; i < components.size(); ++i)
            if (auto* graphic = dynamic_cast<Graphic*>(components[i].get()); graphic && graphic->enabled() && !graphic->IsDestroyRequested())
                graphic->Draw(context);
        for (std::size_t i = 0; i < object->children().size(); ++i) DrawTree(object->children()[i].get(), context);
        if (mask) context.renderer.PopClip();
    }
    // Siblings drawn next must not inherit this object's fade.
    context.alpha = alphaAbove;
}

void CanvasSystem::DrawAll(Renderer& renderer) { DrawCanvases(renderer, false); }

void CanvasSystem::DrawBehindWorld(Renderer& renderer) { DrawCanvases(renderer, true); }

void CanvasSystem::DrawCanvases(Renderer& renderer, bool behindWorld) {
    const Vector2 screen{static_cast<float>(renderer.width()), static_cast<float>(renderer.height())};
    std::vector<Canvas*> inOrder = CanvasesInOrder();
    // Drops overlay canvases from the pass behind the world, and camera canvases from the other.
    std::erase_if(inOrder, [behindWorld](Canvas* canvas) { return (canvas->renderMode == RenderMode::ScreenSpaceCamera) != behindWorld; });
    for (Canvas* canvas : inOrder) canvas->FitToScreen(screen);
    // Fitted, the rectangles keep their sizes until the frame is told.
    const RectTransform::SizesHeld held;
    for (Canvas* canvas : inOrder) {
        UiDrawContext context{renderer, screen.y, canvas->scaleFactor(), 1.f, canvas->referencePixelsPerUnit, *WhiteSprite()};
        DrawTree(canvas->gameObject(), context);
    }
}

}  // namespace engine
