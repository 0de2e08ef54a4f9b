// The pet's body made squishable and slimable as the home scene makes it, driven by fingers.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/mesh/SlimableMeshUpdater.h"
#include "care/mesh/UpdatableMeshExtensions.h"
#include "care/prefab/QuorbelinePrefab.h"
#include "care/prefab/testing/ShotProbe.h"
#include "care/sliming/SlimingController.h"
#include "care/sliming/SlimingInstaller.h"
#include "care/squishing/ManualSquishingInstaller.h"
#include "care/squishing/ManualSquishingManager.h"
#include "care/squishing/SquishingController.h"
#include "care/squishing/SquishingInstaller.h"
#include "care/squishing/SquishingRotatableInstaller.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/EventSystem.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Care {
namespace {

using engine::Vector3;
using Game::Quorbeline::View::KeyPointType;
using Services::Input::InputPointer;

// The function-local static loads the asset on the first call only, so the tests of a run share
// one body; it is handed out as const, since a change made by one test would reach the next.
const std::shared_ptr<const QuorbelineBody>& Body() {
    static const std::shared_ptr<const QuorbelineBody> body = QuorbelineBody::Load(PET_ASSETS_DIR);
    return body;
}

// Keeps the listeners in plain lists so that a test can play the part of the fingers. A removal
// empties the whole list, whichever listener it is given, so this suits one subscriber per event.
class FakeInput final : public Services::Input::IInputService {
public:
    void AddPointerDownListener(PointerListener l) override { down.push_back(l); }
    void RemovePointerDownListener(const PointerListener&) override { down.clear(); }
    void AddPointerMoveListener(PointerListener l) override { move.push_back(l); }
    void RemovePointerMoveListener(const PointerListener&) override { move.clear(); }
    void AddPointerUpListener(PointerListener l) override { up.push_back(l); }
    void RemovePointerUpListener(const PointerListener&) override { up.clear(); }
    static void Fire(const std::vector<PointerListener>& to, int id, Vector3 at) {
        // Loops over a copy of the list: a listener may subscribe or unsubscribe while it runs,
        // which would otherwise invalidate the iteration.
        for (auto& l : std::vector(to)) l(InputPointer(at, {}, id));
    }
    std::vector<PointerListener> down, move, up;
};

// The pet as the home scene shows it, squishable; Slimy() makes it slimable instead.
class SoftBodyTest : public ::testing::Test {
protected:
    // Builds the scene and the common bindings but leaves the container unstarted. A test then
    // adds its own mechanic through Squishy(), Slimy() or an installer of its choice, and Begin()
    // starts the lot.
    void SetUp() override {
        t.app().Extension<engine::TaskScheduler>();
        auto* cameraObject = engine::GameObject::Create("GameplayCamera");
        cameraObject->GetTransform()->SetPosition({0, 3, 40});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
        camera = cameraObject->AddComponent<engine::Camera>();
        // Without perspective a drag across the screen is worth the same world distance at any
        // depth. The tests rely on it: a pull of -3 in x must move the cheek by -3 even though the
        // cheek also changes depth.
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        camera->SetBackgroundColor(engine::Color(0.8f, 0.9f, 0.84f));
        auto* sun = engine::GameObject::Create("Sun");
        sun->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, -0.72f}));
        light = sun->AddComponent<engine::Light>();
        pet = engine::Instantiate(QuorbelinePrefab::Create(Body()));
        ASSERT_TRUE(pet);
        view = pet->GetComponent<Game::Quorbeline::View::QuorbelineView>();
        mesh = view->UpdateableMesh();
        container->Install<engine::SignalBusInstaller>();
        container->Bind<Services::Input::IInputService>().FromInstance(input);
        container->Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak()).WithId("GameplayCamera");
        container->Install(Game::Quorbeline::QuorbelineInstaller(view, light));
    }
    // The default argument names only the three options it switches off; the other fields,
    // planeDistance among them, keep the struct's own defaults. Both installers run before
    // Begin(), and the two objects are resolved only once the container has started.
    void Squishy(ManualSquishingSettings settings = {.propertiesImpact = false, .analytics = false, .restriction = false}) {
        container->Install(SquishingInstaller(view));
        container->Install(ManualSquishingInstaller(settings));
        Begin();
        controller = container->Resolve<SquishingController>();
        squishing = container->Resolve<ManualSquishingManager>();
    }
    // Leaves controller and squishing null, as Squishy() leaves sliming null: a test uses one
    // mechanic or the other.
    void Slimy(SlimingSettings settings = {}) {
        container->Install(SlimingInstaller(view, settings));
        Begin();
        sliming = container->Resolve<SlimingController>();
    }
    // Call it after the last Install. It also fetches the instance that Touches() reads, so no
    // touch can be counted before it has run.
    void Begin() {
        container->Start();
        instance = container->Resolve<Game::Quorbeline::QuorbelineInstance>();
        Frames(2);
    }
    void TearDown() override {
        // Some tests dispose of the container themselves to see what the end of a scene does; the
        // check keeps this from doing it a second time.
        if (!container->IsDisposed()) container->Dispose();
    }
    // Each round runs the app's frame first and then the container's Tick and LateTick, which the
    // fixture has to call itself. The tests' calls to t.Seconds() go to the app alone.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            t.Frame();
            container->Tick();
            container->LateTick();
        }
    }
    Vector3 Screen(Vector3 world) const { return camera->WorldToScreenPoint(world); }
    int KeyVertex(KeyPointType type) const { return view->GetKeyPoint(type)->AttachedVertexIndex(); }
    // Rest() and Now() are both in the mesh's own space, so their difference is pure deformation
    // and leaves out any turn of the pet as a whole.
    Vector3 Rest(int v) const { return mesh->OriginalVertices()[static_cast<std::size_t>(v)]; }
    Vector3 Now(int v) const { return mesh->CurrentVertices()[static_cast<std::size_t>(v)]; }
    // Starts from the rest position, so the result does not follow a stretched body: a finger
    // aimed with it goes to where the vertex lies at rest, even during a pull.
    Vector3 World(int v) const { return mesh->GetTransform()->TransformPoint(Rest(v)); }
    // The largest distance of a vertex from its rest place; exactly 0 means the rest shape. A NaN
    // slips through, because std::max(worst, NaN) keeps worst.
    float Farthest() const {
        float worst = 0;
        for (int v = 0; v < mesh->VerticesCount(); ++v) worst = std::max(worst, (Now(v) - Rest(v)).Magnitude());
        return worst;
    }
    int Touches() const {
        using Game::Quorbeline::StateMachine::States::BodyInteractionState;
        // The count lives in the interaction state, so when the machine is in another state the
        // cast gives null and the answer is 0 touches.
        auto* busy = dynamic_cast<BodyInteractionState*>(instance->StateMachine()->CurrentState().get());
        return busy ? busy->InteractionsCount() : 0;
    }
    // Puts a finger on the left cheek and drags it `by` world units.
    void PullCheek(Vector3 by) {
        // Both events fire at once with no frame between them, so the simulation first sees the
        // finger at the end of its drag. The drag is measured from the rest position, so a
        // repeated call with the same `by` aims at the same spot.
        const Vector3 at = Screen(World(KeyVertex(KeyPointType::CheekLeft)));
        FakeInput::Fire(input->down, 0, at);
        FakeInput::Fire(input->move, 0, Screen(World(KeyVertex(KeyPointType::CheekLeft)) + by));
    }
    // Ends the touch of pointer 0, the one PullCheek() uses; pass the same `by` to lift the finger
    // where the drag left it.
    void Lift(Vector3 by) { FakeInput::Fire(input->up, 0, Screen(World(KeyVertex(KeyPointType::CheekLeft)) + by)); }

    // Declared first, so it is built before the container, the input and the resolved objects
    // below and destroyed after them.
    engine::testing::TestApp t;
    // The raw pointers from here to mesh own nothing and are null until SetUp() has run.
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    engine::GameObject* pet = nullptr;
    Game::Quorbeline::View::QuorbelineView* view = nullptr;
    UpdateableMesh* mesh = nullptr;
    // Shared with the container, which hands this same object to the mechanic; firing the lists
    // here therefore reaches whatever subscribed there.
    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    // Filled by Squishy(), or by the test itself when it installs the rotatable variant; null
    // otherwise.
    std::shared_ptr<SquishingController> controller;
    std::shared_ptr<SlimingController> sliming;
    std::shared_ptr<ManualSquishingManager> squishing;
};

