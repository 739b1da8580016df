#include "engine/render/CameraSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

template <class T> void AddOnce(std::vector<Tracked<T>>& list, T* item) {
    // Dropping the item's old entry before appending moves a re-enabled camera to the end, which
    // matters to Camera::main when no camera is tagged.
    std::erase_if(list, [item](const Tracked<T>& t) { return !t.Get() || t.Get() == item; });
    list.emplace_back(item);
}

template <class T> std::vector<T*> Live(const std::vector<Tracked<T>>& list) {
    std::vector<T*> out;
    for (const auto& entry : list)
        if (T* t = entry.Get(); t && !t->IsDestroyRequested() && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

}  // namespace

CameraSystem::CameraSystem(Engine& engine) : owner(engine) {
    hookId = owner.AddHook(FrameStage::Draw, [this] {
        if (Renderer* renderer = CurrentRenderer()) DrawAll(*renderer);
    });
}

// The hook's lambda captures this, so it must not outlive the system.
CameraSystem::~CameraSystem() { owner.RemoveHook(hookId); }

CameraSystem& CameraSystem::Of(Engine& engine) {
    if (CameraSystem* system = engine.GetService<CameraSystem>()) return *system;
    engine.SetService(std::make_unique<CameraSystem>(engine));
    return *engine.GetService<CameraSystem>();
}

void CameraSystem::Add(Camera* camera) { AddOnce(cameraList, camera); }
void CameraSystem::Add(SpriteRenderer* sprite) {
    // A board switches thousands of renderers on and off: each is listed once for its life (drawing skips
    // the disabled ones, and gone ones leave the list when it is drawn), so enabling one costs no search.
    if (sprite->listed) return;
    sprite->listed = true;
    spriteList.emplace_back(sprite);
}

std::vector<Camera*> CameraSystem::cameras() const { return Live(cameraList); }

std::vector<SpriteRenderer*> CameraSystem::SpritesInOrder() const {
    // Sorted by keys read once each, and not at all when already in order (the usual frame: renderers are
    // listed as they are first enabled, and most share one sorting order).
    struct Keyed {
        int order;
        uint64_t id;
        SpriteRenderer* sprite;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(spriteList.size());
    for (SpriteRenderer* sprite : Live(spriteList)) keyed.push_back({sprite->sortingOrder, sprite->GetInstanceID(), sprite});
    const auto before = [](const Keyed& a, const Keyed& b) { return a.order != b.order ? a.order < b.order : a.id < b.id; };
    if (!std::is_sorted(keyed.begin(), keyed.end(), before)) std::sort(keyed.begin(), keyed.end(), before);
    std::vector<SpriteRenderer*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.sprite);
    return out;
}

void CameraSystem::DrawAll(Renderer& renderer) {
    Camera* camera = Camera::main();
    std::erase_if(spriteList, [](const Tracked<SpriteRenderer>& t) { return !t.Get(); });
    renderer.Clear(camera ? camera->backgroundColor : Color::Black());
    for (const Underlay& underlay : underlays) underlay.draw(renderer);
    if (!camera) return;
    const Camera::View view = camera->view();
    for (SpriteRenderer* sprite : SpritesInOrder()) sprite->Draw(renderer, view);
}

int CameraSystem::AddUnderlay(std::function<void(Renderer&)> draw) {
    underlays.push_back({nextUnderlayId, std::move(draw)});
    return nextUnderlayId++;
}

void CameraSystem::RemoveUnderlay(int id) {
    std::erase_if(underlays, [id](const Underlay& underlay) { return underlay.id == id; });
}

}  // namespace engine
