#include "engine/anim/AnimSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/AnimTicked.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AnimSystem::AnimSystem(Engine& engine) : owner(engine) {
    hookId = owner.AddHook(FrameStage::Late, [this] { TickAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

AnimSystem::~AnimSystem() { owner.RemoveHook(hookId); }

AnimSystem& AnimSystem::Of(Engine& engine) {
    if (AnimSystem* system = engine.GetService<AnimSystem>()) return *system;
    engine.SetService(std::make_unique<AnimSystem>(engine));
    return *engine.GetService<AnimSystem>();
}

void AnimSystem::Add(AnimTicked* ticked) {
    for (const auto& entry : entries)
        if (entry.Get() == ticked) return;
    entries.emplace_back(ticked);
}

void AnimSystem::TickAll(float scaledDelta, float unscaledDelta) {
    std::erase_if(entries, [](const Tracked<AnimTicked>& t) { return !t.Get(); });
    // An animation event may enable another animator or end this one; step the ones listed now, each
    // only while it is still alive and enabled.
    const std::vector<Tracked<AnimTicked>> listed = entries;
    for (const auto& entry : listed) {
        AnimTicked* ticked = entry.Get();
        if (ticked && !ticked->IsDestroyRequested() && ticked->isActiveAndEnabled()) ticked->Tick(scaledDelta, unscaledDelta);
    }
}

}  // namespace engine