TEST_F(SoftBodyTest, AFingerPullsTheCheekOutAndTheBodySettlesBackThreeSecondsAfterItLifts) {
    Squishy();
    ASSERT_TRUE(mesh->IsSimulated());
    EXPECT_FALSE(mesh->IsUpdating()) << "the body rests until touched";
    const int cheek = KeyVertex(KeyPointType::CheekLeft);
    const int far = KeyVertex(KeyPointType::CheekRight);
    const Vector3 pull{-3, 0, 0};
    PullCheek(pull);
    // Groups are looked up by pointer id: 0 is PullCheek()'s finger, and -1 would mean that it
    // holds nothing.
    const int group = squishing->GroupOf(0);
    ASSERT_GE(group, 0);
    EXPECT_TRUE(controller->IsHeld(group));
    EXPECT_EQ(controller->GetVerticesGroup(group).front(), cheek) << "the touched vertex leads its group";
    EXPECT_GT(controller->GetVerticesGroup(group).size(), 1u) << "and its ring of neighbours comes along";
    EXPECT_TRUE(mesh->IsUpdating());
    EXPECT_EQ(Touches(), 1);
    // Gives the simulation time to bring the vertex to the finger; the events alone only set the
    // target.
    Frames(30);
    // Held on the drag plane, 7 units in front of the body's centre, under the finger.
    const Vector3 held = Now(cheek);
    EXPECT_NEAR(held.x, Rest(cheek).x + pull.x, 0.05f);
    EXPECT_NEAR(held.y, Rest(cheek).y, 0.05f);
    EXPECT_NEAR(held.z, ManualSquishingSettings{}.planeDistance, 0.05f);
    EXPECT_LT((Now(far) - Rest(far)).Magnitude(), 0.1f) << "the far cheek hardly moves";

    Lift(pull);
    EXPECT_EQ(Touches(), 0);
    EXPECT_EQ(squishing->GroupOf(0), -1);
    EXPECT_FALSE(controller->IsHeld(group));
    // The two waits bracket the three seconds: 2.9 s after the lift the mesh still updates, and at
    // 2.9 + 0.2 = 3.1 s it has stopped. The shape must already be within 0.02 at the first check,
    // so that the stop itself causes no visible jump.
    t.Seconds(2.9);
    EXPECT_TRUE(mesh->IsUpdating()) << "settling";
    EXPECT_LT(Farthest(), 0.02f) << "back at rest";
    t.Seconds(0.2);
    EXPECT_FALSE(mesh->IsUpdating());
}

