// The phrase managers: how a pool is walked, what a draw spends, which activity gives an attempt when,
// and a phrase the pet mouths from start to end.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/care/washing/IShoweringEvents.h"
#include "contracts/care/washing/ISoapingEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "pet/audio/phrases/base/PhrasesManagerWithPullByOrderProc.h"
#include "pet/audio/phrases/base/PhrasesManagerWithPullByRandomProc.h"
#include "pet/audio/phrases/generic/CustomizationPhrasesManager.h"
#include "pet/audio/phrases/generic/FeedingPhrasesManager.h"
#include "pet/audio/phrases/generic/SquishingPhrasesManager.h"
#include "pet/audio/phrases/generic/WashingPhrasesManager.h"
#include "pet/audio/phrases/installers/FeedingPhrasesInstaller.h"
#include "pet/audio/phrases/installers/WashingPhrasesInstaller.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/statemachine/inputs/BodyInteractionEndInput.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/inputs/SleepInput.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/statemachine/states/SpeakingState.h"

namespace Game::Quorbeline::Audio::Phrases {
namespace {

using Base::PhrasesManagerWithPull;
using Pool = PhrasesManagerWithPull::Pool;
namespace Inputs = StateMachine::Inputs;

// A second of a loud tone, so whatever speaks it opens its mouth.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name) {
    // 48000 samples in one channel at 48000 a second make exactly one second.
    std::vector<float> samples(48000);
    // A step of 0.06 radians a sample gives about 458 Hz (0.06 * 48000 / 6.283), with a peak at
    // half of full scale.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.06f * static_cast<float>(i));
    return engine::AudioClip::FromSamples(name, std::move(samples), 1, 48000);
}

// Each source sits on its own game object, named prefix plus index, because Name tells the picks
// apart by the object's name. The sources do not play on awake, so a sound can only come from a
// phrase being spoken.
Pool MakePool(int size, const std::string& prefix = "phrase") {
    Pool pool;
    for (int i = 0; i < size; ++i) {
        const std::string name = prefix + std::to_string(i);
        pool.push_back(engine::GameObject::Create(name)->AddComponent<engine::AudioSource>(
            engine::AudioSourceSettings{.clip = Tone(name), .playOnAwake = false}));
    }
    return pool;
}

std::string Name(const engine::Ref<engine::AudioSource>& source) { return source->GetGameObject()->GetName(); }

// Opens the selection of a manager to the tests.
template <class M>
struct Probe : M {
    using M::M;
    // Runs the manager's real selection, so it spends a draw and moves the index just as
    // PlayPhrase would, but hands nothing to the pet. That is why the tests using it can pass a
    // null instance.
    std::string Select() {
        engine::Ref<engine::AudioSource> source;
        return this->TrySelectPhrase(source) ? Name(source) : "nothing";
    }
};

// The phrase the pet is saying, or "nothing".
std::string Saying(Testing::PetTestRig& rig) {
    // Tells only whether the pet is in its speaking state, not which phrase it says. While the pet
    // speaks, the call also advances the rig by one frame, so it is not a pure query.
    auto* speaking = dynamic_cast<StateMachine::States::SpeakingState*>(rig.Machine().CurrentState().get());
    if (!speaking) return "nothing";
    rig.Frame();  // speaking starts its source on its first frame
    return "speaking";
}

// The test framework builds a new fixture for each test, so no pet state carries over from one to
// the next.
class PhrasesTest : public ::testing::Test {
protected:
    // A fixed seed makes the shuffles and draws taken from the shared generator repeat from run to
    // run. It is set once the rig has been built, so whatever the rig draws in its construction
    // does not shift them.
    void SetUp() override { engine::Random::Shared().Seed(1234); }
    Testing::PetTestRig rig;
};

// Seven picks from three phrases cover two full rounds and the first step of a third. The chance
// of 1 keeps the draw from dropping any of them.
TEST_F(PhrasesTest, ByOrderGoesRoundThePool) {
    Probe<Base::PhrasesManagerWithPullByOrderProc> manager(1.0f, nullptr, MakePool(3));
    std::vector<std::string> picks;
    for (int i = 0; i < 7; ++i) picks.push_back(manager.Select());
    EXPECT_EQ(picks, (std::vector<std::string>{"phrase0", "phrase1", "phrase2", "phrase0", "phrase1", "phrase2",
                                                "phrase0"}));
}

// Three picks that leave three names in the set cannot hold a repeat. The first round uses the
// shuffle of the constructor, the other 19 the reshuffle made when the index has reached the
// pool's end, so both are covered.
TEST_F(PhrasesTest, ARandomRoundPlaysEveryPhraseOnceBeforeAnyRepeats) {
    Probe<Base::PhrasesManagerWithPullByRandomProc> manager(1.0f, nullptr, MakePool(3));
    for (int round = 0; round < 20; ++round) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i) seen.insert(manager.Select());
        ASSERT_EQ(seen.size(), 3u) << "round " << round;
    }
}

