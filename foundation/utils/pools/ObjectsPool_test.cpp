/*
 * Checks the object pool and the spawner, despawner and container creator that serve it, using a
 * component that writes its callbacks to a log. The fixture owns that log and hands it to the
 * creator and the items, so one list shows creation, setup, spawn and despawn in the order they
 * happened. Tests build a pool through MakePool, drive it with Spawn and Despawn, and step frames
 * by hand when a despawn has a delay. Selectors keep what they were offered, which gives the tests
 * both the free list and handles to pooled items.
 */
#include "foundation/utils/pools/ObjectsPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/testing/TestApp.h"
#include "foundation/utils/pools/IPoolObjectDespawnHandler.h"
#include "foundation/utils/pools/IPoolObjectSetupHandler.h"
#include "foundation/utils/pools/IPoolObjectSpawnHandler.h"
#include "foundation/utils/pools/MonoByDiContainerCreator.h"
#include "foundation/utils/pools/MonoDespawner.h"
#include "foundation/utils/pools/MonoObjectsPool.h"
#include "foundation/utils/pools/MonoSpawner.h"

namespace Utils::Pools {
namespace {

using Events = std::vector<std::string>;

class Item final : public engine::Component,
                   public IPoolObjectSetupHandler,
                   public IPoolObjectSpawnHandler,
                   public IPoolObjectDespawnHandler {
public:
    Item(std::shared_ptr<Events> events, std::string id) : events(std::move(events)), id(std::move(id)) {}
    void OnSetup() override { events->push_back("setup " + id); }
    void OnSpawn() override { events->push_back("spawn " + id); }
    // Records the active flag at the moment of the call, so a test can tell that the handler ran
    // after the object was deactivated and not before.
    void OnDespawn() override {
        events->push_back("despawn " + id + (GetGameObject()->ActiveSelf() ? " active" : " inactive"));
    }
    std::shared_ptr<Events> events;
    std::string id;
};

struct ItemParams {
    std::string id;
};

class ItemCreator final : public PoolObjectCreator<engine::Ref<Item>, ItemParams> {
public:
    explicit ItemCreator(std::shared_ptr<Events> events) : events(std::move(events)) {}
    engine::Ref<Item> Create(ItemParams parameters) override {
        // Throws before anything is logged or built, so a failed creation leaves neither an event
        // nor a game object behind.
        if (parameters.id == "broken") throw std::runtime_error("no template for broken");
        events->push_back("create " + parameters.id);
        return engine::Ref<Item>(
            engine::GameObject::Create(parameters.id)->AddComponent<Item>(events, parameters.id));
    }
    std::shared_ptr<Events> events;
};

// Picks the first free item with the wanted id, as the games' selectors do.
class IdSelector final : public IPoolObjectSelector<engine::Ref<Item>> {
public:
    explicit IdSelector(std::string id) : id(std::move(id)) {}
    engine::Ref<Item> Select(const std::vector<engine::Ref<Item>>& instances, int instancesCount) override {
        // Copies only the first instancesCount slots. The pool passes its whole scratch array, and
        // slots past the count may be empty or left over from an earlier spawn.
        seen.assign(instances.begin(), instances.begin() + instancesCount);
        // Keeps the full array length, not the free count, so a test can check that the pool
        // enlarged the array.
        slots = instances.size();
        for (int i = 0; i < instancesCount; ++i)
            if (instances[static_cast<std::size_t>(i)]->id == id)
                return instances[static_cast<std::size_t>(i)];
        // An empty handle tells the pool to create a new object even though it has free ones.
        return {};
    }
    std::string id;
    std::vector<engine::Ref<Item>> seen;
    std::size_t slots = 0;
};

using Pool = MonoObjectsPool<Item, ItemParams>;

class ObjectsPoolTest : public ::testing::Test {
protected:
    std::unique_ptr<Pool> MakePool(int initialSize, std::vector<ItemParams> params = {},
                                   const std::vector<engine::Ref<Item>>& pre = {}) {
        return std::make_unique<Pool>(std::make_shared<ItemCreator>(events),
                                      std::make_shared<MonoSpawner<Item>>(),
                                      std::make_shared<MonoDespawner<Item>>(), pre, initialSize, params);
    }
    // Builds an item without ItemCreator, so the pool does not know it and no create event is
    // logged.
    engine::Ref<Item> Loose(const std::string& id) {
        return engine::Ref<Item>(engine::GameObject::Create(id)->AddComponent<Item>(events, id));
    }
    static std::vector<std::string> Ids(const std::vector<engine::Ref<Item>>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i->id);
        return out;
    }