TEST_F(SoftBodyTest, EachTouchOnTheBodyBeginsOnceAndEndsOnce) {
    Squishy();
    const Vector3 onBody = Screen(World(KeyVertex(KeyPointType::Nose)));
    // Far enough up and to the side to miss the body's collider.
    const Vector3 beside = Screen({16, 16, 0});
    FakeInput::Fire(input->down, 3, beside);
    FakeInput::Fire(input->up, 3, beside);
    EXPECT_EQ(Touches(), 0) << "a touch beside the body sends nothing";
    FakeInput::Fire(input->down, 0, onBody);
    EXPECT_EQ(Touches(), 1);
    FakeInput::Fire(input->down, 1, onBody);
    // The repeated press must not be counted, so two fingers give 2 and not 3; otherwise one lift
    // could not bring the count back down.
    FakeInput::Fire(input->down, 1, onBody);  // the same finger again
    EXPECT_EQ(Touches(), 2);
    FakeInput::Fire(input->up, 0, onBody);
    FakeInput::Fire(input->up, 0, onBody);  // one end per touch
    EXPECT_EQ(Touches(), 1);
    FakeInput::Fire(input->down, 4, beside);
    FakeInput::Fire(input->up, 4, beside);
    EXPECT_EQ(Touches(), 1) << "the end of a touch that missed the body is not one of its touches";
    // Finger 1 lifts beside the body, yet its touch ends: what matters is where a touch began, not
    // where it finishes. Finger 4 above is the opposite case.
    FakeInput::Fire(input->up, 1, beside);
    EXPECT_EQ(Touches(), 0);
    EXPECT_EQ(squishing->HeldPointers(), 0);
}

