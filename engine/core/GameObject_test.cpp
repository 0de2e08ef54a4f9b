/*
 * Runs objects, components, prefabs and scenes through a test app and compares the order of their
 * lifecycle hooks with exact lists. Tracer components append to one shared trace, frames are
 * advanced by hand through the fixture's app, and Take returns and clears the events so far. Tests
 * therefore also call Take after setup to drop events they do not check. Weak Ref handles show
 * when an object is really gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Shared by all tracers in a test, so it records the order across objects; SetUp clears it, since
// it outlives each fixture.
std::vector<std::string> trace;

struct Tracer : Component {
    explicit Tracer(std::string n) : tag(std::move(n)) {}
    std::string tag;
    void Awake() override { trace.push_back(tag + ".Awake"); }
    void OnEnable() override { trace.push_back(tag + ".OnEnable"); }
    void Start() override { trace.push_back(tag + ".Start"); }
    void FixedUpdate() override { trace.push_back(tag + ".FixedUpdate"); }
    void Update() override { trace.push_back(tag + ".Update"); }
    void LateUpdate() override { trace.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { trace.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
    testing::TestApp t;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, ObjectCreatedBeforePlayRunsHooksInOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Tracer>("a");
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    // A 0.02 s frame is long enough for one FixedUpdate; the 0.01 s frame after it is not.
    t.Frame(0.02f);
    EXPECT_EQ(Take(), (V{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    t.Frame(0.01f);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

struct Spawner : Component {
    int frames = 0;
    void Update() override {
        if (frames++ == 0) GameObject::Create("child")->AddComponent<Tracer>("b");
    }
};

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    t.Frame(0.01f);
    // Awake and OnEnable run inside the spawner's Update, while Start and the per-frame hooks wait
    // for the next frame. The two 0.01 s frames add up to 0.02 s, which is why FixedUpdate appears
    // in the second.
    EXPECT_EQ(Take(), (V{"b.Awake", "b.OnEnable"}));
    t.Frame(0.01f);
    EXPECT_EQ(Take(), (V{"b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = GameObject::Create("a", nullptr, false);
    go->AddComponent<Tracer>("a");
    t.Frame(0.01f);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    // Deactivated before the next frame, so the queued Start must not fire; the second activation
    // queues it again, and Awake is not repeated.
    go->SetActive(false);
    EXPECT_EQ(Take(), (V{"a.OnDisable"}));
    t.Frame(0.01f);
    EXPECT_TRUE(Take().empty()) << "Start waits for the component to be enabled";
    go->SetActive(true);
    t.Frame(0.01f);
    EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivityPropagatesToChildren) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->GetTransform());
    child->AddComponent<Tracer>("c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Take(), (V{"c.OnDisable"}));
    // The child is already inactive through its parent, so this changes only its own flag and
    // fires no hook.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "an inactive child stays inactive under a reactivated parent";
    child->SetActive(true);
    EXPECT_EQ(Take(), (V{"c.OnEnable"}));
}

TEST_F(LifecycleTest, DisablingAComponent) {
    auto* c = GameObject::Create("a")->AddComponent<Tracer>("a");
    t.Frame(0.01f);
    Take();
    c->SetEnabled(false);
    t.Frame(0.01f);
    EXPECT_EQ(Take(), (V{"a.OnDisable"}));
    c->SetEnabled(true);
    EXPECT_EQ(Take(), (V{"a.OnEnable"}));
}

// Records a line after Destroy to show that the call returns and the rest of Update still runs.
struct SelfDestroyer : Component {
    void Update() override {
        trace.push_back("self.Update");
        GameObject::Destroy(GetGameObject());
        trace.push_back("self.after-destroy");
    }
    void OnDestroy() override { trace.push_back("self.OnDestroy"); }
};

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToEndOfFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<SelfDestroyer>();
    go->AddComponent<Tracer>("b");
    Ref<GameObject> handle(go);
    Take();
    t.Frame(0.01f);
    // Start runs ahead of the updates, and b still gets its Update and LateUpdate after the
    // destroy call. At the end of the frame OnDisable comes before both OnDestroy calls;
    // SelfDestroyer records no OnDisable, so only b's shows.
    EXPECT_EQ(Take(), (V{"b.Start", "self.Update", "self.after-destroy", "b.Update", "b.LateUpdate",
                         "b.OnDisable", "self.OnDestroy", "b.OnDestroy"}));
    EXPECT_FALSE(handle) << "the handle reads empty once the frame has ended";
}

TEST_F(LifecycleTest, DestroyOrderAndWeakHandles) {
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Tracer>("p");
    auto* child = GameObject::Create("c", parent->GetTransform());
    auto* tracer = child->AddComponent<Tracer>("c");
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Tracer> compRef(tracer);
    bool cancelled = false;
    auto reg = child->LifetimeToken().Register([&] { cancelled = true; });
    t.Frame(0.01f);
    Take();

    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef) << "destroy is deferred";
    t.Frame(0.01f);
    auto got = Take();
    // The frame's ordinary update hooks come first, so just the last four events are compared:
    // both objects are disabled, parent first, before either is destroyed.
    std::vector<std::string> tail(got.end() - 4, got.end());
    EXPECT_EQ(tail, (V{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    // Access through an empty handle throws, so a stale use fails loudly rather than reading freed
    // memory.
    EXPECT_THROW(compRef->tag, DestroyedObjectError);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    GameObject::Destroy(go, 0.5f);
    // Scaled time runs 0.45 s, then nothing for one second at scale 0, then 0.1 s more: 0.55
    // passes the 0.5 delay.
    t.Seconds(0.45);
    EXPECT_TRUE(ref);
    App::Current().GetTime().timeScale = 0;
    t.Seconds(1.0);
    EXPECT_TRUE(ref) << "a stopped clock holds the delay";
    App::Current().GetTime().timeScale = 1;
    t.Seconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* go = GameObject::Create("a");
    auto* c = go->AddComponent<Tracer>("a");
    Take();
    // Destroyed before its first frame, yet the component still runs Start and its updates,
    // because the removal waits for the frame's end.
    GameObject::Destroy(c);
    t.Frame(0.01f);
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Tracer>(), nullptr);
    EXPECT_NE(go->GetTransform(), nullptr);
}

struct Throwing : Component {
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndOthersStillRun) {
    Log::Capture capture;
    GameObject::Create("bad")->AddComponent<Throwing>();
    GameObject::Create("good")->AddComponent<Tracer>("g");
    t.Frame(0.01f);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(Take(), (V{"g.Awake", "g.OnEnable", "g.Start", "g.Update", "g.LateUpdate"}));
}

struct IMarker {
    virtual ~IMarker() = default;
};
// IMarker is not a Component, so finding it depends on the dynamic_cast in the queries.
struct Marked : Component, IMarker {
    explicit Marked(int i) : id(i) {}
    int id;
};

TEST_F(LifecycleTest, ComponentQueriesFollowHierarchyOrder) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Marked>(1);
    auto* a = GameObject::Create("a", root->GetTransform());
    a->AddComponent<Marked>(2);
    auto* a1 = GameObject::Create("a1", a->GetTransform());
    a1->AddComponent<Marked>(3);
    auto* b = GameObject::Create("b", root->GetTransform());
    b->AddComponent<Marked>(4);
    // b drops out of the default query but still counts when inactive objects are included, giving
    // 3 ids against 4 components.
    b->SetActive(false);

    std::vector<int> ids;
    for (auto* m : root->GetComponentsInChildren<IMarker>()) ids.push_back(dynamic_cast<Marked*>(m)->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(root->GetComponentsInChildren<Marked>(true).size(), 4u);
    EXPECT_EQ(a1->GetComponentInParent<Marked>()->id, 3);
    // The walk starts at a1 itself and goes up through a to root, hence three.
    EXPECT_EQ(a1->GetComponentsInParent<Marked>().size(), 3u);
    EXPECT_EQ(root->GetTransform()->Find("a/a1"), a1->GetTransform());
    EXPECT_EQ(GameObject::Find("a1"), a1);
    EXPECT_EQ(GameObject::Find("b"), nullptr) << "inactive objects are not found";
}

TEST_F(LifecycleTest, SiblingIndexAndReparenting) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->GetTransform());
    auto* b = GameObject::Create("b", root->GetTransform());
    auto* c = GameObject::Create("c", root->GetTransform());
    // The order becomes c, a, b, which puts a at index 1; moving a to the end then gives c, b, a.
    c->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetTransform()->GetChild(0), c->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(2), a->GetTransform());

    root->GetTransform()->SetPosition({10, 0, 0});
    b->GetTransform()->SetLocalPosition({1, 0, 0});
    // Keeping the world position turns local x 1 under a root at 10 into 11. Reparenting without
    // keeping it leaves local x at 11, so the world x becomes 10 + 11 = 21.
    b->GetTransform()->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(b->GetTransform()->GetPosition().x, 11);
    b->GetTransform()->SetParent(root->GetTransform(), false);
    EXPECT_FLOAT_EQ(b->GetTransform()->GetPosition().x, 21);

    Log::Capture capture;
    root->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(root->GetTransform()->GetParent(), nullptr) << "a cycle is refused";
    EXPECT_EQ(capture.Count("error"), 1);
}

TEST_F(LifecycleTest, SetLayerRecursivelyReachesInactiveChildren) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("c", root->GetTransform(), false);
    root->SetLayerRecursively(5);
    EXPECT_EQ(child->GetLayer(), 5);
}

struct Prepared : Component {
    int injected = 0;
    // The -1 tells an Awake that did not run from one that saw the default 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = injected; }
};

TEST_F(LifecycleTest, PrefabIsPreparedBeforeAwakeAndPlacedInWorldSpace) {
    Prefab prefab{"thing", [](Transform* parent) {
                      auto* go = GameObject::Create("thing", parent);
                      go->AddComponent<Prepared>();
                      GameObject::Create("part", go->GetTransform());
                      return go;
                  }};
    auto* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({0, 5, 0});
    InstantiateOptions o;
    o.parent = parent->GetTransform();
    o.position = Vector3(1, 2, 3);
    // Runs on the built object before Awake, so seenInAwake is 7 and not 0.
    o.prepare = [](GameObject* root) { root->GetComponent<Prepared>()->injected = 7; };
    GameObject* inst = Instantiate(prefab, o);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->GetComponent<Prepared>()->seenInAwake, 7);
    EXPECT_EQ(inst->GetTransform()->GetParent(), parent->GetTransform());
    // The position option is in world space: y is 2 although the parent sits at 5, so the local y
    // is -3.
    EXPECT_FLOAT_EQ(inst->GetTransform()->GetPosition().y, 2);
    EXPECT_EQ(inst->GetTransform()->GetChildCount(), 1);

    Log::Capture capture;
    // A builder that throws yields null and a log entry with the prefab's name; the exception does
    // not reach the caller.
    EXPECT_EQ(Instantiate(Prefab{"broken", [](Transform*) -> GameObject* { throw std::runtime_error("no"); }}),
              nullptr);
    EXPECT_TRUE(capture.Contains("broken"));
}

TEST_F(LifecycleTest, ScenesOwnTheirObjectsAndPersistentObjectsSurvive) {
    auto& world = World::Current();
    Scene& scene = world.CreateScene("level");
    auto* go = GameObject::Create("in-level", scene);
    go->AddComponent<Tracer>("l");
    auto* kept = GameObject::Create("kept", scene);
    GameObject::DontDestroyOnLoad(kept);
    Ref<GameObject> goRef(go), keptRef(kept);
    bool sceneCancelled = false;
    auto reg = scene.LifetimeToken().Register([&] { sceneCancelled = true; });
    Take();
    // Takes effect at once, with no frame needed: on return the hooks have run, the token is
    // cancelled and the handle to the level's object is empty.
    world.DestroyScene(scene);
    EXPECT_TRUE(sceneCancelled);
    EXPECT_EQ(Take(), (V{"l.OnDisable", "l.OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(world.FindScene("level"), nullptr);
}

}  // namespace
}  // namespace engine