    engine::testing::TestApp app;
    std::shared_ptr<Events> events = std::make_shared<Events>();
};

TEST_F(ObjectsPoolTest, PreInstantiatedItemsComeFirstAndEveryJoinerIsSetUp) {
    auto pool = MakePool(3, {{"a"}, {"b"}, {"c"}}, {Loose("p0"), Loose("p1")});
    EXPECT_EQ(pool->Count(), 5u);
    EXPECT_EQ(pool->FreeCount(), 5u);
    // The constructor sizes the array to twice the expected total, 2 * (3 + 2) = 10, so adding
    // these five items never grows it.
    EXPECT_EQ(pool->ScratchSize(), 10u);
    EXPECT_EQ(*events, (Events{"setup p0", "setup p1", "create a", "setup a", "create b", "setup b",
                               "create c", "setup c"}));

    IdSelector none("");
    pool->Spawn({}, {}, &none);
    EXPECT_EQ(Ids(none.seen), (std::vector<std::string>{"p0", "p1", "a", "b", "c"}));

    // The selector refused every free item, so that spawn made a new one; without a selector the earliest
    // free item is handed out.
    EXPECT_EQ(pool->Spawn({}, {"x"})->id, "p0");
    EXPECT_EQ(pool->Spawn({}, {"x"})->id, "p1");
    // Five joiners plus the one made when the selector refused. The two later spawns reuse p0 and
    // p1, so their record x is never used.
    EXPECT_EQ(pool->Count(), 6u);
}

// Populating takes the record at each index and falls back to a default one past the end: size 3
// with one record gives a and then two items with an empty id.
TEST_F(ObjectsPoolTest, CreationRecordsBeyondInitialSizeAreUnusedAndMissingOnesAreDefault) {
    struct Case {
        int initialSize;
        std::vector<ItemParams> params;
        Events created;
    };
    const std::vector<Case> cases = {
        {2, {{"a"}, {"b"}, {"c"}, {"d"}}, {"create a", "create b"}},
        {3, {{"a"}}, {"create a", "create ", "create "}},
        {0, {{"a"}}, {}},
    };
    for (const auto& c : cases) {
        events->clear();
        auto pool = MakePool(c.initialSize, c.params);
        Events created;
        for (const auto& e : *events)
            if (e.rfind("create", 0) == 0) created.push_back(e);
        EXPECT_EQ(created, c.created) << "initialSize " << c.initialSize;
        EXPECT_EQ(pool->Count(), static_cast<std::size_t>(c.initialSize));
    }
}

TEST_F(ObjectsPoolTest, ExhaustedPoolCreatesSetsUpThenSpawnsAndGrowsTheScratchArray) {
    auto pool = MakePool(1, {{"a"}});
    EXPECT_EQ(pool->ScratchSize(), 2u);
    // The first spawn takes a and ignores its record; the second finds nothing free and creates
    // n1. The pool then holds two objects, which still fit the two slots, so the array has not
    // grown yet.
    pool->Spawn({}, {"n1"});
    pool->Spawn({}, {"n1"});
    events->clear();
    const auto item = pool->Spawn({}, {"n2"});
    EXPECT_EQ(item->id, "n2");
    EXPECT_EQ(*events, (Events{"create n2", "setup n2", "spawn n2"}));
    EXPECT_EQ(pool->Count(), 3u);
    // The third object no longer fits two slots, so the array is resized to twice the new count, 2
    // * 3 = 6.
    EXPECT_EQ(pool->ScratchSize(), 6u);
    EXPECT_TRUE(pool->IsInUse(item));
}

TEST_F(ObjectsPoolTest, SelectorPicksItsVariantOrHasANewOneMade) {
    auto pool = MakePool(3, {{"red"}, {"blue"}, {"red"}});
    IdSelector blue("blue");
    EXPECT_EQ(pool->Spawn({}, {"blue"}, &blue)->id, "blue");
    EXPECT_EQ(pool->Count(), 3u);
    // No free blue one is left: the selector returns none and a new one is created although reds are free.
    events->clear();
    EXPECT_EQ(pool->Spawn({}, {"blue"}, &blue)->id, "blue");
    EXPECT_EQ(pool->Count(), 4u);
    // The selector's view is refreshed by each call, so this is the second spawn's list: the blue
    // item in use is not offered.
    EXPECT_EQ(Ids(blue.seen), (std::vector<std::string>{"red", "red"}));
    EXPECT_EQ(events->front(), "create blue");
}

TEST_F(ObjectsPoolTest, SpawnParentsPlacesAndActivates) {
    auto pool = MakePool(1, {{"a"}});
    engine::Transform* holder = engine::GameObject::Create("holder")->GetTransform();
    holder->SetPosition({10, 0, 0});
    auto item =
        pool->Spawn({{1, 2, 3}, engine::Quaternion::Identity(), false, engine::Ref(holder), false}, {});
    EXPECT_EQ(item->GetTransform()->GetParent(), holder);
    // The spawner sets the parent first and the world pose after it. A local position under the
    // holder at x = 10 would have given 11 here.
    EXPECT_FLOAT_EQ(item->GetTransform()->GetPosition().x, 1.0f) << "the position is a world position";
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());