TEST_F(SoftBodyTest, AHardPullWithTwoFingersStaysFiniteAndSettles) {
    Squishy();
    const Vector3 cheek = Screen(World(KeyVertex(KeyPointType::CheekLeft)));
    const Vector3 chin = Screen(World(KeyVertex(KeyPointType::ChinCenter)));
    FakeInput::Fire(input->down, 0, cheek);
    FakeInput::Fire(input->down, 1, chin);
    ASSERT_GE(squishing->GroupOf(1), 0);
    for (int i = 1; i <= 20; ++i) {
        // These steps are in screen units, not world units, since they are added to a screen
        // point. They grow with i: on the last round the cheek finger is at (-160, 120) from its
        // start and the chin finger at (100, -180).
        FakeInput::Fire(input->move, 0, cheek + Vector3(-8.0f * i, 6.0f * i, 0));
        FakeInput::Fire(input->move, 1, chin + Vector3(5.0f * i, -9.0f * i, 0));
        Frames(1);
    }
    FakeInput::Fire(input->up, 1, chin);
    Frames(10);
    EXPECT_TRUE(mesh->IsUpdating()) << "one finger still holds";
    FakeInput::Fire(input->up, 0, cheek);
    // Shorter than the 2.9 s for which a released body is known to keep updating, so this sees the
    // simulation settle by itself and not the state after it has been switched off.
    t.Seconds(2.5);
    // Checked apart from Farthest(), whose std::max would pass over a NaN and report a body at
    // rest.
    for (const auto& v : mesh->CurrentVertices()) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_LT(Farthest(), 0.02f);
}

TEST_F(SoftBodyTest, StoppingTheMechanicLetsGoOfEveryFingerAndTheSceneEndingPutsTheBodyAtRest) {
    Squishy();
    PullCheek({-2, 1, 0});
    Frames(10);
    EXPECT_GT(Farthest(), 1);
    squishing->Stop();
    EXPECT_EQ(squishing->HeldPointers(), 0);
    // Uses a fresh pointer id, so that -1 cannot be a leftover of finger 0, which the stop let go.
    FakeInput::Fire(input->down, 2, Screen(World(KeyVertex(KeyPointType::Nose))));
    EXPECT_EQ(squishing->GroupOf(2), -1) << "stopped: touches are not heard";
    squishing->Start();
    PullCheek({-2, 1, 0});
    Frames(10);
    EXPECT_GT(Farthest(), 1);
    container->Dispose();  // the scene ends while a finger holds
    Frames(3);
    EXPECT_FALSE(mesh->IsUpdating());
    // Compared with exactly 0, where the settling tests allow 0.02: here the rest shape is put
    // back as a whole and not approached step by step.
    EXPECT_EQ(Farthest(), 0) << "without its updater the body goes back to its rest shape";
}

TEST_F(SoftBodyTest, ATouchWhileAScreenHasTheFocusGrabsNothing) {
    Squishy();
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // One frame passes before the new event system is expected to be the current one.
    Frames(1);
    ASSERT_EQ(engine::EventSystem::Current(), events);
    // Any selected object stands for a screen with the focus; the button needs no behaviour of its
    // own.
    events->SetSelectedGameObject(engine::GameObject::Create("Button"));
    PullCheek({-2, 0, 0});
    EXPECT_EQ(squishing->HeldPointers(), 0);
    EXPECT_EQ(Touches(), 0);
    EXPECT_FALSE(mesh->IsUpdating());
    events->SetSelectedGameObject(nullptr);
    // The same pointer goes down again with no lift in between: the refused touch must leave
    // nothing behind that would block this one.
    PullCheek({-2, 0, 0});
    EXPECT_GE(squishing->GroupOf(0), 0);
}

