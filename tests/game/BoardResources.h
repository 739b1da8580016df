#pragma once
// The game scene's ResourceManager for a test: the painted board atlases registered with the test's engine
// and the sprite tables filled from them.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "game/ResourceManager.h"
#include "scenes/BoardSprites.h"

// `initialize` false leaves the tables empty, for tests of the lookup itself.
inline ResourceManager* MakeBoardResources(bool initialize = true) {
    scenes::RegisterBoardSprites();
    auto* resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    resources->atlasBubble = engine::AtlasRegistry::Current().FindAtlas(scenes::kBubbleAtlas);
    if (initialize) resources->Initialize();
    return resources;
}

// Warnings of the test's log that mention `what` (the sprite tables log each missing entry once).
inline int WarningsMentioning(std::string_view what) {
    int count = 0;
    for (const engine::LogEntry& entry : engine::Log::Entries())
        if (entry.level == engine::LogLevel::Warning && entry.text.find(what) != std::string::npos) ++count;
    return count;
}
