// Lathering the foam on the pet's face and the bubbles' own animations, on a stepped app.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "care/washing/BubbleView.h"
#include "care/washing/FoamView.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/SoapingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestApp.h"
#include "pet/washing/SoapConfig.h"

namespace Game::Care::Washing {
namespace {

using engine::Vector3;
using Game::Services::Washing::SoapConfig;

// Fills in just the two values AddBubble reads from a config, the type and the colour; the other
// fields keep their defaults.
SoapConfig Soap(SoapType type, engine::Color color) {
    SoapConfig::Fields fields;
    fields.type = type;
    fields.bubblesColor = color;
    return SoapConfig(fields, {});
}

const SoapConfig kBlue = Soap(SoapType::Blue, {0.2f, 0.4f, 1, 1});
const SoapConfig kOrange = Soap(SoapType::Orange, {1, 0.6f, 0.1f, 1});

// A foam of bubbles at the given points (the foam at the origin, so local is world), with one particle
// system per soap kind, and the manager over it.
struct FoamRig {
    // The order matters: the bubbles are set before the manager's Initialize, which picks the
    // sensors from them, and the foam is bound before the manager is resolved, since Inject looks
    // for it then. No pet is bound, so Initialize leaves the foam at the origin.
    explicit FoamRig(const std::vector<Vector3>& points) {
        auto* object = engine::GameObject::Create("Foam");
        foam = object->AddComponent<FoamView>();
        std::vector<engine::Ref<BubbleView>> bubbles;
        for (const Vector3& p : points) {
            auto* child = engine::GameObject::Create("Bubble");
            child->GetTransform()->SetParent(object->GetTransform(), false);
            child->GetTransform()->SetLocalPosition(p);
            bubbles.emplace_back(child->AddComponent<BubbleView>());
        }
        foam->SetBubbleViews(bubbles);
        std::vector<SoapTypeToParticleSystem> systems;
        // Pushed in the order of the enum, so a system's index equals its soap's value; the
        // drawing test looks systems up that way.
        for (int type = 0; type <= static_cast<int>(SoapType::Potion); ++type) {
            auto* child = engine::GameObject::Create("Bubbles");
            child->GetTransform()->SetParent(object->GetTransform(), false);
            auto* system = child->AddComponent<engine::ParticleSystem>();
            system->Main().playOnAwake = false;
            system->Emission().enabled = false;
            systems.push_back({static_cast<SoapType>(type), engine::Ref<engine::ParticleSystem>(system)});
        }
        foam->SetParticleSystems(systems);
        // A weak binding: the container does not keep the foam alive, its game object does.
        container->Bind<FoamView>().FromWeak(engine::Ref<FoamView>(foam).Weak());
        container->Bind<SoapingManager>().AsSingle();
        manager = container->Resolve<SoapingManager>();
        manager->Initialize();
        container->Bind<ShoweringInputProcessor>().AsSingle();
        rinse = container->Resolve<ShoweringInputProcessor>();
        rinse->Initialize();
        // The listeners capture this rig, so a copied or moved rig would leave them counting in
        // the old one; build it where it is used.
        rinse->OnShowering().AddListener({this, [this](float p) { progress.push_back(p); }});
        rinse->OnShoweringFinished().AddListener({this, [this] { ++rinsed; }});
        manager->OnSoaping().AddListener({this, [this] { ++soapings; }});
        manager->OnSoapingFinished().AddListener({this, [this] { ++finishes; }});
    }
    // The index is not checked, so it must be below the number of points the rig was built from.
    BubbleView* Bubble(int i) const { return foam->BubbleViews()[static_cast<std::size_t>(i)].Get(); }
    // Where bubble i sits after its depth jitter; only x and y count for lathering.
    Vector3 At(int i) const { return Bubble(i)->GetTransform()->GetPosition(); }
    void Seconds(double s) { app.Seconds(s); }