TEST_F(SoftBodyTest, TheRotatableInstallerTiltsThePetTowardsTheFirstFingerAndStandsItUpAtTheEnd) {
    // Takes the place of the two installers in Squishy(). No manual manager is resolved here, so
    // the test pins and moves the group through the controller itself.
    container->Install(SquishingRotatableInstaller(view, {}, {}, RotationColliders{engine::Ref<engine::Collider>(view->MeshCollider())},
                                                   engine::Ref<engine::Camera>(camera)));
    Begin();
    controller = container->Resolve<SquishingController>();
    auto pinner = container->Resolve<VerticesPinnerRotatable>();
    EXPECT_EQ(pinner->RotationTransform(), pet->GetTransform()) << "the body's root, at the top of the scene";
    const int forehead = KeyVertex(KeyPointType::ForeheadCenter);
    // PullCheek() wakes the mesh through the manual mechanic; here nothing touches the body, so
    // the test has to start the updates.
    mesh->StartUpdateMesh();
    // Pins the forehead vertex with its neighbours one ring out at no offset, then moves them 3
    // down. Offsets count from rest, so the second call sets the pull and does not add to the
    // first.
    const int id = controller->PinGroup(UpdatableMeshExtensions::GetVerticesGroup(*mesh, forehead, 1), {});
    controller->UpdateGroupOffset(id, {0, -3, 0});
    Frames(60);
    // An upright pet has a forward y of 0; below -0.3 the nod is more than about 17 degrees, as
    // sin 17.5° is roughly 0.3.
    const Vector3 facing = pet->GetTransform()->Forward();
    EXPECT_LT(facing.y, -0.3f) << "pulling the forehead down nods the pet";
    EXPECT_GT(Farthest(), 1) << "and deforms it";
    // The end of the container must also undo the tilt: the pet's root is not part of the mesh, so
    // restoring the vertices would leave it leaning.
    container->Dispose();
    EXPECT_LT(engine::Quaternion::Angle(pet->GetTransform()->GetRotation(), engine::Quaternion::Identity()), 0.01f);
}

// A scene whose load fails after its installers ran never starts its container: the body must not keep
// that scene's updater (it would be simulated under every later scene's).
TEST_F(SoftBodyTest, AContainerThatNeverStartedTakesItsUpdaterOffTheBody) {
    {
        // The braces bound this container's life. It goes away at the closing one with neither
        // Start() nor Dispose() called, and that alone has to detach the updater.
        auto failed = container->CreateSubContainer();
        failed->Install(SquishingInstaller(view));
        // Installing is enough to attach the updater; it does not wait for the container to start.
        ASSERT_EQ(mesh->MeshUpdaters().size(), 1u);
    }
    EXPECT_TRUE(mesh->MeshUpdaters().empty());
    Squishy();
    EXPECT_EQ(mesh->MeshUpdaters().size(), 1u) << "the next scene's is the only one";
}

TEST_F(SoftBodyTest, WithoutAPetViewTheInstallerBindsNothing) {
    auto bare = std::make_shared<engine::Container>();
    // Made without a view, both installers have to return quietly and leave the container
    // unchanged, rather than bind a controller with no body to act on.
    bare->Install(SquishingInstaller());
    bare->Install(SlimingInstaller());
    EXPECT_FALSE(bare->HasBinding<SquishingController>());
    EXPECT_FALSE(bare->HasBinding<SlimingController>());
}

TEST_F(SoftBodyTest, ASlimePointDentsTheBodyRoundItAndTheDentFillsWhenItIsRemoved) {
    Slimy();
    std::vector<SlimingEvent> events;
    // One recorder serves all three events, so the list also shows their order: start, move, move,
    // end.
    const auto record = [&](const SlimingEvent& e) { events.push_back(e); };
    sliming->OnSlimingStart().AddListener(Utils::Events::Listener<SlimingEvent>(this, record));
    sliming->OnSliming().AddListener(Utils::Events::Listener<SlimingEvent>(this, record));
    sliming->OnSlimingEnd().AddListener(Utils::Events::Listener<SlimingEvent>(this, record));
    const int nose = KeyVertex(KeyPointType::Nose);
    int id = -1;
    // Slime points are given in the mesh's own space, hence Rest() and not World(). The id comes
    // back through the second argument.
    ASSERT_TRUE(sliming->TryAppForcePoint(Rest(nose), id));
    EXPECT_EQ(id, 0);
    mesh->StartUpdateMesh();
    Frames(30);
    // Looks for a vertex on the front of the body (z above 5) and more than 3 from the nose. The
    // last match wins; -1 means the mesh has none, which the assertion below rules out.
    int far = -1;
    for (int v = 0; v < mesh->VerticesCount(); ++v)
        if ((Rest(v) - Rest(nose)).Magnitude() > 3 && Rest(v).z > 5) far = v;
    ASSERT_GE(far, 0);
    EXPECT_LT(Now(nose).z, Rest(nose).z - 0.05f) << "pressed in";
    // The limit is relative: if the nose sinks by 0.2, the far vertex may move by less than 0.1.
    EXPECT_LT((Now(far) - Rest(far)).Magnitude(), (Rest(nose).z - Now(nose).z) * 0.5f) << "beyond the radius less so";

    // Deltas here count from the place where the point was added, so the second move reports 1 and
    // not 0.5. SquishingController differs: its offsetDelta counts from the previous offset.
    sliming->UpdateForcePoint(id, Rest(nose) + Vector3(0.5f, 0, 0));
    sliming->UpdateForcePoint(id, Rest(nose) + Vector3(1, 0, 0));
    sliming->UpdateForcePoint(7, Rest(nose));  // not pressing: ignored
    sliming->RemoveForcePoint(id);
    sliming->RemoveForcePoint(id);
    // One start, two moves and one end; the move of the unknown id 7 and the second removal add
    // nothing.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].forcePointDelta, Vector3(0.5f, 0, 0));
    EXPECT_EQ(events[2].forcePointDelta, Vector3(1, 0, 0)) << "both moves measured from where it was added";
    EXPECT_EQ(events[3].forcePoint, Rest(nose)) << "removed where it was added";
    t.Seconds(2);
    EXPECT_LT(Farthest(), 0.02f);
}