// With a chance of 0 the selection returns before the pool is touched, so the index stays at 0 in
// the ordered and in the random manager alike.
TEST_F(PhrasesTest, ALostDrawSaysNothingAndLeavesThePoolWhereItWas) {
    Probe<Base::PhrasesManagerWithPullByOrderProc> never(0.0f, nullptr, MakePool(2));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(never.Select(), "nothing");
    EXPECT_EQ(never.CurrentIndex(), 0);
    Probe<Base::PhrasesManagerWithPullByRandomProc> randomNever(0.0f, nullptr, MakePool(2));
    EXPECT_EQ(randomNever.Select(), "nothing");
    EXPECT_EQ(randomNever.CurrentIndex(), 0);
}

// The chance of 1 lets all four attempts through to the empty pool check. The manager remembers
// that it has warned, hence one warning for four attempts.
TEST_F(PhrasesTest, AnEmptyPoolSaysNothingAndIsLoggedOnce) {
    engine::Log::Capture log;
    Probe<Base::PhrasesManagerWithPullByRandomProc> manager(1.0f, nullptr, {});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(manager.Select(), "nothing");
    EXPECT_EQ(log.Count("warning"), 1) << log.All();
}

// Eating, then idle, then the phrase: the pet mouths it while it plays and is idle again at its end.
TEST_F(PhrasesTest, AFedPetSaysAPhraseWithItsMouth) {
    auto clip = engine::AudioClip::LoadWav(std::filesystem::path(PET_ASSETS_DIR) / "audio/phraseFeeding1.wav");
    ASSERT_TRUE(clip);
    auto* go = engine::GameObject::Create("phrase");
    // A pool of one leaves no doubt which clip is spoken, so its length can be checked below.
    Pool pool{go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{.clip = clip, .playOnAwake = false})};
    Generic::FeedingPhrasesManager manager(1.0f, rig.instance, pool, rig.container->Resolve<engine::SignalBus>());
    manager.Initialize();

    // The rig is a member of the fixture, which a plain capture cannot name, hence the capture
    // with an initializer.
    const auto speaking = [&rig = rig] {
        return dynamic_cast<StateMachine::States::SpeakingState*>(rig.Machine().CurrentState().get()) != nullptr;
    };
    rig.Machine().ProcessInput(Inputs::EatInput(0.5f));
    int eating = 0;
    // The limit of 60 frames ends the loop even if the phrase never comes. At 60 frames a second
    // the half second meal takes about 30, and the tolerance of 0.05 s allows 3 frames either way.
    for (; !speaking() && eating < 60; ++eating) rig.Frame();
    EXPECT_NEAR(eating / 60.0f, 0.5f, 0.05f) << "the phrase comes when the meal is over";
    ASSERT_TRUE(speaking());
    float widest = 0;
    int frames = 0;
    // Follows the phrase to its end, keeping the widest mouth opening on the way, since the value
    // in a single frame may fall in a quiet part. The limit of 120 frames is two seconds.
    while (speaking() && frames < 120) {
        rig.Frame();
        ++frames;
        widest = std::max(widest, rig.animator->GetFloat("OpenMouth"));
    }
    EXPECT_GT(widest, 0.5f) << "the mouth opens with the phrase";
    EXPECT_NEAR(frames / 60.0f, clip->Length(), 0.1f) << "it speaks for the phrase's length";
    EXPECT_TRUE(dynamic_cast<StateMachine::States::IdleState*>(rig.Machine().CurrentState().get()));
    // The mouth value has to be back at exactly 0, or the idle pet would be left with its mouth
    // open.
    EXPECT_EQ(rig.animator->GetFloat("OpenMouth"), 0);
    manager.Dispose();
}