    pool->Despawn(item, {});
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    // The only free object is the one just retired, still under the holder. Without a parent or
    // the unparent flag the spawner would skip SetParent and leave it there.
    item = pool->Spawn({{4, 5, 6}, engine::Quaternion::Identity(), true, {}, true}, {});
    EXPECT_EQ(item->GetTransform()->GetParent(), nullptr) << "unparent without a parent detaches to the root";
    EXPECT_FLOAT_EQ(item->GetTransform()->GetPosition().y, 5.0f);
}

// Zero, negative and NaN delays finish inside the Despawn call. Positive ones keep the object
// active and in use until a later frame, however small they are.
TEST_F(ObjectsPoolTest, DespawnDelaysFreeTheObjectAtTheRightFrame) {
    struct Case {
        float delay;
        bool freeOnReturn;
        int framesStillInUse;  // frames after which the object is still retiring
        // Counted from the despawn, not from the last frame in which the object was still in use.
        int framesToFree;
    };
    const std::vector<Case> cases = {
        {0.0f, true, 0, 0},     {-1.0f, true, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), true, 0, 0},
        {0.0004f, false, 0, 1},  // below a millisecond: zero wait, still the next frame
        {0.1f, false, 5, 8},
    };
    for (const auto& c : cases) {
        events->clear();
        auto pool = MakePool(1, {{"a"}});
        auto item = pool->Spawn({}, {});
        pool->Despawn(item, {c.delay});
        EXPECT_EQ(!pool->IsInUse(item), c.freeOnReturn) << "delay " << c.delay;
        EXPECT_EQ(!item->GetGameObject()->ActiveSelf(), c.freeOnReturn) << "delay " << c.delay;
        if (c.freeOnReturn) {
            EXPECT_EQ(events->back(), "despawn a inactive");
            EXPECT_EQ(pool->Spawn({}, {"other"})->id, "a") << "a freed object is handed out again";
            continue;
        }
        app.Frames(c.framesStillInUse);
        EXPECT_TRUE(pool->IsInUse(item)) << "delay " << c.delay;
        // A spawn during the wait does not get the retiring object.
        EXPECT_EQ(pool->Spawn({}, {"other"})->id, "other");
        // Steps only the remaining frames: for the 0.1 delay, 8 - 5 = 3 more after the five
        // already run.
        app.Frames(c.framesToFree - c.framesStillInUse);
        EXPECT_FALSE(pool->IsInUse(item)) << "delay " << c.delay;
        EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
        EXPECT_EQ(events->back(), "despawn a inactive");
    }
}

