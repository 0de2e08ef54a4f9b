/*
 * Checks the fly and dirt props and the visualizers that place them. The plain tests call the
 * count formulas, mesh makers and art loader directly, with no scene. The fixture tests build a
 * pet with ten key points in a sub-container, drive it through the washing and cleaning levels,
 * and step the app in fixed frames. They read the outcome from the flies' list and the spot
 * picker's dictionary. Both pointers are filled in by the fixture's Start, so a test must call it
 * before using either.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/usertarget/UserTargetInstaller.h"
#include "pet/visualizers/DirtSpotPickerInstaller.h"
#include "pet/visualizers/DirtVisualizer.h"
#include "pet/visualizers/DirtVisualizerInstaller.h"
#include "pet/visualizers/FliesVisualizerInstaller.h"
#include "pet/visualizers/NeedPropsArt.h"

namespace Game::Quorbeline::Visualizers {
namespace {

using Game::Properties::AbstractProperty;
using Game::Properties::Testing::PropertiesTestRun;
using View::KeyPointType;

// The art is loaded on the first call and shared from then on. If loading throws, the static stays
// unset and the next caller tries again, so bad data fails each test that needs the art.
const NeedPropsArt& Art() {
    static const auto art = NeedPropsArt::Load(PET_ASSETS_DIR);
    return *art;
}

// UpdateLevelValue takes a change, not a target, so the distance from the current level is passed:
// going from 1.0 to 0.25 hands over -0.75.
void SetLevel(AbstractProperty& property, float level) { property.UpdateLevelValue(level - property.Level().Value()); }

TEST(NeedPropsTest, FliesByWashingAndPiecesByCleaning) {
    struct FlyCase {
        float washing;
        int flies;
    };
    // Neighbouring cases sit on both sides of a step: three flies become two between 0.0015 and
    // 0.002, two become one between 0.168 and 0.17, and the last one goes between 0.334 and 0.34.
    for (const FlyCase& c : std::vector<FlyCase>{
             {0.0f, 3}, {0.0015f, 3}, {0.002f, 2}, {0.1f, 2}, {0.168f, 2}, {0.17f, 1}, {0.25f, 1}, {0.334f, 1},
             {0.34f, 0}, {0.6f, 0}, {1.0f, 0}}) {
        SCOPED_TRACE(c.washing);
        EXPECT_EQ(FliesVisualizer::ShownFliesCount(c.washing, 3), c.flies);
    }
    struct PieceCase {
        float cleaning;
        int spots, pieces;
    };
    // With 5 spots a piece is due for about each 0.2 of cleaning lost: 0.81 is just short of the
    // first, 0.79 is past it and 0.59 is past the second. A single spot at 0.5 has lost only half
    // a piece, so none shows.
    for (const PieceCase& c : std::vector<PieceCase>{
             {1.0f, 5, 0}, {0.81f, 5, 0}, {0.79f, 5, 1}, {0.59f, 5, 2}, {0.0f, 5, 5}, {0.0f, 1, 1}, {0.5f, 1, 0},
             {0.0f, 6, 6}, {0.5f, 6, 3}}) {
        SCOPED_TRACE(c.cleaning);
        EXPECT_EQ(DirtVisualizer::WantedPieces(c.cleaning, c.spots), c.pieces);
    }
}

TEST(NeedPropsTest, EveryKindHasItsPropAndTheFlyOpensItsWings) {
    ASSERT_EQ(Art().Dirt().size(), static_cast<size_t>(kDirtTypesCount));
    std::set<DirtType> kinds;
    for (const auto& t : Art().Dirt()) {
        kinds.insert(t.type);
        const auto mesh = NeedPropsArt::DirtMesh(t.type);
        EXPECT_GT(mesh->TriangleCount(), 20) << t.prefab.name;
        EXPECT_EQ(mesh->SubMeshCount(), NeedPropsArt::DirtMaterialsCount(t.type));
        // Small enough to sit on the face, and in front of the spot it sits on.
        const auto b = mesh->GetBounds();
        EXPECT_LT(b.Size().x, 2.2f) << t.prefab.name;
        EXPECT_GT(b.center.z, 0.0f) << t.prefab.name;
    }
    // The list was found to have this length too, so a set of the same size means no kind appears
    // twice and none is absent.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kDirtTypesCount));
    const auto fly = NeedPropsArt::FlyMesh();
    ASSERT_EQ(fly->BlendShapeCount(), 1);
    EXPECT_EQ(fly->GetBlendShapeName(0), NeedPropsArt::kWingsBlendShape);
    // The same data gives the same props.
    EXPECT_EQ(NeedPropsArt::FlyMesh()->GetVertices(), fly->GetVertices());
    EXPECT_EQ(NeedPropsArt::DirtMesh(DirtType::Paper)->GetVertices(), NeedPropsArt::DirtMesh(DirtType::Paper)->GetVertices());
}

TEST(NeedPropsTest, ArtDataThatLacksAMaterialIsRefusedByName) {
    // The three fly colours are complete, so the refusal has to come from the empty dirt part, and
    // its message has to name a kind.
    auto data = nlohmann::json::parse(R"({"fly": ["#000000", "#FF0000", "#FFFFFF"], "dirt": {}})");
    try {
        NeedPropsArt::FromJson(data);
        // FAIL records the failure and returns from the test; by default it does not throw, so it
        // does not end up in the catch below.
        FAIL() << "accepted art without dirt";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Candy"), std::string::npos) << e.what();
    }
    data = nlohmann::json::parse(R"({"fly": ["#000000", "red", "#FFFFFF"], "dirt": {}})");
    EXPECT_THROW(NeedPropsArt::FromJson(data), std::runtime_error);
}

// The pet with its face's key points, flies and dirt pieces installed as the home scene does.
class NeedPropsSceneTest : public ::testing::Test {
protected:
    NeedPropsSceneTest() {
        // A fixed seed makes whatever draws from the shared generator repeat from run to run.
        engine::Random::Shared().Seed(5);
        run.testApp.app().Extension<engine::TaskScheduler>();
        run.service->Bootstrap();
        // With the modifiers gone the levels do not drift as frames pass, so the counts belong to
        // exactly the level a test has set.
        for (const auto& modifier : run.service->GetPropertyModifiers({})) run.service->RemovePropertyModifier(modifier);
        auto* go = engine::GameObject::Create("Quorbeline");
        go->AddComponent<engine::Animator>()->SetController(
            engine::AnimatorController::Parse(Testing::kParametersOnlyGraph));
        auto* view = go->AddComponent<View::QuorbelineView>();
        std::vector<View::KeyPointDefinition> points;
        // Index i is cast to the key point type and also used as the x position, so the ten points
        // lie one unit apart and no two share a place.
        for (int i = 0; i < 10; ++i) {
            auto* p = engine::GameObject::Create("KeyPoint", go->GetTransform());
            p->GetTransform()->SetLocalPosition({static_cast<float>(i), 0, 7});
            points.push_back({static_cast<KeyPointType>(i), p->AddComponent<Game::Care::UpdateableMeshKeyPoint>()});
        }
        view->SetKeyPointDefinitions(std::move(points));
        auto* target = engine::GameObject::Create("UserTarget");
        target->GetTransform()->SetPosition({0, 0, 30});
        // Only the pet, its target and the spot picker are installed here. The visualizers follow
        // in Start, which lets a test leave the flies out or never start the scene.
        scene = run.container->CreateSubContainer();
        scene->Install(QuorbelineInstaller(view, nullptr));
        scene->Install(Game::UserTarget::UserTargetInstaller(target->GetTransform(), 5.0f));
        scene->Install<DirtSpotPickerInstaller>();
    }
    ~NeedPropsSceneTest() override {
        // The tick holds a bare pointer to the container, so it has to go before the container is
        // disposed. A test that never called Start has no tick to remove.
        if (started) run.testApp.app().RemoveTick(tick);
        scene->Dispose();
    }

    void Start(float washing, float cleaning, bool withFlies = true) {
        if (withFlies) scene->Install(FliesVisualizerInstaller(Art().Fly()));
        scene->Install(DirtVisualizerInstaller(Art().Dirt()));
        // Both levels are set before the container starts, so the visualizers meet them as the
        // state they begin with and not as a later change.
        Set<Game::Properties::WashingProperty>(washing);
        Set<Game::Properties::CleaningProperty>(cleaning);
        scene->Start();
        tick = run.testApp.app().AddTick(engine::Phase::Update, engine::TickOrder::Tickables,
                                         [c = scene.get()] { c->Tick(); });
        started = true;
        // The flies are not bound when withFlies is false, hence the Try form. Such a test must
        // not touch flies or the two helpers that read it.
        flies = scene->TryResolve<FliesVisualizer>();
        picker = scene->Resolve<DirtSpotPicker>();
        Frame();
    }
    template <class T>
    void Set(float level) {
        SetLevel(*run.Get<T>(), level);
    }
    void Frame() { run.testApp.Frame(1.0f / 60.0f); }
    void Seconds(float s) {
        // Adding a half rounds to the nearest frame, so a product that lands just under a whole
        // number loses no frame: 1.5 s gives 90.5, cut to 90 frames.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) Frame();
    }
    // Counts by game object, so a fly that has been told to leave is still included until it is
    // switched off. ShowingFlies drops at once in that case, and the tests use the gap between the
    // two.
    std::vector<Fly*> ActiveFlies() const {
        std::vector<Fly*> out;
        for (const auto& f : flies->Flies())
            if (f && f->GetGameObject()->ActiveInHierarchy()) out.push_back(f.Get());
        return out;
    }
    int ShowingFlies() const {
        return static_cast<int>(std::count_if(flies->Flies().begin(), flies->Flies().end(),
                                              [](const engine::Ref<Fly>& f) { return f && f->IsShowing(); }));
    }

    // Declared before the scene and therefore destroyed after it, so the parent container outlives
    // the sub-container made from it. The remote value sets five dirt spots.
    PropertiesTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                          PropertiesTestRun::kFirstStart, {{"hygieneMaxDirtSpots", 5}}};
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<FliesVisualizer> flies;
    std::shared_ptr<DirtSpotPicker> picker;
    engine::App::TickId tick{};
    bool started = false;
};

TEST_F(NeedPropsSceneTest, AFilthyPetHasThreeFliesThatLeaveAsItIsWashed) {
    Start(0.0f, 1.0f);
    ASSERT_EQ(flies->Flies().size(), 3u);
    EXPECT_EQ(ShowingFlies(), 3);
    Seconds(1.5f);
    ASSERT_EQ(ActiveFlies().size(), 3u);
    // They buzz in front of the pet, and its eyes follow one of them.
    for (Fly* fly : ActiveFlies()) {
        EXPECT_NEAR(fly->OriginPoint().x, 0.0f, 1e-3f);
        EXPECT_LT(engine::Vector3::Distance(fly->GetTransform()->GetPosition(), fly->OriginPoint()), 15.0f);
    }
    ASSERT_NE(flies->LookedAtFly(), nullptr);

    // By the table of the first test 0.25 leaves one fly. No frame runs before the check, so the
    // change must be handled inside the call.
    Set<Game::Properties::WashingProperty>(0.25f);
    EXPECT_EQ(ShowingFlies(), 1);
    Seconds(4.0f);
    EXPECT_EQ(ActiveFlies().size(), 3u) << "hidden flies fly off before they are switched off";
    // Still on after 4 s and off by 5.5 s: the two leaving flies must be switched off somewhere in
    // between.
    Seconds(1.5f);
    EXPECT_EQ(ActiveFlies().size(), 1u);
    Set<Game::Properties::WashingProperty>(0.6f);
    Frame();
    // The gaze lets go within one frame, while the last fly is still on its way out.
    EXPECT_EQ(flies->LookedAtFly(), nullptr);
    Seconds(6.0f);
    EXPECT_TRUE(ActiveFlies().empty());
}

TEST_F(NeedPropsSceneTest, AFlyShownAgainWhileLeavingStaysOn) {
    Start(0.0f, 1.0f);
    Seconds(1.0f);
    Set<Game::Properties::WashingProperty>(0.6f);
    Seconds(2.0f);
    // The flies are called back 2 s after being sent away, before their switch-off is due. The 5 s
    // that follow run past that moment, so a switch-off left pending would show up as a missing
    // fly.
    Set<Game::Properties::WashingProperty>(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(ActiveFlies().size(), 3u);
    EXPECT_EQ(ShowingFlies(), 3);
}

TEST_F(NeedPropsSceneTest, ACleanPetsFliesStayOff) {
    Start(1.0f, 1.0f);
    Seconds(2.0f);
    EXPECT_TRUE(ActiveFlies().empty());
    EXPECT_EQ(flies->LookedAtFly(), nullptr);
}

TEST_F(NeedPropsSceneTest, PiecesArriveOnFreeSpotsOfKindsNotYetShown) {
    Start(1.0f, 1.0f, false);
    EXPECT_TRUE(picker->DirtDictionary().empty());
    // At 0.59 the loss is 0.41, and 0.41 * 5 = 2.05 asks for two pieces. They are placed inside
    // the call, as no frame runs before the check.
    Set<Game::Properties::CleaningProperty>(0.59f);
    EXPECT_EQ(picker->DirtDictionary().size(), 2u);
    Set<Game::Properties::CleaningProperty>(0.0f);
    ASSERT_EQ(picker->DirtDictionary().size(), 5u);
    std::set<KeyPointType> spots;
    std::set<DirtType> kinds;
    const auto& allowed = DirtSpotPicker::AllowedKeyPointsTypes();
    for (const auto& [dirt, spot] : picker->DirtDictionary()) {
        spots.insert(spot.keyPoint);
        kinds.insert(dirt->DirtType());
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), spot.keyPoint), allowed.end());
        EXPECT_TRUE(dirt->IsAttached());
        EXPECT_TRUE(dirt->IsInteractable());
        ASSERT_NE(dirt->Body(), nullptr);
        EXPECT_TRUE(dirt->Body()->IsKinematic());
        // On its key point, grown in from nothing.
        EXPECT_NEAR(dirt->GetTransform()->GetLocalPosition().Magnitude(), 0.0f, 1e-4f);
        // Growth has only just begun, so the scale may be anything up to 0.3; after 1.5 s it has
        // to have settled near 1.35.
        EXPECT_NEAR(dirt->MeshTransform()->GetLocalScale().x, 0.0f, 0.3f);
    }
    // Five different spots and five different kinds for five pieces means that neither was used
    // twice.
    EXPECT_EQ(spots.size(), 5u);
    EXPECT_EQ(kinds.size(), 5u);
    Seconds(1.5f);
    for (const auto& [dirt, spot] : picker->DirtDictionary()) EXPECT_NEAR(dirt->MeshTransform()->GetLocalScale().y, 1.35f, 0.05f);
    // Washing the face clean again takes no piece off: the cleaning mechanic does.
    Set<Game::Properties::CleaningProperty>(1.0f);
    EXPECT_EQ(picker->DirtDictionary().size(), 5u);
}

TEST_F(NeedPropsSceneTest, APieceTakenOffIsReplacedByTheKindThatIsMissing) {
    Start(1.0f, 0.0f, false);
    ASSERT_EQ(picker->DirtDictionary().size(), 5u);
    Dirt* off = picker->DirtDictionary().begin()->first;
    // The picker forgets the piece first, which frees its spot; only then is it detached and
    // disabled. The dictionary is keyed by the bare pointer, so an entry must not outlive its
    // piece.
    picker->Remove(off);
    off->Detach();
    off->Disable();
    EXPECT_FALSE(off->IsInteractable());
    EXPECT_FALSE(off->IsAttached());
    // The Ref turns false once the object is destroyed, which makes the check after the wait valid
    // where the bare pointer would dangle.
    engine::Ref<Dirt> gone(off);
    Seconds(3.5f);
    EXPECT_FALSE(gone);
    // Five kinds stay on the pet; the new piece is one of the seven not there.
    std::set<DirtType> before;
    for (const auto& [dirt, spot] : picker->DirtDictionary()) before.insert(dirt->DirtType());
    // Cleaning already stands at 0, so this passes a change of 0.001 instead of none, and the
    // fifth piece is expected back at once.
    Set<Game::Properties::CleaningProperty>(0.001f);
    ASSERT_EQ(picker->DirtDictionary().size(), 5u);
    std::set<DirtType> after;
    for (const auto& [dirt, spot] : picker->DirtDictionary()) after.insert(dirt->DirtType());
    EXPECT_EQ(after.size(), 5u);
}

TEST_F(NeedPropsSceneTest, SpotCountComesFromTheRemoteValueWithinOneToSix) {
    struct Case {
        int remote, spots;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {5, 5}, {10, 6}}) {
        SCOPED_TRACE(c.remote);
        run.remoteConfig->values["hygieneMaxDirtSpots"] = c.remote;
        // A child container for each case gets a visualizer and picker of its own, so the count
        // comes from the remote value set just above and not from an earlier case.
        auto child = scene->CreateSubContainer();
        child->Install(DirtVisualizerInstaller(Art().Dirt()));
        child->Bind<DirtSpotPicker>().AsSingle();
        child->Start();
        EXPECT_EQ(child->Resolve<DirtVisualizer>()->DirtSpotsCount(), c.spots);
        child->Dispose();
    }
}

TEST_F(NeedPropsSceneTest, WithEverySpotTakenNoPieceIsAddedAndTheLogSaysWhy) {
    Start(1.0f, 1.0f, false);
    // The capture has to exist before the picker is asked, or the message would be missed.
    engine::Log::Capture log;
    // Six pieces from elsewhere on every allowed spot.
    auto spawner = scene->Resolve<DirtSpawner>();
    // Cleaning is at 1, so the visualizer has placed nothing itself and all the allowed spots are
    // still free to be filled here.
    for (const KeyPointType type : DirtSpotPicker::AllowedKeyPointsTypes()) picker->Add(spawner->CreateDirtInstance(), type);
    EXPECT_FALSE(picker->SelectRandomSpotName().has_value());
    EXPECT_TRUE(log.Contains("Cannot choose free transform!")) << log.All();
}

}  // namespace
}  // namespace Game::Quorbeline::Visualizers