TEST_F(SoftBodyTest, TheSixthSlimePointIsRefusedAndAFreedIdIsReusedLowestFirst) {
    Slimy();
    int fired = 0;
    const auto count = [&](const SlimingEvent&) { ++fired; };
    sliming->OnSlimingStart().AddListener(Utils::Events::Listener<SlimingEvent>(this, count));
    int id = -1;
    for (int i = 0; i < SlimableMeshUpdater::MAX_FORCE_POINTS_COUNT; ++i) {
        ASSERT_TRUE(sliming->TryAppForcePoint({0, 0, 7}, id));
        EXPECT_EQ(id, i);
    }
    // All five ids, 0 to 4, are taken. The refusal also overwrites id with -1, so the caller
    // cannot go on with the last good one, and it fires no start event.
    EXPECT_FALSE(sliming->TryAppForcePoint({0, 0, 7}, id));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(fired, 5);
    // Frees 3 before 1, so that the 1 drawn next can only come from taking the lowest free id and
    // not from taking the one freed first.
    sliming->RemoveForcePoint(3);
    sliming->RemoveForcePoint(1);
    ASSERT_TRUE(sliming->TryAppForcePoint({0, 0, 7}, id));
    EXPECT_EQ(id, 1);
}


// The same pet on an offscreen phone screen, framed as the home scene frames it.
class SoftBodyScreenshotTest : public SoftBodyTest {
protected:
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        // The last argument 0 keeps a driver that is already set in the environment. It has to be
        // set before the graphics come up below.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(t.app().Extension<engine::Graphics>().UseOffscreen(kWidth, kHeight, &error)) << error;
        SoftBodyTest::SetUp();
        // Comes after the base SetUp(), which creates the camera and gives it a size of 10.
        camera->SetOrthographicSize(19);
    }
    // The home scene's fingers.
    void HomeSquishy() {
        Squishy({.planeDistance = 5, .verticesGroupSize = 2, .propertiesImpact = false, .analytics = false, .restriction = false});
    }
    std::shared_ptr<engine::Texture2D> Shoot() {
        // Runs one more frame so that the picture shows what the test has just changed; simulated
        // time moves on by that frame too.
        Frames(1);
        return t.app().Extension<engine::Graphics>().Screenshot();
    }
    // Finds the pixel through the camera as it stands now, so sample a shot before moving the
    // camera.
    engine::Color At(const engine::Texture2D& shot, engine::Vector3 world) const {
        return Testing::ShotProbe::At(*camera, shot, world);
    }
    // The skin is clearly redder than it is green. The background has red 0.8 and green 0.9, so it
    // falls well short of the 0.15 margin.
    static bool IsBody(engine::Color c) { return c.r > c.g + 0.15f; }
    static float Differs(engine::Color a, engine::Color b) {
        // The largest difference in one colour channel, so a shift in hue counts even when the
        // brightness stays equal; alpha is left out.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    float Grey(const engine::Texture2D& shot, engine::Vector3 world, float r) const {
        return Testing::ShotProbe::Grey(*camera, shot, world, r);
    }
    float Darkest(const engine::Texture2D& shot, Vector3 world, float r) const {
        // Samples a square of side 2r in steps of 0.1, starting from white. The steps run along
        // world x and y, which fits a camera looking along z.
        float darkest = 1;
        for (float dy = -r; dy <= r; dy += 0.1f)
            for (float dx = -r; dx <= r; dx += 0.1f) darkest = std::min(darkest, At(shot, world + Vector3(dx, dy, 0)).Grayscale());
        return darkest;
    }
    Vector3 Part(const char* name) const {
        // Gives the part's present world position, so unlike World() it follows the deformed skin.
        // The name must exist under the head, as the result of Find() is used unchecked.
        return pet->GetTransform()->Find(std::string("Rig/Root/Spine/Head/") + name)->GetPosition();
    }
};

