/*
 * Checks four ways of reusing objects: a cache by key, a pool of one prefab, a pool of several
 * templates and a pool by type name. Copies are compared by identity to see which are reused, and
 * Spark notes whether Awake ran, which tells copies that have been active from those kept inactive
 * since they were made. The component pools fill themselves during a frame, so the tests set their
 * templates and counts before calling Step.
 */
#include "framework/core/pooling/game_object_pool.h"
#include "framework/core/pooling/mono_pool.h"
#include "framework/core/pooling/object_cache.h"
#include "framework/core/pooling/prefab_pool.h"
#include "support/engine_test.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

using namespace Engine;
using namespace Orvalis::Framework::Core;
using namespace Orvalis::Framework::Core::ObjectPooling;
using testing::ElementsAre;
using testing::IsFalse;
using testing::IsTrue;
using testing::SizeIs;

namespace {

struct Spark : Component, Interfaces::IIdentificable {
    int Id() const override { return Key; }
    void SetId(int id) override { Key = id; }
    void Awake() override { Awoke = true; }

    int Key = 0;
    bool Awoke = false;
};

struct SparkCache : ObjectCache<int, Spark> {
    // Keeps the copies in the order they were made, so the order of handing out can be checked.
    // The references turn empty when a copy is destroyed.
    void OnNewInstance(const int&, const Ref<Spark>& copy) override { Made.push_back(copy); }
    std::vector<Ref<Spark>> Made;
};

struct SparkPool : PrefabPool<Spark> {
    void ResetInstance(const Ref<Spark>&) override {}
};

class PoolingTest : public Testing::EngineTest {
protected:
    static bool IsActive(const Ref<Component>& copy) { return copy->GetGameObject()->IsActiveSelf(); }

    Ref<Spark> m_Red = GameObject::Create("Red")->AddComponent<Spark>();
    Ref<Spark> m_Blue = GameObject::Create("Blue")->AddComponent<Spark>();
    Ref<Transform> m_Stage = GameObject::Create("Stage")->GetTransform();
};

TEST_F(PoolingTest, ACacheTopsUpFromItsFirstTemplateAndHandsOutTheOldest) {
    SparkCache cache;
    cache.Initialize("Cache", true, false, false);
    // TryGet answers an unknown key with an empty reference, while Get throws.
    EXPECT_FALSE(cache.TryGet(1));
    EXPECT_THROW(cache.Get(1), std::out_of_range);

    cache.Allocate(1, m_Red, 2, false);
    cache.Allocate(1, m_Blue, 3, false);
    cache.Allocate(1, m_Blue, 1, false);
    // The counts are totals to reach, not amounts to add: 2 copies, then 1 more to make 3, then
    // none. The third is named "Red" because the key keeps its first template.
    ASSERT_THAT(cache.Made, SizeIs(3));
    EXPECT_EQ(cache.Made[2]->Name(), "Red");
    EXPECT_FALSE(IsActive(cache.Made[2]));

    for (std::size_t i = 0; i < 4; ++i) {
        const Ref<Spark> copy = cache.Get(1);
        // The fourth Get finds nothing ready and makes Made[3] itself, so the list must be read
        // after the call.
        EXPECT_EQ(copy, cache.Made.at(i));
    }

    cache.Made[0]->GetTransform()->SetParent(m_Stage);
    cache.Return(1, cache.Made[0], false);
    // The final false leaves the returned copy under its present parent.
    EXPECT_EQ(cache.Made[0]->GetTransform()->Parent(), m_Stage);
    cache.Clear();
    Step();
    // Clear destroys only what the cache holds, here the one returned copy, and it is gone after
    // the frame. The three still handed out live on.
    EXPECT_THAT(cache.Made, ElementsAre(IsFalse(), IsTrue(), IsTrue(), IsTrue()));
}

TEST_F(PoolingTest, AMonoPoolGrowsWhenDryAndTakesBackOnlyItsOwnKind) {
    const auto pool = GameObject::Create("Pool")->AddComponent<MonoPool<Spark>>();
    pool->Prefab = m_Red;
    pool->InitPoolSize = 1;
    Step();
    // The copy waits inactive and has not awoken, so the search has to include inactive objects.
    EXPECT_FALSE(pool->GetComponentInChildren<Spark>(Inactive::Include)->Awoke);

    const Ref<Spark> first = pool->Get(m_Stage);
    EXPECT_TRUE(first->Awoke);
    // The pool of 1 is dry, so it grows by 500 and hands one out, leaving 499. The callback runs
    // before the copy is activated, which leaves room to set it up unseen.
    pool->Get(m_Stage, [](const Ref<Spark>& copy) { EXPECT_FALSE(IsActive(copy)); });
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("Increase pool"));
    EXPECT_EQ(pool->GetTransform()->ChildCount(), 499);
    EXPECT_TRUE(IsActive(m_Red));

