/*
 * Creates the pooled visuals from the scene's templates and hands them to the pool manager's
 * lists. CreateBubblePrefabs goes through the templates in turn, and FillFromTemplate brings each
 * set of objects to its wanted count, reusing what an earlier build left. The created lists
 * remember the objects between builds, while the pools are cleared and filled again. Pools that
 * describe the same object are filled in one loop, so they share an index.
 */
#include "game/CellManager.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "foundation/Debug.h"
#include "game/CollectBubbleControl.h"
#include "game/DropBubbleControl.h"
#include "game/EffectManager.h"
#include "game/PoolManager.h"

namespace {

// The n-th particle system of an object's tree, the object's own first, then its children in order.
engine::ParticleEmitter* NthParticleSystem(const engine::GameObject* object, std::size_t n) {
    std::vector<engine::ParticleEmitter*> found;
    object->GetComponentsInChildren<engine::ParticleEmitter>(found, true);
    return n < found.size() ? found[n] : nullptr;
}

}  // namespace

std::vector<engine::GameObject*> CellManager::FillFromTemplate(int index, engine::GameObject* parent) {
    const prefabPool& entry = prefabList[static_cast<std::size_t>(index)];
    auto& objects = created[static_cast<std::size_t>(index)];
    // Objects destroyed elsewhere leave dead references; removing them first makes the size count
    // living objects only, and the shortfall is made up below.
    std::erase_if(objects, [](const engine::Ref<engine::GameObject>& o) { return !o.IsValid(); });
    while (static_cast<int>(objects.size()) > entry.Count) {
        engine::GameObject::Destroy(objects.back().Get());
        objects.pop_back();
    }
    while (static_cast<int>(objects.size()) < entry.Count) {
        engine::GameObject* object = engine::Templates::Instantiate(entry.prefab, parent);
        if (!object) {
            Debug::LogError("No template : {0}", entry.prefab);
            // Without this the loop would never end, since the list does not grow. The caller then
            // gets a shorter list.
            break;
        }
        object->SetActive(false);
        objects.emplace_back(object);
    }
    std::vector<engine::GameObject*> list;
    for (const auto& object : objects) {
        object->SetActive(false);  // free again: a new build starts with every pool entry unused
        list.push_back(object.Get());
    }
    return list;
}

void CellManager::CreateBubblePrefabs() {
    if (!poolManager) {
        Debug::LogError("Unexpected : no pool manager");
        return;
    }
    PoolManager& pools = *poolManager;
    // Only the inner lists are emptied; their number stays as it was.
    for (auto& list : pools.colorPopCellPool) list.clear();

    pools.bubbleRigidbodyPool.clear();
    for (engine::GameObject* object : FillFromTemplate(ShotBubble, bubbleBox))
        pools.bubbleRigidbodyPool.emplace_back(object->GetComponent<engine::Rigidbody2D>());

    pools.dropBubblePool.clear();
    for (engine::GameObject* object : FillFromTemplate(DropBubble, bubbleBox))
        pools.dropBubblePool.emplace_back(object->GetComponent<DropBubbleControl>());

    pools.collectBubblePool.clear();
    pools.collectBubbleControlPool.clear();
    for (engine::GameObject* object : FillFromTemplate(CollectBubble, bubbleBox)) {
        pools.collectBubblePool.emplace_back(object);
        pools.collectBubbleControlPool.emplace_back(object->GetComponentInChildren<CollectBubbleControl>(true));
    }

    pools.plusScorePool.clear();
    pools.plusScoreTextPool.clear();
    pools.plusScoreOutLinePool.clear();
    for (engine::GameObject* object : FillFromTemplate(PlusScore, effectBox)) {
        const EffectManager* label = object->GetComponent<EffectManager>();
        pools.plusScorePool.emplace_back(object);
        // A null goes in when the label is missing, because the three score pools must stay the
        // same length for one index to mean one label.
        pools.plusScoreTextPool.emplace_back(label ? label->scoreText : nullptr);
        pools.plusScoreOutLinePool.emplace_back(label ? label->scoreOutline : nullptr);
    }

    pools.bubblePopEffectPool.clear();
    bubblePopEffectParticle_0.clear();
    bubblePopEffectParticle_1.clear();
    for (engine::GameObject* object : FillFromTemplate(BubblePop, effectBox)) {
        pools.bubblePopEffectPool.emplace_back(object);
        // Position 0 is passed over, so the second and third systems found are kept. A tree with
        // fewer gives null, and the indexes still match the effect pool.
        bubblePopEffectParticle_0.emplace_back(NthParticleSystem(object, 1));
        bubblePopEffectParticle_1.emplace_back(NthParticleSystem(object, 2));
    }

    pools.QF3_popEffectPool.clear();
    for (engine::GameObject* object : FillFromTemplate(SpecialPop, effectBox)) pools.QF3_popEffectPool.emplace_back(object);

    pools.QF3_expandEffectPool.clear();
    for (engine::GameObject* object : FillFromTemplate(ExpandEffect, effectBox))
        pools.QF3_expandEffectPool.emplace_back(object);
}