TEST_F(SoftBodyScreenshotTest, APulledCheekStretchesPastTheOutlineTakesItsEyeAlongAndIsBackThreeSecondsAfterRelease) {
    HomeSquishy();
    Frames(30);
    const auto rest = Shoot();
    const float y = World(KeyVertex(KeyPointType::CheekLeft)).y;
    // The outline beside the cheek at rest, and a little beyond it.
    const auto outline = [&](float from, float step) {
        while (IsBody(At(*rest, {from, y, 0})) && std::abs(from) < 12) from += step;
        // The first x that no longer shows the body, or a point about 12 from the middle if the
        // walk never leaves it.
        return from;
    };
    const float edge = outline(World(KeyVertex(KeyPointType::CheekLeft)).x, -0.1f);
    const float farEdge = outline(World(KeyVertex(KeyPointType::CheekRight)).x, 0.1f);
    // For a left edge at -7, beyond lies at -7.4, on the background until the cheek is pulled over
    // it. farSide is 1.2 inside the right edge and farBeyond 0.4 outside it, so a body that slid
    // as a whole would show there.
    const Vector3 beyond{edge - 0.4f, y, 0}, farSide{farEdge - 1.2f, y, 0}, farBeyond{farEdge + 0.4f, y, 0};
    // A body sample of the far half and round the face, for the settled shot.
    const std::vector<Vector3> samples{{0, 3, 6}, {-2, -3, 6}, {2, -3, 6}, {5, 1, 6}, {-5, 1, 6}, {0, 5.5f, 6}, farSide};

    const Vector3 pull{-4, 0, 0};
    PullCheek(pull);
    Frames(30);
    const auto pulled = Shoot();
    EXPECT_TRUE(IsBody(At(*pulled, beyond))) << "the pulled cheek reaches past the outline";
    EXPECT_LT(Differs(At(*pulled, farSide), At(*rest, farSide)), 0.05f) << "the far side is unchanged";
    EXPECT_FALSE(IsBody(At(*pulled, farBeyond)));
    EXPECT_LT(Darkest(*pulled, Part("EyeL"), 0.8f), 0.3f) << "the eye rides the cheek and stays in sight";
    EXPECT_LT(Part("EyeL").x, World(KeyVertex(KeyPointType::CheekLeft)).x + 2) << "moved towards the pull";

    Lift(pull);
    // Shoot() adds a frame to these three seconds, which is why the mesh is asked only after the
    // shot whether it has stopped.
    t.Seconds(3);
    const auto settled = Shoot();
    EXPECT_FALSE(mesh->IsUpdating());
    EXPECT_FALSE(IsBody(At(*settled, beyond)));
    for (const Vector3& s : samples) EXPECT_LT(Differs(At(*settled, s), At(*rest, s)), 0.04f) << s.x << "," << s.y;
}

