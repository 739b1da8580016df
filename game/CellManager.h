#pragma once
// The board's helper for the visual pools: it keeps the seven pool templates of the scene and creates every
// pooled visual once per game scene, when the grid is built, so that play never creates an object.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

class PoolManager;

// One pool template of the scene and how many objects the pool holds.
struct prefabPool {
    std::string prefab;  // template path (engine::Templates)
    int Count = 0;
    bool operator==(const prefabPool&) const = default;
};

class CellManager final : public engine::Component {
public:
    // The order of `prefabList`.
    enum PrefabIndex {
        ShotBubble = 0,     // shot-bubble bodies
        DropBubble = 1,     // falling bubbles
        CollectBubble = 2,  // collected bubbles
        PlusScore = 3,      // score labels
        BubblePop = 4,      // bubble pop effects
        SpecialPop = 5,     // special pop effects
        ExpandEffect = 6,   // expand effects of the turn-end bombs and UFOs
        PrefabCount = 7,
    };

    std::array<prefabPool, PrefabCount> prefabList{};  // scene data

    // The two particle systems of each pop effect, at the indexes of PoolManager::bubblePopEffectPool.
    std::vector<engine::Ref<engine::ParticleEmitter>> bubblePopEffectParticle_0;
    std::vector<engine::Ref<engine::ParticleEmitter>> bubblePopEffectParticle_1;

    // Scene references: the pools it fills, the parent of the effects and labels, and the parent of the shot,
    // falling and collected bubbles (the shooter's bubble box).
    PoolManager* poolManager = nullptr;
    engine::GameObject* effectBox = nullptr;
    engine::GameObject* bubbleBox = nullptr;

    // Gives every ring list of the match search a new empty list and creates the visual pools from
    // `prefabList`, every object inactive. Called by every grid build; a later build reuses the objects of
    // the earlier one, so the pools never grow.
    void CreateBubblePrefabs();

private:
    // The objects made from each template, kept across builds so that a second build reuses them.
    std::array<std::vector<engine::Ref<engine::GameObject>>, PrefabCount> created;
    // Makes `created[index]` hold the entry's count of free objects under `parent`; their list.
    std::vector<engine::GameObject*> FillFromTemplate(int index, engine::GameObject* parent);
};