    // A Transform is not a Spark, so the call changes nothing and its callback is not run.
    pool->Release(m_Stage, [](const Ref<Spark>&) { ADD_FAILURE(); });
    pool->Release(first);
    EXPECT_EQ(pool->GetTransform()->ChildCount(), 500);
    EXPECT_FALSE(IsActive(first));
}

TEST_F(PoolingTest, APrefabPoolKeepsEachTemplatesCopiesApart) {
    const auto pool = GameObject::Create("Pool")->AddComponent<SparkPool>();
    pool->EffectsPrefabs = {m_Red};
    pool->PreloadCount = 1;
    m_Stage->SetLocalScale(Vector3(4));
    Step();

    const Ref<Spark> red = pool->GetEffect(m_Red, m_Stage);
    EXPECT_TRUE(IsActive(red));
    // The local scale stays 1 under a stage scaled by 4, so the copy takes on the stage's scale.
    EXPECT_EQ(red->GetTransform()->LocalScale(), Vector3(1));

    pool->ReleaseInactive(red);
    // The release is deferred: the copy stays active until the next frame has run, and only then
    // can it be handed out again.
    EXPECT_TRUE(IsActive(red));
    Step();
    EXPECT_FALSE(IsActive(red));
    // A template that was not listed gets copies of its own on first request, so Blue's never mix
    // with Red's.
    EXPECT_EQ(pool->GetEffect(m_Blue)->Name(), "Blue");
    EXPECT_EQ(pool->GetEffect(m_Red), red);
    EXPECT_NE(pool->GetEffect(m_Red), red);
}

TEST_F(PoolingTest, APrefabPoolHoldsTheTemplateInactiveOnlyWhileItFillsItself) {
    const auto pool = GameObject::Create("Pool")->AddComponent<SparkPool>();
    pool->PreloadCount = 1;
    Step();

    const Ref<Spark> made = pool->CreateInstance(m_Red);
    EXPECT_TRUE(IsActive(made));
    EXPECT_TRUE(made->Awoke);
    EXPECT_EQ(made->GetTransform()->Parent(), pool->GetTransform());
    // The key belongs to the template, so copies of one template share it however they were made.
    EXPECT_EQ(made->Key, pool->GetEffect(m_Red)->Key);

    // The first request preloads one copy and takes it; the second finds none ready. Both come out
    // inactive and not awoken, unlike the copy from CreateInstance, and the template is active
    // again after each.
    for (int fill = 0; fill < 2; ++fill) {
        SCOPED_TRACE(fill == 0 ? "preloaded" : "made when none was ready");
        const Ref<Spark> effect = pool->GetEffect(m_Blue);
        EXPECT_FALSE(IsActive(effect));
        EXPECT_FALSE(effect->Awoke);
        EXPECT_TRUE(IsActive(m_Blue));
    }
}

TEST_F(PoolingTest, APoolThatFillsItselfLeavesAnInactiveTemplateInactive) {
    m_Red->GetGameObject()->SetActive(false);
    const auto monoPool = GameObject::Create("Pool")->AddComponent<MonoPool<Spark>>();
    monoPool->Prefab = m_Red;
    const auto prefabPool = GameObject::Create("Pool")->AddComponent<SparkPool>();
    prefabPool->EffectsPrefabs = {m_Red};
    prefabPool->PreloadCount = 1;
    Step();
    EXPECT_FALSE(IsActive(m_Red));

    EXPECT_TRUE(IsActive(monoPool->Get(m_Stage)));
    // Takes the one preloaded copy, so that the next request has to make a new one from the
    // inactive template.
    prefabPool->GetEffect(m_Red);
    EXPECT_FALSE(prefabPool->GetEffect(m_Red)->Awoke);
    EXPECT_FALSE(IsActive(m_Red));
}

TEST_F(PoolingTest, APoolableItemGoesToThePoolIfThereIsOne) {
    const auto dropItem = [] {
        const auto item = GameObject::Create("Tile")->AddComponent<PoolableGameObject>();
        item->_init("tile");
        item->_destroy();
        return item;
    };
    // Dropped before a pool exists, so this item is really destroyed. The pool must be added after
    // this line and before the next two drops.
    const auto lost = dropItem();
    const auto pool = GameObject::Create("Pool")->AddComponent<GameObjectPool>();
    const auto first = dropItem();
    const auto second = dropItem();
    // Destruction completes with the frame, so the lost item's reference turns empty only after
    // this step.
    Step();

    EXPECT_FALSE(lost);
    EXPECT_FALSE(first->GetGameObject()->IsActiveInHierarchy());
    // Items come back oldest first, and once both are out the type counts as absent.
    EXPECT_EQ(pool->_pop("tile"), first);
    EXPECT_EQ(pool->_pop("tile"), second);
    EXPECT_FALSE(pool->_hasType("tile"));
}

} // namespace