TEST_F(SoftBodyScreenshotTest, TheSeamStaysClosedAndUncreasedWhenTheTopIsPulledUp) {
    HomeSquishy();
    // Finds the highest vertex at rest; among equals the lowest index stays, since only a strictly
    // higher one replaces it.
    int top = 0;
    for (int v = 0; v < mesh->VerticesCount(); ++v)
        if (Rest(v).y > Rest(top).y) top = v;
    // A precondition of the test: with no joined duplicates at the top, nothing could tear and the
    // checks below would pass without proving anything.
    ASSERT_FALSE(mesh->BakedConnections()->joinedVertices[static_cast<std::size_t>(top)].vertices.empty())
        << "the top is where the seam closes";
    mesh->StartUpdateMesh();
    // The top vertex alone: its duplicates come along only because they are joined to it.
    controller->PinGroup({top}, {0, 2.5f, 0});
    Frames(30);
    // Where the pinned vertex should be. The samples run from 1 below the old top to 0.3 below
    // this tip, about 32 of them, and stop short of the point, where the body is too thin to
    // probe.
    const Vector3 tip = World(top) + Vector3(0, 2.5f, 0);
    const auto front = Shoot();
    // A crack would show the background through the body along the pulled seam.
    for (float y = Rest(top).y - 1; y < tip.y - 0.3f; y += 0.1f)
        EXPECT_TRUE(IsBody(At(*front, {0, y, 0}))) << "front, at " << y;

    // From behind, lit from behind, the seam runs down the middle: no jump in shading across it.
    camera->GetTransform()->SetPosition({0, 3, -40});
    camera->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
    // The light turns with the camera by flipping its z; otherwise the back would lie in shade and
    // a crease could hide there.
    light->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0.35f, -0.6f, 0.72f}));
    const auto back = Shoot();
    for (float y : {Rest(top).y - 1.0f, 4.0f, 2.0f, 0.0f, -2.0f}) {
        // Both differences span 0.6 units, one across the seam and one beside it on plain skin.
        // The second shows how much the shading changes there anyway; the 0.03 allows for places
        // where it hardly changes at all.
        const float across = std::abs(Grey(*back, {0.3f, y, 0}, 0.15f) - Grey(*back, {-0.3f, y, 0}, 0.15f));
        const float beside = std::abs(Grey(*back, {-0.3f, y, 0}, 0.15f) - Grey(*back, {-0.9f, y, 0}, 0.15f));
        EXPECT_TRUE(IsBody(At(*back, {0, y, 0}))) << "back, at " << y;
        EXPECT_LT(across, beside + 0.03f) << "back, at " << y;
    }
}

TEST_F(SoftBodyScreenshotTest, ASlimeDentShadesItsSpotAndNothingFarFromIt) {
    // Seen from the front the installer's own soft slime mostly moves the skin straight back; a scene's
    // firmer slime leaves a dent whose sloped rim catches the light differently.
    SlimingSettings firm;
    firm.force = 4;
    firm.forceRadius = 3;
    Slimy(firm);
    Frames(30);
    // The crown, where the light rolls off the body.
    int crown = 0;
    // Takes the vertex nearest to the chosen place, so the test does not depend on vertex
    // numbering; squared distances are enough to compare.
    for (int v = 0; v < mesh->VerticesCount(); ++v)
        if ((Rest(v) - Vector3(0, 5.2f, 3.8f)).SqrMagnitude() < (Rest(crown) - Vector3(0, 5.2f, 3.8f)).SqrMagnitude())
            crown = v;
    const Vector3 spot = World(crown);
    const auto rest = Shoot();
    int id = -1;
    ASSERT_TRUE(sliming->TryAppForcePoint(Rest(crown), id));
    mesh->StartUpdateMesh();
    Frames(60);
    const auto dented = Shoot();
    // Round the spot, above the brows (which ride the skin).
    float change = 0;
    // The grid below has 6 rows and 9 columns, 54 samples. Absolute differences are averaged, so
    // that a lighter and a darker side of the rim do not cancel out.
    int n = 0;
    for (float dy = -1; dy <= 1.5f; dy += 0.5f)
        for (float dx = -2; dx <= 2; dx += 0.5f) {
            const Vector3 at = spot + Vector3(dx, dy, 0);
            change += std::abs(Grey(*dented, at, 0.2f) - Grey(*rest, at, 0.2f));
            ++n;
        }
    EXPECT_GT(change / static_cast<float>(n), 0.03f) << "the dent shows";
    for (const Vector3 far : {Vector3{5.5f, -2, 0}, Vector3{-5.5f, -2, 0}})
        EXPECT_LT(std::abs(Grey(*dented, far, 0.6f) - Grey(*rest, far, 0.6f)), 0.015f) << far.x;
    // The shading checks would also pass if the spot showed the background, so the skin is checked
    // on its own.
    EXPECT_TRUE(IsBody(At(*dented, spot))) << "a dent, not a hole";
}

}  // namespace
}  // namespace Game::Care
