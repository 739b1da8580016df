/*
 * Builds the object pools of the board through CreateBubblePrefabs and checks their sizes, the
 * parts they keep, their parents and their reuse. The wanted sizes come from the manager's
 * prefabList, which the fixture fills and some tests change before they build. Several pools run
 * in parallel, so one index must lead to the same pooled object in each of them. An entry is taken
 * by switching its object on and becomes free again when the object goes off, which effects do by
 * themselves after their time.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/CellManager.h"
#include "game/CollectBubbleControl.h"
#include "game/DropBubbleControl.h"
#include "game/EffectManager.h"
#include "game/PoolManager.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteAtlas.h"
#include "game/ResourceManager.h"
#include "scenes/BoardSprites.h"
#include "scenes/BoardTemplates.h"
#include "scenes/BubblePainting.h"
#include "tests/support/TestEngine.h"

namespace {

class CellManagerPoolsTest : public EngineTest {
protected:
    void SetUp() override {
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        cells = engine::GameObject::Create("CellManager")->AddComponent<CellManager>();
        cells->poolManager = pools;
        cells->effectBox = engine::GameObject::Create("EffectBox");
        cells->bubbleBox = engine::GameObject::Create("BubbleBox");
        resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
        // Fills prefabList and the colours. It has to run before a test calls CreateBubblePrefabs
        // or Count, as both work from that list.
        scenes::SetUpBoardVisuals(*cells, *resources);
    }

    // Reads the list as it is now, so a count that a test changed before the build is also the
    // count expected afterwards.
    int Count(int entry) const { return cells->prefabList[static_cast<std::size_t>(entry)].Count; }

    // Collects addresses, so two snapshots are equal when the pool holds the same objects,
    // whatever their order.
    template <class T> static std::set<const void*> Identities(const PoolManager::Pool<T>& pool) {
        std::set<const void*> out;
        for (const auto& entry : pool) out.insert(entry.Get());
        return out;
    }

    // Every entry is there, holds the part the pool keeps, and is free.
    template <class T> static void ExpectFull(const PoolManager::Pool<T>& pool, int count) {
        // A failed ASSERT in a helper leaves just the helper, not the test, so the pools after
        // this one are still checked.
        ASSERT_EQ(static_cast<int>(pool.size()), count);
        for (const auto& entry : pool) {
            ASSERT_TRUE(entry.IsValid());
            EXPECT_TRUE(pool_detail::IsFree(pool_detail::ObjectOf(entry.Get())));
        }
    }

    void ExpectPoolsAsListed() {
        ExpectFull(pools->bubbleRigidbodyPool, Count(CellManager::ShotBubble));
        ExpectFull(pools->dropBubblePool, Count(CellManager::DropBubble));
        ExpectFull(pools->collectBubblePool, Count(CellManager::CollectBubble));
        // The collected copy's control sits on a child of the pooled object.
        ASSERT_EQ(static_cast<int>(pools->collectBubbleControlPool.size()), Count(CellManager::CollectBubble));
        // Entry i of the control pool has to belong to entry i of the object pool; code that takes
        // a copy by index relies on that pairing.
        for (std::size_t i = 0; i < pools->collectBubbleControlPool.size(); ++i)
            EXPECT_EQ(pools->collectBubbleControlPool[i]->transform()->parent(),
                      pools->collectBubblePool[i]->transform());
        ExpectFull(pools->plusScorePool, Count(CellManager::PlusScore));
        ASSERT_EQ(static_cast<int>(pools->plusScoreTextPool.size()), Count(CellManager::PlusScore));
        ASSERT_EQ(static_cast<int>(pools->plusScoreOutLinePool.size()), Count(CellManager::PlusScore));
        ExpectFull(pools->bubblePopEffectPool, Count(CellManager::BubblePop));
        ExpectFull(pools->QF3_popEffectPool, Count(CellManager::SpecialPop));
        ExpectFull(pools->QF3_expandEffectPool, Count(CellManager::ExpandEffect));
        // The two particle lists live in the manager, not the pool manager, yet need one entry for
        // each pop effect because they share its index.
        ASSERT_EQ(static_cast<int>(cells->bubblePopEffectParticle_0.size()), Count(CellManager::BubblePop));
        ASSERT_EQ(static_cast<int>(cells->bubblePopEffectParticle_1.size()), Count(CellManager::BubblePop));
    }

    PoolManager* pools = nullptr;
    CellManager* cells = nullptr;
    ResourceManager* resources = nullptr;
};

TEST_F(CellManagerPoolsTest, TheSceneSetUpGivesTheManagersTheirData) {
    EXPECT_EQ(cells->prefabList, scenes::BoardPrefabList());
    for (int color = 0; color < 6; ++color)
        EXPECT_EQ(resources->bubbleColor[static_cast<std::size_t>(color)], scenes::BubbleColors()[static_cast<std::size_t>(color)]);
    EXPECT_TRUE(engine::Templates::Has(resources->blackHole));
    ASSERT_NE(resources->atlasBubble, nullptr);
    EXPECT_EQ(resources->atlasBubble->name(), scenes::kBubbleAtlas);
}

TEST_F(CellManagerPoolsTest, EveryPoolHoldsTheCountOfItsEntryWithThePartsItKeeps) {
    cells->CreateBubblePrefabs();
    ExpectPoolsAsListed();
    for (std::size_t i = 0; i < pools->plusScorePool.size(); ++i) {
        const auto* label = pools->plusScorePool[i]->GetComponent<EffectManager>();
        ASSERT_NE(label, nullptr);
        // The text pools must point at the label's own two texts. Matching sizes alone would not
        // show a text that belongs to another label.
        EXPECT_EQ(pools->plusScoreTextPool[i].Get(), label->scoreText);
        EXPECT_EQ(pools->plusScoreOutLinePool[i].Get(), label->scoreOutline);
        EXPECT_NE(label->scoreText, label->scoreOutline);
    }
    for (std::size_t i = 0; i < pools->bubblePopEffectPool.size(); ++i) {
        // The two tinted particle systems of each pop are its own second and third, found in its tree.
        std::vector<engine::ParticleEmitter*> found;
        // The pooled effects are switched off at this point, so true is passed to take inactive
        // objects into the search as well.
        pools->bubblePopEffectPool[i]->GetComponentsInChildren(found, true);
        ASSERT_EQ(found.size(), 3u);
        EXPECT_EQ(cells->bubblePopEffectParticle_0[i], found[1]);
        EXPECT_EQ(cells->bubblePopEffectParticle_1[i], found[2]);
    }
    EXPECT_EQ(pools->dropBubblePool[0]->gameObject()->transform()->parent(), cells->bubbleBox->transform());
    EXPECT_EQ(pools->QF3_popEffectPool[0]->transform()->parent(), cells->effectBox->transform());
}

TEST_F(CellManagerPoolsTest, ASecondBuildReusesThePoolsWithoutGrowing) {
    cells->CreateBubblePrefabs();
    const auto drops = Identities(pools->dropBubblePool);
    const auto pops = Identities(pools->bubblePopEffectPool);
    const int children = cells->effectBox->childCount();
    // A rebuild has to free this entry again; ExpectPoolsAsListed below fails if it is still on.
    pools->bubblePopEffectPool[0]->SetActive(true);  // in use when the grid is built again
    // A null entry is enough here, since the test asks just whether the rebuild empties the list.
    pools->colorPopCellPool[3].push_back(nullptr);

    cells->CreateBubblePrefabs();
    ExpectPoolsAsListed();
    EXPECT_EQ(Identities(pools->dropBubblePool), drops);
    EXPECT_EQ(Identities(pools->bubblePopEffectPool), pops);
    // Equal pool sizes would not reveal spare objects left in the scene, so the children of the
    // box are counted too.
    EXPECT_EQ(cells->effectBox->childCount(), children);
    EXPECT_TRUE(pools->colorPopCellPool[3].empty());
}

TEST_F(CellManagerPoolsTest, ATakenEntryIsBusyUntilItSwitchesItselfOff) {
    // Set before the build, so that two activations use up the whole pool.
    cells->prefabList[CellManager::SpecialPop].Count = 2;
    cells->CreateBubblePrefabs();
    auto& special = pools->QF3_popEffectPool;
    EXPECT_EQ(PoolManager::FirstFreeIndex(special), 0);
    special[0]->SetActive(true);
    EXPECT_EQ(PoolManager::FirstFreeIndex(special), 1);
    special[1]->SetActive(true);
    EXPECT_EQ(PoolManager::FirstFree(special), nullptr);  // exhausted: the visual is skipped
    // Both effects were switched on in the same frame and both run out here; the search then
    // reports the lower index, 0.
    Step(FramesFor(special[0]->GetComponent<EffectManager>()->_leftTime) + 1);
    EXPECT_EQ(PoolManager::FirstFreeIndex(special), 0);
}

TEST_F(CellManagerPoolsTest, AnUnknownTemplateLeavesItsPoolEmpty) {
    // The count of 5 shows that the pool is empty because of the template name, not because
    // nothing was asked for. The next pool must still be built in full.
    cells->prefabList[CellManager::DropBubble] = {"Prefabs/Board/Nothing", 5};
    cells->CreateBubblePrefabs();
    EXPECT_TRUE(pools->dropBubblePool.empty());
    EXPECT_EQ(static_cast<int>(pools->collectBubblePool.size()), Count(CellManager::CollectBubble));
}

}  // namespace

namespace {

// Unnamed namespaces in one source file are the same namespace, so the fixture from the block
// above can be used here.
TEST_F(CellManagerPoolsTest, APopEffectBurstsInTheColourGivenToItsTwoParticleSystems) {
    cells->prefabList[CellManager::BubblePop].Count = 1;
    cells->CreateBubblePrefabs();
    const engine::Color tint = scenes::BubbleColors()[2];
    // The colour goes in before the effect is switched on, because particles take the start colour
    // at the moment they are emitted.
    cells->bubblePopEffectParticle_0[0]->startColor = tint;
    cells->bubblePopEffectParticle_1[0]->startColor = tint;
    pools->bubblePopEffectPool[0]->SetActive(true);
    Step(1);
    for (const engine::ParticleEmitter* system : {cells->bubblePopEffectParticle_0[0].Get(), cells->bubblePopEffectParticle_1[0].Get()}) {
        // Stops the test before front() is called on an empty list, which would be undefined
        // behaviour.
        ASSERT_GT(system->particleCount(), 0);
        EXPECT_EQ(system->liveParticles().front().color, tint);
    }
    // With the one frame stepped above, this makes one frame more than the effect's time.
    Step(FramesFor(pools->bubblePopEffectPool[0]->GetComponent<EffectManager>()->_leftTime));
    EXPECT_FALSE(pools->bubblePopEffectPool[0]->activeSelf());
}

}  // namespace