// The squeeze is held for three frames without a phrase, and only its end may lead to one. The
// chance of 1 takes luck out of the result.
TEST_F(PhrasesTest, ASqueezeThatEndsGivesAnAttempt) {
    Generic::SquishingPhrasesManager manager(1.0f, rig.instance, MakePool(1),
                                             rig.container->Resolve<engine::SignalBus>());
    manager.Initialize();
    rig.Machine().ProcessInput(Inputs::BodyInteractionInput());
    rig.Frames(3);
    EXPECT_EQ(Saying(rig), "nothing");
    rig.Machine().ProcessInput(Inputs::BodyInteractionEndInput());
    rig.Frames(60);
    EXPECT_EQ(Saying(rig), "speaking");
    manager.Dispose();
}

// A pet that is not free to speak stays silent, but the draw and the pool position are spent.
TEST_F(PhrasesTest, AnAttemptWhileThePetIsBusyIsSpent) {
    // Built without a signal bus and never initialized: the attempt is made by hand through
    // PlayPhrase, so nothing but that call can move the index.
    Generic::FeedingPhrasesManager manager(1.0f, rig.instance, MakePool(3));
    rig.Machine().ProcessInput(Inputs::SleepInput());
    rig.Frame();
    manager.PlayPhrase();
    rig.Frame();
    EXPECT_EQ(Saying(rig), "nothing");
    // The index moves from 0 to 1 in the selection, before the pet is asked to speak, and a pet
    // that does not speak does not turn it back.
    EXPECT_EQ(manager.CurrentIndex(), 1) << "the pool moved on";
}

// The pool index serves as the count of attempts here: the chance is 1, so each attempt moves it
// by one, and the single attempt expected stays well within the pool of three.
TEST_F(PhrasesTest, OnlyANewItemDressedInAFrameGivesOneAttempt) {
    struct Defaults final : Generic::ICustomizationDefaults {
        bool IsDefaultItem(const View::Customization::Configs::BaseCustomizationItemConfig& item) const override {
            return item.Id() == "defaultBody";
        }
    };
    auto bus = rig.container->Resolve<engine::SignalBus>();
    // The last dressing below is fired after disposal, when the manager no longer listens, so the
    // event is declared as one that may go without a subscriber.
    bus->Declare<InGameEvents::CustomizationItemDressedEvent>().OptionalSubscriber();
    Generic::CustomizationPhrasesManager manager(1.0f, rig.instance, MakePool(3), bus,
                                                        std::make_shared<Defaults>());
    manager.Initialize();
    using Item = View::Customization::Configs::BaseCustomizationItemConfig;
    const auto dress = [&](const char* id) {
        bus->Fire(InGameEvents::CustomizationItemDressedEvent{std::make_shared<Item>(id)});
    };

    dress("defaultBody");
    manager.LateTick();
    EXPECT_EQ(manager.CurrentIndex(), 0) << "a default item gives no attempt";

    dress("crown");
    // The default item between two new ones must not clear what the crown has set.
    dress("defaultBody");
    dress("scarf");
    manager.LateTick();
    // The first tick spends the flag, so this second one finds nothing to do and the index stays
    // at 1.
    manager.LateTick();
    EXPECT_EQ(manager.CurrentIndex(), 1) << "one attempt for the frame";

    bus->Fire(InGameEvents::CustomizationItemDressedEvent{nullptr});
    manager.LateTick();
    EXPECT_EQ(manager.CurrentIndex(), 1) << "an event without an item dresses nothing";
    manager.Dispose();
    dress("crown");
    manager.LateTick();
    EXPECT_EQ(manager.CurrentIndex(), 1) << "not listening after disposal";
}