    // Declared first, so the app is running before the constructor body creates game objects, and
    // is destroyed after the container and the managers.
    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    FoamView* foam = nullptr;
    std::shared_ptr<SoapingManager> manager;
    std::shared_ptr<ShoweringInputProcessor> rinse;
    std::vector<float> progress;
    int rinsed = 0;
    int soapings = 0;
    int finishes = 0;
};

// Ten sensor bubbles round the face, more than a brush apart, and one off the face.
std::vector<Vector3> TenSensorsAndOneOutside() {
    std::vector<Vector3> points;
    // The angle step is a tenth of a full turn. At radius 2.5 neighbours are 2 * 2.5 * sin(18
    // degrees), about 1.55, apart, so a sample on one bubble with a reach of 0.8 lathers no other.
    // The radius is under 4, which makes all ten sensors.
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.6283185f * static_cast<float>(i);
        points.push_back({2.5f * std::cos(angle), 2.5f * std::sin(angle), 0});
    }
    // Index 10: five from the origin is beyond the sensor radius of 4, and 2.5 from its closest
    // neighbour is beyond the brush.
    points.push_back({5, 0, 0});
    return points;
}

TEST(SoapingTest, ASampleLathersOnlyBubblesStrictlyWithinTheBrushInXAndY) {
    // The bubble sits at x = 0 and y = 0, so an offset of 0.8 stays exactly 0.8 and tests the
    // strict comparison. The diagonal case is within reach on each axis but sqrt(0.36 + 0.36),
    // about 0.85, away in all.
    struct Case {
        const char* what;
        Vector3 offset;
        bool lathers;
    } cases[] = {
        {"on it", {0, 0, 0}, true},
        {"just inside the brush", {0.79f, 0, 0}, true},
        {"exactly a brush away", {0.8f, 0, 0}, false},
        {"diagonally outside", {0.6f, 0.6f, 0}, false},
        {"far in front: depth does not count", {0.1f, -0.1f, 9}, true},
    };
    // A new rig for each case, so the bubble starts unlathered and the sample count starts at
    // zero.
    for (const auto& c : cases) {
        FoamRig fresh({{0, 0, 0}});
        fresh.manager->AddBubble(fresh.At(0) + c.offset, kBlue);
        EXPECT_EQ(fresh.Bubble(0)->IsActive(), c.lathers) << c.what;
        EXPECT_EQ(fresh.soapings, 1) << c.what << ": every sample is heard";
    }
}

TEST(SoapingTest, SoapingFinishesOnceAboveTheThresholdOfSensorBubblesAndAgainAfterAReset) {
    FoamRig rig(TenSensorsAndOneOutside());
    ASSERT_EQ(rig.manager->SensorBubbles().size(), 10u) << "the bubble off the face is no sensor";
    // Lathers a bubble that is no sensor, so the share stays at 0 of 10 and the counts below start
    // clean.
    rig.manager->AddBubble(rig.At(10), kBlue);
    EXPECT_TRUE(rig.Bubble(10)->IsActive()) << "a bubble off the face still lathers";
    // 8 / 10 equals the threshold, and the share has to be greater than it.
    for (int i = 0; i < 8; ++i) rig.manager->AddBubble(rig.At(i), kBlue);
    EXPECT_EQ(rig.finishes, 0) << "eight of ten is not above 80 %";
    rig.manager->AddBubble(rig.At(8), kBlue);
    EXPECT_EQ(rig.finishes, 1) << "the ninth finishes";
    // All ten sensors are lathered after this loop, yet AddBubble returns early because soaping is
    // already finished.
    for (int i = 0; i < 11; ++i) rig.manager->AddBubble(rig.At(i), kOrange);
    EXPECT_EQ(rig.finishes, 1) << "once per cycle however much more soap goes on";
    // One sample off the face, eight and then one on the sensors, and eleven in the last loop: 21
    // in all.
    EXPECT_EQ(rig.soapings, 1 + 9 + 11);

    rig.manager->ResetSoaping();
    EXPECT_FALSE(rig.manager->IsSoapingFinished());
    // The reset clears only the flag. The bubbles are still lathered, so this one sample finds 10
    // of 10 and finishes at once.
    rig.manager->AddBubble(rig.At(0), kBlue);
    EXPECT_EQ(rig.finishes, 2) << "a new cycle finishes anew";
}

TEST(SoapingTest, WithoutSensorBubblesOrFoamSoapingIsHeardButNeverFinishes) {
    // Both bubbles are 6 from the origin, beyond the sensor radius of 4, so the sensor list is
    // empty and AddBubble returns before working out a share.
    FoamRig offFace({{6, 0, 0}, {-6, 0, 0}});
    offFace.manager->AddBubble(offFace.At(0), kBlue);
    offFace.manager->AddBubble(offFace.At(1), kBlue);
    EXPECT_EQ(offFace.finishes, 0);

    // Neither injected nor initialised, so it has no foam: AddBubble raises the event and returns
    // before it looks at a bubble.
    SoapingManager bare;
    int heard = 0;
    bare.OnSoaping().AddListener({&heard, [&] { ++heard; }});
    bare.AddBubble({}, kBlue);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(bare.IsSoapingFinished());
}

TEST(SoapingTest, ResoapingALatheredBubbleRecoloursItWithoutReplayingTheGrowth) {
    FoamRig rig({{0, 0, 0}});
    BubbleView* bubble = rig.Bubble(0);
    const Vector3 full = bubble->InitialScale();
    EXPECT_GE(full.x, 1.2f);
    EXPECT_LE(full.x, 1.8f);
    EXPECT_EQ(bubble->GetTransform()->GetLocalScale(), Vector3::Zero()) << "invisible until lathered";
    rig.manager->AddBubble(rig.At(0), kBlue);
    rig.Seconds(0.2);
    // The second sample lands 0.2 s into the growth. The size is checked 0.42 s after the first
    // sample but only 0.22 s after this one, so a restarted growth would show as a size still too
    // small.
    rig.manager->AddBubble(rig.At(0), kOrange);
    EXPECT_EQ(bubble->Type(), SoapType::Orange);
    EXPECT_EQ(bubble->BubbleColor(), kOrange.BubblesColor());
    rig.Seconds(0.22);
    EXPECT_NEAR(bubble->GetTransform()->GetLocalScale().x, full.x, 1e-3f) << "the first growth ran to its end";
}

TEST(SoapingTest, EachBubbleAnimationStopsThePreviousOneAndAKilledWashAwayPutsItBack) {
    FoamRig rig({{0, 0, 0}});
    BubbleView* bubble = rig.Bubble(0);
    auto* t = bubble->GetTransform();
    // Taken from the bubble itself and not from the rig's point, since its depth jitter is part of
    // the position compared below.
    const Vector3 home = t->GetPosition();
    bubble->Show();
    rig.Seconds(0.5);

    bubble->WashAway();
    // The bubble counts as unlathered as soon as the wash starts, before any time passes; the
    // rinse tests rely on this when they wash bubbles without stepping the app.
    EXPECT_FALSE(bubble->IsActive());
    rig.Seconds(0.2);
    EXPECT_LT(t->GetPosition().y, home.y - 0.05f) << "sliding down";
    bubble->Show();
    // Checked before the app steps again: Show itself must undo the slide, not the growth that
    // follows.
    EXPECT_EQ(t->GetPosition(), home) << "lathered again mid-rinse, it grows back in place";
    rig.Seconds(0.5);
    EXPECT_NEAR(t->GetLocalScale().x, bubble->InitialScale().x, 1e-3f);

    bubble->WashAway();
    rig.Seconds(0.5);
    EXPECT_EQ(t->GetPosition(), home) << "a finished rinse puts it back for the next lather";
    EXPECT_EQ(t->GetLocalScale(), Vector3::Zero());

    int popped = 0;
    bubble->Show();
    // Stops the growth partway, so that the pop has a running animation to interrupt.
    rig.Seconds(0.1);
    bubble->Pop([&] { ++popped; });
    EXPECT_FALSE(bubble->IsActive());
    // The callback belongs to the end of the pop: not yet called after 0.1 s, called once by 0.25
    // s.
    rig.Seconds(0.1);
    EXPECT_EQ(popped, 0);
    rig.Seconds(0.15);
    EXPECT_EQ(popped, 1);
    EXPECT_NEAR(t->GetLocalScale().x, 0, 1e-4f) << "the growth it interrupted does not come back";
}

TEST(SoapingTest, TheFoamDrawsEachBubbleOnlyInItsSoapsSystemAndFollowsTheKeyPoint) {
    // The bubbles are 2 apart, well over the brush's reach, so each sample below lathers one.
    FoamRig rig({{0, 0, 0}, {2, 0, 0}, {-2, 0, 0}});
    auto* nose = engine::GameObject::Create("Nose");
    nose->GetTransform()->SetPosition({0.5f, 1, 7});
    rig.foam->SetKeypointTransform(nose->GetTransform());
    // One frame lets the foam move to the key point and fill its particle buffers.
    rig.app.Frame();
    const auto& systems = rig.foam->ParticleSystems();
    ASSERT_EQ(rig.foam->Particles().size(), systems.size());
    // Kept to compare with the buffer's address at the end, after soaps have changed and time has
    // passed.
    const engine::Particle* first = rig.foam->Particles()[0].data();
    // Each system's buffer has a slot for each of the three bubbles, whatever their soap, so a
    // bubble has the same index in all of them.
    for (const auto& buffer : rig.foam->Particles()) EXPECT_EQ(buffer.size(), 3u);
    // Every bubble starts as the first soap's, so only that system is on.
    for (std::size_t i = 0; i < systems.size(); ++i)
        EXPECT_EQ(systems[i].particleSystem.Get()->GetGameObject()->ActiveSelf(), i == 0) << i;
    EXPECT_EQ(rig.foam->GetTransform()->GetPosition(), nose->GetTransform()->GetPosition());

    // The foam has moved with the nose by now; At reads the current world position, so the sample
    // still lands on the bubble.
    rig.manager->AddBubble(rig.At(1), Soap(SoapType::Turtle, {0, 1, 0, 1}));
    rig.manager->AddBubble(rig.At(2), kOrange);
    // Long enough for the growth to end, since the sizes below are compared with the full scale.
    rig.Seconds(0.5);
    const auto turtle = static_cast<std::size_t>(SoapType::Turtle);
    const auto orange = static_cast<std::size_t>(SoapType::Orange);
    EXPECT_TRUE(systems[turtle].particleSystem.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(systems[orange].particleSystem.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(systems[static_cast<std::size_t>(SoapType::Cosmos)].particleSystem.Get()->GetGameObject()->ActiveSelf());
    const auto& particles = rig.foam->Particles();
    const float turtleScale = rig.Bubble(1)->InitialScale().x;
    // Indexed by system, then by bubble. The drawn size is the bubble's scale times a factor of
    // its soap, 0.4 here and 0.5 for orange: a scale of 1.5 gives 0.6 and 0.75.
    EXPECT_NEAR(particles[turtle][1].startSize3D.x, 0.4f * turtleScale, 1e-3f);
    EXPECT_EQ(particles[orange][1].startSize3D, Vector3::Zero()) << "another soap's system hides it";
    EXPECT_NEAR(particles[orange][2].startSize3D.x, 0.5f * rig.Bubble(2)->InitialScale().x, 1e-3f);
    EXPECT_EQ(particles[turtle][1].startColor, engine::Color32(engine::Color(0, 1, 0, 1)));
    EXPECT_FLOAT_EQ(particles[turtle][1].rotation3D.y, 90.0f) << "shell bubbles turn";
    EXPECT_EQ(particles[orange][2].rotation3D, Vector3::Zero());
    EXPECT_EQ(particles[0][0].startSize3D, Vector3::Zero()) << "unlathered bubbles have no size";
    EXPECT_EQ(rig.foam->Particles()[0].data(), first) << "the buffers are never reallocated";
    // Hidden bubbles are still particles, of size zero, so the count stays at three although one
    // bubble is orange.
    EXPECT_EQ(systems[orange].particleSystem.Get()->ParticleCount(), 3);
}

// The water falls straight down from above the face.
const Vector3 kDown{0, -1, 0};

TEST(RinsingTest, TheWaterWashesAwayOneLatheredBubbleACallTheNearestAlongItsRayAndTheFirstOnATie) {
    // Under a head at (0, 5): two bubbles straight below at different heights, a tie pair side by side,
    // one just outside the water's reach, and one never lathered.
    FoamRig rig({{0, 1, 0}, {0, -2, 0}, {0.5f, 3, 0}, {-0.5f, 3, 0}, {0.8f, 0, 0}, {0, 4, 0}});
    // Stops before the last bubble, which stays unlathered at (0, 4). It is the closest to the
    // head, so the calls below also show that such bubbles are passed over.
    for (int i = 0; i < 5; ++i) rig.manager->AddBubble(rig.At(i), kBlue);
    rig.Seconds(0.5);
    // Along the ray the tied pair is 2 away, bubble 0 is 4 and bubble 1 is 7, which gives the
    // order expected below. The head's depth is shifted by 3 and must make no difference.
    const Vector3 head{0, 5, rig.At(0).z + 3};
    // The direction is four times as long as in the other calls; its length must not change the
    // choice.
    EXPECT_EQ(rig.rinse->CheckBubblesRemoving(head, kDown * 4), rig.Bubble(2)) << "tie: the first in order";
    EXPECT_EQ(rig.rinse->CheckBubblesRemoving(head, kDown), rig.Bubble(3));
    EXPECT_EQ(rig.rinse->CheckBubblesRemoving(head, kDown), rig.Bubble(0)) << "depth does not count";
    EXPECT_EQ(rig.rinse->CheckBubblesRemoving(head, kDown), rig.Bubble(1));
    EXPECT_EQ(rig.rinse->CheckBubblesRemoving(head, kDown), nullptr) << "0.8 aside is out of the water";
    EXPECT_TRUE(rig.Bubble(4)->IsActive());
    // With the head moved to x = 0.8 the last lathered bubble is straight below it.
    EXPECT_EQ(rig.rinse->CheckBubblesRemoving({0.8f, 5, 0}, kDown), rig.Bubble(4));
}

TEST(RinsingTest, ProgressCountsEveryUnlatheredBubbleAndTheRinseEndsOncePerSoapingCycle) {
    FoamRig rig(TenSensorsAndOneOutside());
    // Nine of the ten sensors, the fewest that finish soaping. Bubble 9 and the one off the face
    // stay unlathered, hence 2 of 11 gone before any water.
    for (int i = 0; i < 9; ++i) rig.manager->AddBubble(rig.At(i), kBlue);
    ASSERT_EQ(rig.finishes, 1);
    EXPECT_NEAR(rig.rinse->UpdateBubblesRemovingProgress(), 2.0f / 11.0f, 1e-6f) << "never lathered counts as gone";
    rig.rinse->FinishShowering();
    EXPECT_EQ(rig.rinsed, 0) << "bubbles are left";
    // Washed directly on the bubbles, not through the processor, so the progress changes only when
    // it is next asked for.
    for (int i = 0; i < 9; ++i) rig.Bubble(i)->WashAway();
    EXPECT_FLOAT_EQ(rig.rinse->UpdateBubblesRemovingProgress(), 1.0f);
    EXPECT_TRUE(rig.rinse->AllBubblesRemoved());
    rig.rinse->FinishShowering();
    rig.rinse->FinishShowering();
    EXPECT_EQ(rig.rinsed, 1) << "a later release or tap of the same wash does not finish it again";
    // One report for each of the two progress updates above; FinishShowering adds none.
    EXPECT_EQ(rig.progress.size(), 2u);

    // The next wash: nothing before its soaping has finished, then once again.
    rig.manager->ResetSoaping();
    // All bubbles are gone here, so only the unfinished soaping holds the rinse back.
    rig.rinse->FinishShowering();
    EXPECT_EQ(rig.rinsed, 1) << "soaping has not finished in this cycle";
    for (int i = 0; i < 9; ++i) rig.manager->AddBubble(rig.At(i), kOrange);
    // Popped bubbles count as gone just like washed ones, and at once, so no time is stepped
    // before finishing.
    for (int i = 0; i < 9; ++i) rig.Bubble(i)->Pop([] {});
    rig.rinse->FinishShowering();
    EXPECT_EQ(rig.rinsed, 2);
}

}  // namespace
}  // namespace Game::Care::Washing