// The pool does not check whether an object is in use before retiring it, so each call runs the
// deactivation and the despawn handler again.
TEST_F(ObjectsPoolTest, DoubleDespawnRetiresTwiceAndFromANewUser) {
    auto pool = MakePool(1, {{"a"}});
    auto item = pool->Spawn({}, {});
    pool->Despawn(item, {});
    pool->Despawn(item, {});
    EXPECT_FALSE(pool->IsInUse(item));
    EXPECT_EQ(std::count(events->begin(), events->end(), "despawn a inactive"), 2);

    pool->Despawn(item, {});
    auto again = pool->Spawn({}, {});
    ASSERT_EQ(again, item);
    // Objects are tracked by identity, not by spawn, so the handle from the first use also retires
    // the object for whoever holds it now.
    pool->Despawn(item, {});
    EXPECT_FALSE(pool->IsInUse(again));
    EXPECT_FALSE(again->GetGameObject()->ActiveSelf());
}

TEST_F(ObjectsPoolTest, UnknownObjectsJoinFreeWithoutSetupAndSelectorsStillSeeThemAll) {
    auto pool = MakePool(1, {{"a"}});
    ASSERT_EQ(pool->ScratchSize(), 2u);
    events->clear();
    // Despawn inserts an unknown object directly instead of going through Add, which is where
    // OnSetup is called and the array is grown. The default delay frees each one at once.
    for (const char* id : {"u1", "u2", "u3"}) pool->Despawn(Loose(id), {});
    EXPECT_EQ(pool->Count(), 4u);
    EXPECT_EQ(pool->FreeCount(), 4u);
    EXPECT_EQ(pool->ScratchSize(), 2u) << "despawning into the pool does not grow the array";
    EXPECT_EQ(std::count_if(events->begin(), events->end(),
                            [](const std::string& e) { return e.rfind("setup", 0) == 0; }),
              0);

    IdSelector pick("u3");
    EXPECT_EQ(pool->Spawn({}, {}, &pick)->id, "u3");
    EXPECT_EQ(Ids(pick.seen), (std::vector<std::string>{"a", "u1", "u2", "u3"}));
    // Four free items exceed the two slots, so the selector spawn must enlarge the array before
    // copying them into it.
    EXPECT_GE(pick.slots, 4u);
}

TEST_F(ObjectsPoolTest, FreeObjectDestroyedElsewhereIsDroppedNotHandedOut) {
    auto pool = MakePool(2, {{"a"}, {"b"}});
    IdSelector any("b");
    // This spawn serves to get handles: the selector sees a at 0 and b at 1. Giving b back leaves
    // both free before a is destroyed.
    pool->Spawn({}, {}, &any);
    pool->Despawn(any.seen[1], {});
    engine::GameObject::DestroyImmediate(any.seen[0]->GetGameObject());

    engine::Log::Capture log;
    auto item = pool->Spawn({}, {});
    EXPECT_EQ(item->id, "b");
    // Dropping a moves b to the front of the entries, and b is reused, so nothing new is created.
    EXPECT_EQ(pool->Count(), 1u);
    EXPECT_EQ(log.Count("warning"), 1);
}