// The soaping and the shower of a wash scene, as the washing phrases see them: one event a bubble, one
// a rinse step and one at the rinse's end.
struct FakeSoaping final : Care::Washing::ISoapingEvents {
    // AddBubble fires it; the manager sees it only through the interface.
    Utils::Events::InvokableEvent<> soaping;
    Utils::Events::Event<>& OnSoaping() override { return soaping; }
    void AddBubble() const { soaping.Invoke(); }
};
// Progress and the end are separate events, so a test can send rinse steps without ever finishing
// the shower.
struct FakeShowering final : Care::Washing::IShoweringEvents {
    Utils::Events::InvokableEvent<float> showering;
    Utils::Events::InvokableEvent<> finished;
    Utils::Events::Event<float>& OnShowering() override { return showering; }
    Utils::Events::Event<>& OnShoweringFinished() override { return finished; }
    void NotifyShowering(float rinsedShare) const { showering.Invoke(rinsedShare); }
    void NotifyShoweringFinished() const { finished.Invoke(); }
};

// A pool of 100 is far larger than the five attempts made, so the index never wraps and reads as
// the number of attempts. No frame is run: the index is checked, not what the pet says.
TEST_F(PhrasesTest, AWashGivesAnAttemptAtEachStartAndAtTheEnd) {
    auto soaping = std::make_shared<FakeSoaping>();
    auto showering = std::make_shared<FakeShowering>();
    Generic::WashingPhrasesManager manager(1.0f, rig.instance, MakePool(100), soaping, showering);
    manager.Initialize();
    for (int i = 0; i < 50; ++i) soaping->AddBubble();
    EXPECT_EQ(manager.CurrentIndex(), 1) << "one attempt for a long soaping";
    // The shares run from 0 to 0.98, and the end comes only from the separate finished event.
    for (int i = 0; i < 50; ++i) showering->NotifyShowering(i / 50.0f);
    EXPECT_EQ(manager.CurrentIndex(), 2) << "one for the shower's start";
    soaping->AddBubble();
    EXPECT_EQ(manager.CurrentIndex(), 2) << "soaping again before the shower has finished";
    showering->NotifyShoweringFinished();
    EXPECT_EQ(manager.CurrentIndex(), 3) << "one when the shower has finished";
    // The finished event has reset both starts, so one bubble and one rinse step each give an
    // attempt again: 3 becomes 4, then 5.
    soaping->AddBubble();
    showering->NotifyShowering(0.1f);
    EXPECT_EQ(manager.CurrentIndex(), 5) << "the next wash starts afresh";
    manager.Dispose();
    // Both kinds of event are sent after disposal, as a subscription left on either would move the
    // index past 5.
    soaping->AddBubble();
    showering->NotifyShoweringFinished();
    EXPECT_EQ(manager.CurrentIndex(), 5);
}

// The installer binds the manager with its pool only when phrases are enabled; the pool is the manager's.
TEST_F(PhrasesTest, TheInstallerBindsNothingWhenPhrasesAreOff) {
    // The trace adds the current value to a failure message, which otherwise would not tell the
    // two passes apart.
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // A sub-container for each pass keeps the bindings of one setting out of the other.
        auto scene = rig.container->CreateSubContainer();
        scene->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<Properties::Testing::FakeRemoteConfig>(
                    Properties::Testing::FakeRemoteConfig::Overrides{{"phrasesEnabled", enabled}})));
        scene->Bind<Care::Washing::ISoapingEvents>().To<FakeSoaping>().AsSingle();
        scene->Bind<Care::Washing::IShoweringEvents>().To<FakeShowering>().AsSingle();
        // The pools differ in size, 2 and 3, so the checks below would notice if one manager
        // received the pool of the other.
        scene->Install(Installers::FeedingPhrasesInstaller(0.4f, MakePool(2)));
        scene->Install(Installers::WashingPhrasesInstaller(0.4f, MakePool(3)));
        scene->Start();
        const auto feeding = scene->TryResolve<Generic::FeedingPhrasesManager>();
        const auto washing = scene->TryResolve<Generic::WashingPhrasesManager>();
        EXPECT_EQ(feeding != nullptr, enabled);
        EXPECT_EQ(washing != nullptr, enabled);
        // With phrases off both pointers are null, so the pool sizes may only be read inside this
        // branch.
        if (enabled) {
            EXPECT_EQ(feeding->Sources().size(), 2u);
            EXPECT_EQ(washing->Sources().size(), 3u);
            EXPECT_EQ(scene->TryResolve<float>(), nullptr) << "the chance is for the managers only";
        }
        scene->Dispose();
    }
}

}  // namespace
}  // namespace Game::Quorbeline::Audio::Phrases