TEST_F(ObjectsPoolTest, FailuresWhileRetiringAreLoggedAndTheObjectStaysInUse) {
    auto pool = MakePool(1, {{"a"}});
    auto item = pool->Spawn({}, {});
    pool->Despawn(item, {0.05f});
    // Destroys the object during its wait, so the failure comes from the delayed part of the
    // despawn, after the Despawn call has returned.
    engine::GameObject::DestroyImmediate(item->GetGameObject());
    engine::Log::Capture log;
    // Ten frames outlast the 0.05 delay, since the delay test expects twice that wait to end
    // within eight.
    app.Frames(10);
    EXPECT_GE(log.Count("error"), 1);
    EXPECT_EQ(pool->FreeCount(), 0u) << "the completion never ran";
    // The destroyed object still counts as in use, so the cleanup of free objects passes over it
    // and this spawn has to create b.
    EXPECT_EQ(pool->Spawn({}, {"b"})->id, "b");
}

TEST_F(ObjectsPoolTest, ConstructionAndCreationFailures) {
    auto twice = Loose("p");
    // The first p joins and the second is rejected by identity, so the exception leaves the
    // constructor and no pool is made.
    EXPECT_THROW(MakePool(0, {}, {twice, twice}), std::invalid_argument);
    EXPECT_THROW(MakePool(1, {{"broken"}}), std::runtime_error);

    auto pool = MakePool(0);
    EXPECT_THROW(pool->Spawn({}, {"broken"}), std::runtime_error);
    EXPECT_EQ(pool->Count(), 0u) << "nothing is added when creation fails";
}

TEST_F(ObjectsPoolTest, PopulateIterativelyCreatesOneObjectPerStepAndPerEnumeration) {
    auto pool = MakePool(0);
    auto sequence = pool->PopulateIteratively(3, {{"x"}, {"y"}});
    EXPECT_EQ(pool->Count(), 0u) << "nothing happens before the sequence is enumerated";

    std::vector<int> yielded;
    for (int i : sequence) {
        yielded.push_back(i);
        // begin() already creates the first object and each increment creates the next before the
        // body runs, so the count is one ahead of the index.
        EXPECT_EQ(pool->Count(), static_cast<std::size_t>(i + 1));
    }
    EXPECT_EQ(yielded, (std::vector<int>{0, 1, 2}));
    for ([[maybe_unused]] int i : sequence) {
    }
    // The second run starts again from the first record and adds three more objects to the three
    // already there.
    EXPECT_EQ(pool->Count(), 6u);
}

// Its label is set only by Inject, so a filled label proves that the creator ran injection on the
// new component.
class Injected final : public engine::Component {
public:
    void Inject(engine::Injector& in) override { in.Resolve(label); }
    std::shared_ptr<std::string> label;
};

TEST_F(ObjectsPoolTest, ContainerCreatorInjectsTheNewObject) {
    auto container = std::make_shared<engine::Container>();
    container->Bind<std::string>().FromInstance(std::make_shared<std::string>("bound"));
    MonoByDiContainerCreator<Injected> creator(container);
    engine::Prefab prefab{"Injected", [](engine::Transform* parent) {
                              auto* go = engine::GameObject::Create("Injected", parent);
                              go->AddComponent<Injected>();
                              return go;
                          }};
    auto made = creator.Create({prefab, {}, {0, 1, 0}, engine::Quaternion::Identity()});
    ASSERT_TRUE(made);
    EXPECT_EQ(*made->label, "bound");
    EXPECT_FLOAT_EQ(made->GetTransform()->GetPosition().y, 1.0f);

    // A prefab with no build function must end in an exception, not in an empty handle passed on
    // to the caller.
    EXPECT_THROW(creator.Create({engine::Prefab{"empty", {}}, {}, {}, {}}), std::runtime_error);
}

}  // namespace
}  // namespace Utils::Pools
