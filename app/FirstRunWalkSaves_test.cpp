// Focused first runs from crafted saves: a player who left in the middle of the tutorials comes back,
// sometimes with studio values changed, and the hands take up from where the save says.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/testing/FirstRunWalker.h"
#include "app/testing/TutorialSave.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/speech/AudioRepeaterStateMachine.h"
#include "care/speech/RecognitionState.h"
#include "care/speech/testing/TestSignals.h"
#include "care/washing/BubbleView.h"
#include "care/washing/ShowerView.h"
#include "care/washing/SoapingManager.h"
#include "care/washing/WashingScene.h"
#include "care/washing/WashingUI.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SampleCaptureSource.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/instances/ContextInstance.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/energy/TimeSkipButton.h"
#include "home/screens/hygiene/CleaningScreen.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/screens/hygiene/WashingScreen.h"
#include "pet/food/FoodRecord.h"
#include "pet/food/IFoodService.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/visualizers/DirtSpotPicker.h"
#include "tutorial/energy/EnergyTutorials.h"
#include "tutorial/mood/RecordAndSpeechTutorial.h"
#include "ui/header/Header.h"
#include "ui/header/properties/PropertiesPanel.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/shelf/ShelfCell.h"
#include "ui/kit/style/Metrics.h"

namespace app {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Contexts::ContextController::ContextType;
using Services::Tutorial::TutorialStep;
using Services::Tutorial::TutorialStepNames;
using Testing::FirstRunWalker;
using UI::Scenes::Quorbeline::Screens::EnergyScreen;
using UI::Scenes::Quorbeline::Screens::Cleaning::CleaningScreen;
using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;
using UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen;
using UI::Scenes::Quorbeline::Screens::Washing::WashingScreen;
using Gesture = FirstRunWalker::Gesture;
using HygieneType = HygieneScreen::HygieneContextType;
using Needs = std::vector<ContextType>;
using Game::Care::Speech::Testing::TestSignals;
// Passed both to the signal generators and to the capture source, so the samples are made and
// heard at one rate.
constexpr int kRate = 44100;

// A save as the game keeps it: the steps done, a fetched studio configuration (the bundled one with some
// values added), the need levels and the foods.
struct CraftedSave {
    // Step names as TutorialStepNames spells them, not enum values.
    std::vector<std::string_view> done{};
    // Left empty, no fetched configuration is written at all, and the store holds no fetch time
    // either.
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    // Mood, satiety, cleaning, energy and washing; what a first run starts with when unset.
    std::optional<std::array<float, 5>> needs{};
    // Food types and their counts; the first run's foods when unset.
    std::vector<std::pair<FoodType, int>> foods{};
    // Today's reward already taken, so that no start screen covers the context of a player past the
    // game flow.
    bool dailyRewardTaken = false;

    // Handed to the walker as its save option, which Start uses only when it gets no store from an
    // earlier run. Parts left unset write no key, so the game finds nothing saved for them.
    void operator()(engine::KeyValueStore& kv) const {
        Testing::StoreTutorialSteps(kv, done);
        // Collects the keys written below, each with a comma before it: needs and foods together
        // give ",Properties,FOOD_SERVICE/FOOD_RECORDS".
        std::string packages;
        // Wraps a list in the typed container the save format uses, stores it under its key and
        // notes that key for the list of saved packages. Both have to be written, the value and
        // its entry in the list.
        const auto package = [&](const std::string& key, const std::string& type,
                                 const nlohmann::ordered_json& values) {
            kv.SetString("savedKeys/" + key,
                         nlohmann::ordered_json{{"$type", "SaveContainer<" + type + ">"},
                                                {"Item", {{"$type", type}, {"$values", values}}}}
                             .dump());
            packages += "," + key;
        };
        if (needs) {
            // Pairs with the needs array by index, so the order here must stay mood, satiety,
            // cleaning, energy, washing. A save with 0.3 in third place gives CleaningProperty
            // that level.
            constexpr const char* kTypes[] = {"MoodProperty", "SatietyProperty", "CleaningProperty",
                                              "EnergyProperty", "WashingProperty"};
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (std::size_t i = 0; i < needs->size(); ++i)
                list.push_back(
                    {{"$type", kTypes[i]}, {"Max", 1.0}, {"Min", 0.0}, {"level", {{"Value", (*needs)[i]}}}});
            package("Properties", "List<AbstractProperty>", list);
        }
        if (!foods.empty()) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& [type, count] : foods)
                list.push_back({{"$type", "FoodRecord"}, {"count", count}, {"type", static_cast<int>(type)}});
            package("FOOD_SERVICE/FOOD_RECORDS", "List<FoodRecord>", list);
        }
        // With neither needs nor foods crafted there is no package, and the key list is not
        // written.
        if (!packages.empty()) kv.SetString("savedKeys/__dic_keys__", packages);
        // One reading of the App's clock serves as the fetch time and as the time the daily reward
        // was taken.
        const std::string now = std::to_string(engine::App::CurrentClock()->UtcNowUnixMs());
        if (!config.empty()) {
            // The added values go on top of the whole bundled document, so everything a test does
            // not mention keeps its bundled value.
            std::ifstream bundled(std::string(PET_ASSETS_DIR) + "/config/BundledRemoteConfig.json");
            nlohmann::ordered_json document = nlohmann::ordered_json::parse(bundled);
            // Counted up for each added parameter, so that no two of the added ones share an id.
            int id = 9100;
            for (const auto& [key, value] : config.items())
                document["remote_config"]["parameters"].push_back(
                    {{"id", id++},
                     {"key", key},
                     {"description", "a crafted save"},
                     {"value", value},
                     {"conditions", nlohmann::ordered_json::array()}});
            // Fetched just now, so the run activates it as it is.
            kv.SetString("@TIRVEL_SDK/VARNOTH/FC", document.dump());
            kv.SetString("@TIRVEL_SDK/VARNOTH/FT", now);
        }
        // Both keys go together: the time of the last reward and the mark that it was taken.
        if (dailyRewardTaken) {
            kv.SetString("DAILY_REWARD/LAST_TIME", now);
            kv.SetInt("DAILY_REWARD/REWARD_TAKEN", 1);
        }
    }
};

// The steps of a player who has squeezed and fed the pet.
const std::vector<std::string_view> kMoodAndSatietyDone = {"MoodContext", "SatietyContext", "Squishing",
                                                           "Feeding"};
// ... and cared for its hygiene too.
const std::vector<std::string_view> kUpToEnergy = {
    "MoodContext", "SatietyContext", "HygieneContext", "Squishing", "Feeding", "Cleaning", "Washing"};
// Every step but talking to the pet.
std::vector<std::string_view> AllButTalking() {
    // Built from the full table of names, so a step added to the game later is counted as done
    // here without a change to this test.
    std::vector<std::string_view> steps;
    for (std::string_view step : TutorialStepNames::Names)
        if (step != "RecordAndSpeech") steps.push_back(step);
    return steps;
}

// Takes the steps by value, so adding to one of the shared lists above leaves that list as it was
// for the next test.
std::vector<std::string_view> With(std::vector<std::string_view> steps,
                                   std::initializer_list<std::string_view> more) {
    steps.insert(steps.end(), more);
    return steps;
}

// A null hand counts as not shown, which lets callers pass the result of a Ref directly. A fading
// hand counts as shown until its alpha is down to one half.
bool Shown(const engine::Image* hand) {
    return hand && hand->GetGameObject()->ActiveInHierarchy() && hand->GetColor().a > 0.5f;
}
// The hand shrinks as it presses and grows back as it lets go. The tests read above 0.99 as
// released and below 0.86 as pressed. The hand must not be null.
float Scale(const engine::Image* hand) {
    return hand->GetTransform()->GetLocalScale().y;
}

// Runs the game on a crafted save and records which tutorial steps complete. Start must come first
// in a test, because the helpers below reach into the walker and the services it sets up. It may
// be called again to play the next launch on the same store.
class FirstRunWalkSavesTest : public ::testing::Test {
protected:
    // A run on the crafted save (or on the store an earlier run left), the microphone hearing `heard`.
    ::testing::AssertionResult Start(CraftedSave save, std::vector<float> heard = {},
                                     std::shared_ptr<engine::KeyValueStore> store = nullptr) {
        // The earlier run is torn down before the next one is built, so two runs never have the
        // same store open. The caller keeps that store alive through its own shared pointer.
        walker.reset();
        steps.clear();
        FirstRunWalker::Options options;
        // A store from an earlier run wins over the save, so callers that pass one give an empty
        // save.
        if (store)
            options.store = std::move(store);
        else
            options.save = std::move(save);
        walker.emplace(std::move(options));
        // Set between making the walker, when the App exists, and starting it, so the microphone
        // has its sound from the first frame of the run.
        if (!heard.empty())
            engine::AudioSystem::Of(walker->App().app())
                .GetMicrophone()
                .SetCaptureSource(std::make_shared<engine::SampleCaptureSource>(std::move(heard), kRate));
        auto started = walker->Start();
        if (!started) return started;
        // Subscribed once the run has started, so steps lists what completes from here on. Steps
        // already in the save, or completed while starting, are not in it.
        walker->Project().Resolve<engine::SignalBus>()->Subscribe<Services::Tutorial::TutorialStepCompleted>(
            [this](const Services::Tutorial::TutorialStepCompleted& s) {
                steps.push_back(std::string(TutorialStepNames::NameOf(s.step)));
            });
        tutorials = walker->Project().Resolve<Services::Tutorial::ITutorialService>();
        return started;
    }
    // Asks the service and not the recorded list, so a step that the save already held counts as
    // well.
    bool Completed(TutorialStep step) const { return tutorials->IsStepCompleted(step); }
    // None stands for a home scene that has no current context, so comparing with a real context
    // is simply false then.
    ContextType Current() {
        auto system = walker->Home()->Resolve<Game::Contexts::ContextController::ContextControlSystem>();
        return system->CurrentContext() ? system->CurrentContext()->GetContextType() : ContextType::None;
    }
    ContextSwitchPanel& Panel() { return *walker->Home()->Resolve<ContextSwitchPanel>(); }
    UI::Components::PropertiesPanel::PropertiesPanel& Gauges() {
        return *walker->Project()
                    .Resolve<UI::Root::ScreensNavigator::Components::Header::Header>()
                    ->PropertiesPanel();
    }
    // Keeps the order of the panel's entries, so the expected lists in the tests must name the
    // needs in that order too.
    Needs GaugesShown() {
        Needs shown;
        for (const auto& entry : Gauges().Entries())
            if (entry.view && entry.view->ActiveSelf()) shown.push_back(entry.type);
        return shown;
    }
    // A tap on the header's gauge of that need, which opens its context.
    void TapGauge(ContextType type) {
        // A need without a gauge is not tapped and just lets the second pass, so callers check
        // Current afterwards where it matters.
        for (const auto& entry : Gauges().Entries())
            if (entry.type == type && entry.view)
                walker->Tap(*FirstRunWalker::Centre(entry.view->GetTransform()));
        walker->Seconds(1);
    }
    // The arrow leads one context on per tap, until the tutorial's own.
    FirstRunWalker::Hint Arrow(ContextType to) {
        // The target is asked for again whenever the walker needs it, so it follows the panel as
        // it moves. Three rounds are enough for the longest way these tests take, from mood on to
        // energy.
        return {.name = "the context arrow",
                .target =
                    [this] { return FirstRunWalker::Centre(Panel().RightButtonTutorial()->GetTransform()); },
                .offset = {0, -92},
                .done = [this, to] { return Current() == to; },
                .maxRounds = 3};
    }
    // The drag hint followed a round at a time, each from the start of a cycle: a hand that fades before it
    // lets go is only followed from its press.
    ::testing::AssertionResult FollowDrags(FirstRunWalker::Hint hint, const std::function<bool()>& done,
                                           int rounds) {
        // Whatever the caller set for these two is overwritten. Follow then plays a single round
        // and returns, and the loop judges by the done given here, which may depend on several
        // drags.
        hint.done = {};
        hint.maxRounds = 1;
        for (int round = 0; round < rounds && !done(); ++round) {
            // Running out of time here is not yet a failure; the result of Follow decides, and its
            // message names the hint.
            walker->WaitUntil(
                [&] {
                    // Looked up afresh on every poll, since the hand may be replaced between two
                    // rounds.
                    engine::Image* hand = walker->VisibleHand();
                    return hand && Scale(hand) > 0.99f;
                },
                8);
            if (auto followed = walker->Follow(hint); !followed) return followed;
        }
        // Asked once more after the loop, because the last round allowed may be the one that
        // finishes the job.
        if (done()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << hint.name << ": not done after " << rounds << " rounds";
    }
    // Sets a need to an exact level without playing for it. UpdateLevelValue takes a change and
    // not a level, so the difference is passed: from 0.1 to 0.9 that is 0.8. The frames after it
    // give the listeners time to react before the test looks.
    template <class T>
    void SetNeed(float level) {
        auto need = walker->Project()
                        .Resolve<Game::Services::Properties::IPropertiesService>()
                        ->PropertiesSet()
                        .template Get<T>();
        need->UpdateLevelValue(level - need->Level().Value());
        walker->Frames(2);
    }
    // Empty while the screen is closed, the button is missing or it is inactive, so it can serve
    // as a hint's target that comes and goes. Tests that tap it directly must check it first.
    std::optional<engine::Vector2> HygieneButton(HygieneType type) const {
        auto* screen = FirstRunWalker::Find<HygieneScreen>();
        engine::Button* button = screen ? screen->GetButtonByType(type) : nullptr;
        if (!button || !button->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
        return FirstRunWalker::ScreenPoint(*button->GetTransform());
    }

    // Declared before the walker and so destroyed after it, which keeps the capture open while the
    // last run is torn down.
    engine::Log::Capture log;
    // Optional because each Start throws the old run away and builds a new one in its place.
    std::optional<FirstRunWalker> walker;
    std::vector<std::string> steps;
    std::shared_ptr<Services::Tutorial::ITutorialService> tutorials;
};

// Starts with the cleaning level at 0.3 and the other needs high, so hygiene is what the pet
// lacks. The test goes from the arrow to the cleaning button and then pulls piece by piece, as the
// hand shows, until the pet is clean.
TEST_F(FirstRunWalkSavesTest,
       MoodAndSatietyDoneTheArrowLeadsToHygieneWithoutOverlayAndTheHandPullsDirtWithTheTweezers) {
    // Cleaning picks the pieces by itself by default: the hand shows the tweezers' pull.
    ASSERT_TRUE(Start({.done = kMoodAndSatietyDone,
                       .config = {{"useQuorbelineTutorialOverlay", false}},
                       .needs = std::array<float, 5>{0.9f, 0.9f, 0.3f, 0.9f, 0.9f}}));
    EXPECT_EQ(GaugesShown(), (Needs{ContextType::Mood, ContextType::Satiety, ContextType::Hygiene}))
        << "hygiene opens at once; energy waits";
    EXPECT_TRUE(Panel().RightButtonTutorial()->GetGameObject()->ActiveInHierarchy());
    // The overlay object is still expected in the panel with the setting off; it must just be
    // inactive. That is why finding it and its state are checked apart.
    engine::Transform* overlay = Panel().GetTransform()->Find("TutorialOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf()) << "the arrow shows without the overlay";
    ASSERT_TRUE(walker->Follow(Arrow(ContextType::Hygiene)));
    walker->Seconds(1);
    ASSERT_TRUE(walker->Follow({.name = "the cleaning button",
                                .target = [this] { return HygieneButton(HygieneType::Cleaning); },
                                .done = [] { return FirstRunWalker::Find<CleaningScreen>() != nullptr; },
                                .maxRounds = 2}));

    auto picker = walker->Home()->Resolve<Game::Quorbeline::Visualizers::DirtSpotPicker>();
    // Counted before the first pull, since the dictionary empties as pieces come off. The number
    // serves as the limit of rounds: one drag for each piece, with none to spare.
    const std::size_t pieces = picker->DirtDictionary().size();
    EXPECT_GE(pieces, 2u) << "a pet left at 0.3 cleaning wears junk";
    auto scene = FirstRunWalker::SceneContainer("CleaningContext");
    ASSERT_NE(scene, nullptr);
    // Held as a Ref and tested on each use, because the cleaning screen closes by itself after the
    // last piece and the target may still be asked for then.
    const engine::Ref<engine::Transform> tweezers(
        scene->Resolve<Game::Care::Cleaning::CleaningToolController>()->GetTransform()->GetChild(0));
    auto camera = walker->Home()->Resolve<engine::Camera>("GameplayCamera");
    // Each pull starts on the tweezers, wherever they flew to for the next piece.
    EXPECT_TRUE(FollowDrags(
        {.name = "pulling dirt",
         .gesture = Gesture::Drag,
         .target = [&]() -> std::optional<engine::Vector2> {
             if (!tweezers) return std::nullopt;
             // The tweezers live in the scene and the finger on the screen, so their place goes
             // through the gameplay camera first.
             const engine::Vector3 p = camera->WorldToScreenPoint(tweezers->GetPosition());
             return engine::Vector2(p.x, p.y);
         },
         .done = {}},
        [&] { return picker->DirtDictionary().empty(); }, static_cast<int>(pieces)));
    walker->Seconds(1);
    // The context's own step is not there: washing is still to be learnt, and cleaning alone does
    // not complete hygiene.
    EXPECT_EQ(steps, std::vector<std::string>{"Cleaning"});
    EXPECT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<HygieneScreen>() != nullptr; }, 3))
        << "the last piece takes the player back to the menu";
}

// Cleaning is already done and the washing level is 0.2, so the hygiene menu leads to the bath.
// The soaping has to be finished first, because the shower hand, which this test is about, comes
// after it.
TEST_F(FirstRunWalkSavesTest,
       ATouchInTheFirstShowerStrokeLetsItFinishAndThenHidesTheHandUntilTheFingerLifts) {
    ASSERT_TRUE(Start({.done = With(kMoodAndSatietyDone, {"Cleaning"}),
                       .needs = std::array<float, 5>{0.9f, 0.9f, 0.9f, 0.9f, 0.2f}}));
    ASSERT_TRUE(walker->Follow(Arrow(ContextType::Hygiene)));
    walker->Seconds(1.5);
    // No hand on washing before the game flow: the walker presses it itself.
    EXPECT_TRUE(FirstRunWalker::VisibleHands().empty());
    const auto washing = HygieneButton(HygieneType::Washing);
    // Checked before the tap below reads it, since the button is empty when the menu did not open.
    ASSERT_TRUE(washing);
    walker->Tap(*washing);
    ASSERT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<WashingScreen>() != nullptr; }, 3));
    walker->Seconds(1.5);
    auto scene = FirstRunWalker::SceneContainer("WashingContext");
    ASSERT_NE(scene, nullptr);
    auto soaping = scene->Resolve<Game::Care::Washing::SoapingManager>();
    auto camera = scene->Resolve<engine::Camera>(Game::Care::Washing::WashingScene::kCameraId);
    // The first visible cell of the shelf, looked up anew on each call. Empty when the washing
    // interface, its shelf or a visible soap is not there.
    const auto firstSoap = []() -> std::optional<engine::Vector2> {
        auto* ui = FirstRunWalker::Find<Game::Care::Washing::WashingUI>();
        auto* shelf = ui ? ui->Shelf() : nullptr;
        for (int i = 0; shelf && i < shelf->CellsCount(); ++i)
            if (shelf->Item(i)->IsVisible())
                return FirstRunWalker::ScreenPoint(*shelf->Item(i)->GetTransform());
        return std::nullopt;
    };
    // One stroke as the hand shows it; then the walker lathers the rest of the face itself.
    ASSERT_TRUE(walker->Follow(
        {.name = "soaping", .gesture = Gesture::Drag, .target = firstSoap, .done = {}, .maxRounds = 1}));
    // One pass may miss a sensor, so up to four are made, each starting again from the soap. Later
    // passes get shorter, as they visit only the bubbles that are still inactive.
    for (int scrub = 0; scrub < 4 && !soaping->IsSoapingFinished(); ++scrub) {
        std::vector<engine::Vector2> path{*firstSoap()};
        for (const auto& ref : soaping->SensorBubbles()) {
            const Game::Care::Washing::BubbleView* bubble = ref.Get();
            if (!bubble || bubble->IsActive()) continue;
            const engine::Vector3 p = camera->WorldToScreenPoint(bubble->GetTransform()->GetPosition());
            // Both ends are copies, because the loop below appends to the path that the first one
            // was read from.
            const engine::Vector2 from = path.back(), to(p.x, p.y);
            // Six even steps to each sensor make the finger sweep across the face instead of
            // jumping. With 60 pixels to go the points lie 10 apart, and the sixth falls on the
            // sensor itself.
            for (int k = 1; k <= 6; ++k) path.push_back(from + (to - from) * (static_cast<float>(k) / 6));
        }
        walker->Drag(path);
        walker->Frames(2);
    }
    ASSERT_TRUE(soaping->IsSoapingFinished());
    // A full lather does not complete washing; the shower is still to come.
    EXPECT_FALSE(Completed(TutorialStep::Washing));

    // The hand presses on the shower head, where a finger takes the shower.
    auto* collider = scene->Resolve<Game::Care::Washing::ShowerView>()->ShowerCollider();
    const engine::Vector3 head = camera->WorldToScreenPoint(collider->GetTransform()->GetPosition());
    engine::Image* hand = nullptr;
    // Searched by name on every frame, since the hand may appear only now. A scale below 0.86
    // means that it has begun its press, so the touch that follows falls inside the stroke.
    ASSERT_TRUE(walker->WaitUntil(
        [&] {
            engine::GameObject* found = engine::GameObject::Find("WashingHand");
            hand = found ? found->GetComponent<engine::Image>() : nullptr;
            return Shown(hand) && Scale(hand) < 0.86f;
        },
        3))
        << "the first shower stroke";
    // Checked through a Ref from here on, so that a hand destroyed during the touch reads as null
    // and not as a dangling pointer.
    const engine::Ref<engine::Image> showerHand(hand);
    EXPECT_LT(
        (FirstRunWalker::ScreenPoint(*hand->GetTransform()) - engine::Vector2(head.x, head.y)).Magnitude(),
        6.0f);

    // A finger down away from the tools, held past the stroke's end: the stroke plays on to its release,
    // and only then does the hand go.
    int hiddenDuringStroke = 0;
    // Latched: once the hand has grown back to full size the stroke counts as over, whatever its
    // scale does afterwards.
    bool released = false;
    // The finger stays down until this returns true, which takes a released stroke and then an
    // inactive hand. A destroyed hand ends the hold too, and the check after it reports that.
    ASSERT_TRUE(walker->Hold({60, 600}, [&] {
        engine::Image* h = showerHand.Get();
        if (!h) return true;
        released = released || Scale(h) > 0.99f;
        // Counted after the release is noted, so a hand that vanishes in the very frame it lets go
        // is not held against the stroke. A hidden hand at scale 0.85 adds one; at 1.0 it adds
        // none.
        if (!released) hiddenDuringStroke += !Shown(h);
        return released && !h->GetGameObject()->ActiveSelf();
    }));
    EXPECT_EQ(hiddenDuringStroke, 0) << "a touch does not cut the first shower stroke short";
    ASSERT_TRUE(showerHand);
    // Short enough to fall within the quiet time, which must then end inside the second that the
    // next wait allows.
    walker->Seconds(0.2);
    EXPECT_FALSE(Shown(showerHand.Get())) << "the quiet time after the lift";
    EXPECT_TRUE(walker->WaitUntil([&] { return Shown(showerHand.Get()); }, 1)) << "and back after it";
    // A later stroke gives way to a touch at once.
    walker->Seconds(0.5);
    walker->Tap({60, 600});
    // Much shorter than the wait given to the first stroke: here the hand may not play on to its
    // release.
    walker->Seconds(0.25);
    EXPECT_FALSE(Shown(showerHand.Get()));
    EXPECT_NE(FirstRunWalker::Find<WashingScreen>(), nullptr) << "the touches hit nothing";
}

// With the full tutorial switched off, squeezing alone leaves the mood context open. It closes
// when the first game has been opened, and that in turn brings out the satiety gauge.
TEST_F(FirstRunWalkSavesTest,
       WithoutTheFullTutorialSqueezingLeadsToTheFirstGameBeforeTheMoodContextCompletes) {
    ASSERT_TRUE(Start({.done = {"Squishing"}, .config = {{"fullQuorbelineTutorial", false}}}));
    walker->Seconds(1);
    EXPECT_FALSE(Completed(TutorialStep::MoodContext));
    EXPECT_EQ(GaugesShown(), Needs{ContextType::Mood});
    engine::Image* hand = walker->WaitForHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->GetGameObject()->GetName(), "TabBarTutorialHand") << "the games tab is next";
    // Marked through the service instead of playing a game, since only the effect on the mood
    // context is under test.
    tutorials->SetStepCompleted(TutorialStep::MiniGameOpening);
    walker->Frames(3);
    EXPECT_TRUE(Completed(TutorialStep::MoodContext));
    EXPECT_EQ(GaugesShown(), (Needs{ContextType::Mood, ContextType::Satiety}));
}

struct SkipCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    std::string name;
    // Chooses which of the two skip buttons the energy screen offers: the dream bubbles when true,
    // the button by the switch when false.
    bool dreamCloud;
    bool fullTutorial;
};

// Adds the parameter to the fixture, so the cases share Start and all the helpers above.
class FirstRunWalkSavesSkipTest : public FirstRunWalkSavesTest,
                                  public ::testing::WithParamInterface<SkipCase> {};

// Goes through the energy context twice. The first visit shows the hand moving between switch and
// skip as the pet sleeps and wakes, then leaves without skipping. The second finds the skip still
// free, uses it and ends back in the mood context.
TEST_P(FirstRunWalkSavesSkipTest,
       WithoutInstantSkipsTheHandMovesToTheFreeSkipWhichSurvivesLeavingAndSendsThePetBackToMood) {
    const SkipCase& c = GetParam();
    CraftedSave save{.done = kUpToEnergy,
                     .config = {{"instantTimeskip", false},
                                {"dreamCloud", c.dreamCloud},
                                {"fullQuorbelineTutorial", c.fullTutorial}}};
    // Without the full mood tutorial the first game and the tab bar's lead come before the other needs.
    if (!c.fullTutorial) {
        // These steps have to be in the save in that case, or the hand would point at the games
        // tab and not along the arrows to energy.
        save.done =
            With(save.done, {"MiniGameScreenOpening", "MiniGameOpening",
                             "MiniGameScreenShownAfterGameOpening", "RewardsOpening", "CustomizationScreen"});
        save.dailyRewardTaken = true;
    }
    ASSERT_TRUE(Start(save));
    ASSERT_TRUE(walker->Follow(Arrow(ContextType::Energy)));
    walker->Seconds(1);
    auto* screen = FirstRunWalker::Find<EnergyScreen>();
    ASSERT_NE(screen, nullptr);
    constexpr float kUnit = UI::Kit::Style::Metrics::WorldUnit;
    using Game::Tutorial::Energy::SleepingTutorialManager;
    // This, the screen and the skip are plain variables that the lambdas below capture by
    // reference. Assigning them again on the second visit redirects those lambdas to the new
    // screen.
    auto* switcher = screen->GetParts().lightSwitcher;
    UI::Scenes::Quorbeline::Screens::Energy::Components::TimeSkipButton* skip =
        c.dreamCloud ? screen->GetParts().dreamBubbles : screen->GetParts().onSwitchPressButton;
    // Tested before the button is used after the switch, as the raw pointer cannot tell whether
    // its object is still there.
    const engine::Ref<engine::GameObject> skipObject(skip->GetGameObject());
    engine::Image* hand = walker->WaitForHand();
    ASSERT_NE(hand, nullptr);
    const engine::Ref<engine::Image> energyHand(hand);
    // Shown comes first, so a hand that is gone gives false before its transform is touched.
    // Within three pixels counts as arrived, since the hand glides to its place.
    const auto handNear = [&](engine::Vector2 at) {
        const engine::Image* h = energyHand.Get();
        return Shown(h) && (FirstRunWalker::ScreenPoint(*h->GetTransform()) - at).Magnitude() < 3;
    };
    // Beside the switch, below and left of its anchor.
    const float scale = hand->GetTransform()->GetParent()->GetLossyScale().x;
    // The offsets are in interface units, so they are scaled by the hand's parent to become screen
    // pixels. The same check then holds at another window size.
    const engine::Vector2 beside = FirstRunWalker::ScreenPoint(*switcher->GetTransform()) +
                                   engine::Vector2(SleepingTutorialManager::kHandOffsetX * kUnit * scale,
                                                   SleepingTutorialManager::kHandOffsetY * kUnit * scale);
    EXPECT_TRUE(walker->WaitUntil([&] { return handNear(beside); }, 2)) << "the hand beside the switch";
    // Waits for the change between light and dark to end, so that the next tap meets a screen that
    // has settled.
    const auto tapSwitch = [&] {
        walker->Tap(*FirstRunWalker::Centre(switcher->GetTransform()));
        walker->WaitUntil([&] { return !screen->IsTransition(); }, 5);
    };
    tapSwitch();
    EXPECT_TRUE(Completed(TutorialStep::Sleeping));
    ASSERT_TRUE(skipObject && skip->GetGameObject()->ActiveInHierarchy()) << "asleep: the skip shows";
    EXPECT_FALSE(skip->IsAdsEnable) << "the tutorial's skip is free";
    const auto onSkip = [&] { return FirstRunWalker::ScreenPoint(*skip->GetTransform()); };
    EXPECT_TRUE(walker->WaitUntil([&] { return handNear(onSkip()); }, 2.5)) << "the hand moves to the skip";
    tapSwitch();  // awake
    walker->Frames(2);
    EXPECT_FALSE(Shown(energyHand.Get())) << "waking the pet takes the hand away";
    tapSwitch();  // asleep again
    EXPECT_TRUE(walker->WaitUntil([&] { return handNear(onSkip()); }, 2.5)) << "and sleeping brings it back";

    // Away without skipping, and back: the skip is still to learn, and still free.
    const auto left = FirstRunWalker::Centre(Panel().LeftButton()->GetTransform());
    // Empty if the arrow is not on screen, so it is checked before the tap reads it.
    ASSERT_TRUE(left) << "the context arrows lead away";
    walker->Tap(*left);
    walker->Seconds(1);
    ASSERT_NE(Current(), ContextType::Energy);
    EXPECT_FALSE(Completed(TutorialStep::TimeSkip));
    // The way out was one context to the left, and the arrow's hint leads right again, back to
    // energy.
    ASSERT_TRUE(walker->Follow(Arrow(ContextType::Energy)));
    walker->Seconds(1);
    // Everything is fetched again, because the pointers from the first visit belong to a screen
    // that was left.
    screen = FirstRunWalker::Find<EnergyScreen>();
    ASSERT_NE(screen, nullptr);
    skip = c.dreamCloud ? screen->GetParts().dreamBubbles : screen->GetParts().onSwitchPressButton;
    // The fifth context change by the arrows asks for a rating first.
    if (FirstRunWalker::FindButton("RateButton")) {
        ASSERT_TRUE(walker->TapButton("CloseButton"));
    }
    walker->Seconds(1);
    // The pet woke as the player left: nothing to point at until the switch puts it to sleep again.
    ASSERT_FALSE(screen->IsSleep());
    EXPECT_TRUE(FirstRunWalker::VisibleHands().empty());
    switcher = screen->GetParts().lightSwitcher;
    tapSwitch();
    ASSERT_TRUE(screen->IsSleep());
    EXPECT_FALSE(skip->IsAdsEnable);
    // A new hand is waited for, and handNear is not used again: it still refers to the one from
    // the first visit.
    hand = walker->WaitForHand(3);
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(walker->WaitUntil(
        [&] {
            return Shown(hand) &&
                   (FirstRunWalker::ScreenPoint(*hand->GetTransform()) - onSkip()).Magnitude() < 3;
        },
        2.5))
        << "the hand on the skip again";
    walker->Tap(*FirstRunWalker::Centre(skip->GetTransform()));
    // Checked well before the skip itself is over, so it is the press and not the completed step
    // that hides the hand.
    walker->Frames(2);
    EXPECT_TRUE(walker->VisibleHands().empty()) << "a press takes the hand away";
    ASSERT_TRUE(walker->WaitUntil([this] { return Completed(TutorialStep::TimeSkip); }, 8));
    EXPECT_TRUE(walker->WaitUntil([this] { return Current() == ContextType::Mood; }, 3));
    walker->Seconds(1);
    // The order matters: the context completes last, after both of its steps.
    EXPECT_EQ(steps, (std::vector<std::string>{"Sleeping", "TimeSkip", "EnergyContext"}));
    if (!c.fullTutorial) {
        EXPECT_TRUE(Panel().IsShown()) << "the context arrows come back";
    }
}

// Each row changes both settings, so the two rows cover both buttons and both forms of the
// tutorial without running all four combinations.
INSTANTIATE_TEST_SUITE_P(Buttons, FirstRunWalkSavesSkipTest,
                         ::testing::Values(SkipCase{"ThePlainSkipButton", false, true},
                                           SkipCase{"TheDreamCloudWithoutTheFullTutorial", true, false}),
                         [](const auto& info) { return info.param.name; });

// Starts at a satiety of 0.1 with a single apple, so the food runs out long before the pet is
// full. The rest of the way is set by hand to try the limit from both sides.
TEST_F(FirstRunWalkSavesTest, TheLastFoodEatenHidesTheFeedingHandAFoodGivenBringsItBackAndExactly095Feeds) {
    ASSERT_TRUE(Start({.done = {"MoodContext", "Squishing"},
                       .needs = std::array<float, 5>{0.9f, 0.1f, 0.9f, 0.9f, 0.9f},
                       .foods = {{FoodType::Apple, 1}}}));
    ASSERT_TRUE(walker->Follow(Arrow(ContextType::Satiety)));
    walker->Seconds(1);
    auto* screen = FirstRunWalker::Find<SatietyScreen>();
    ASSERT_NE(screen, nullptr);
    auto foods = walker->Project().Resolve<Game::Services::Food::IFoodService>();
    ASSERT_EQ(foods->GetFoodRecordsCount(), 1);
    // Empty when the apple has no cell or the cell is inactive, which is the case to expect once
    // the last one is eaten.
    const auto apple = [&]() -> std::optional<engine::Vector2> {
        auto* cell = screen->CellOf(FoodType::Apple);
        if (!cell || !cell->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
        return FirstRunWalker::ScreenPoint(*cell->GetTransform());
    };
    ASSERT_TRUE(walker->Follow(
        {.name = "feeding", .gesture = Gesture::Drag, .target = apple, .done = {}, .maxRounds = 1}));
    ASSERT_TRUE(walker->WaitUntil([&] { return foods->GetFoodRecordsCount() == 0; }, 3)) << "the apple eaten";
    // Long enough for the hand to show itself again if it were going to, so its absence means
    // something.
    walker->Seconds(3);
    EXPECT_TRUE(walker->VisibleHands().empty()) << "nothing left to carry";
    EXPECT_FALSE(Completed(TutorialStep::Feeding)) << "one apple is not enough";

    foods->AddFood(FoodType::Apple, 1);
    walker->Seconds(1);
    engine::Image* hand = walker->WaitForHand(2);
    ASSERT_NE(hand, nullptr) << "a new food brings the hand back";
    ASSERT_TRUE(apple());
    EXPECT_TRUE(walker->WaitUntil(
        [&] { return (FirstRunWalker::ScreenPoint(*hand->GetTransform()) - *apple()).Magnitude() < 6; }, 2))
        << "on the new apple";

    using Game::Properties::SatietyProperty;
    // Just under the limit, to prove that it is not rounded up; the next value, 0.95 itself,
    // already completes the step.
    SetNeed<SatietyProperty>(0.9499f);
    EXPECT_FALSE(Completed(TutorialStep::Feeding));
    SetNeed<SatietyProperty>(0.95f);
    EXPECT_TRUE(Completed(TutorialStep::Feeding));
    walker->Seconds(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"Feeding", "SatietyContext"}));
    // The feeding hand must be gone by now, so exactly one is expected, not at least one.
    EXPECT_TRUE(walker->WaitUntil([this] { return walker->VisibleHands().size() == 1; }, 1))
        << "only the arrow's hand, on to hygiene";
}

// The talking prompt in the mood context, while the pet listens through the synthetic microphone.
class FirstRunWalkSavesTalkingTest : public FirstRunWalkSavesTest {
protected:
    // All other steps are done and the daily reward is taken, so nothing else puts a hand or a
    // screen over the mood context.
    static CraftedSave Save(nlohmann::ordered_json config = nlohmann::ordered_json::object()) {
        return {.done = AllButTalking(), .config = std::move(config), .dailyRewardTaken = true};
    }
    std::shared_ptr<engine::Container> Mood() const { return FirstRunWalker::SceneContainer("MoodContext"); }
    // True only while the speech machine is in its recognition state. Without the mood scene, or
    // without a machine in it, the answer is false, so it can be polled while the scene is still
    // loading.
    bool Listening() const {
        auto mood = Mood();
        auto machine = mood ? mood->TryResolve<Game::Care::Speech::AudioRepeaterStateMachine>() : nullptr;
        return machine && dynamic_cast<Game::Care::Speech::RecognitionState*>(machine->CurrentState().get());
    }
    // Null means that no prompt is on screen, which is how the tests check its absence.
    static engine::GameObject* Bubble() { return engine::GameObject::Find("RecordAndSpeechBubble"); }
    // Read from the current walker's store, so it gives the number of the launch that is running.
    int Session() { return walker->Store().GetInt("APP_SESSION/NUMBER", 0); }
    static constexpr std::string_view kSkipKey =
        Game::Tutorial::Mood::RecordAndSpeechTutorialManager::kLastSkipSessionKey;
};

// Three launches on one store. The first skips the prompt, the second completes it by voice, and
// the third shows that a completed step brings no prompt at all.
TEST_F(FirstRunWalkSavesTalkingTest,
       ASkipKeepsThePromptAwayUntilTheNextLaunchWhereTheSyntheticVoiceCompletesIt) {
    // A minute of noise without a voice keeps the pet listening while nothing can complete the
    // step by accident.
    ASSERT_TRUE(Start(Save(), TestSignals::RoomNoise(60, kRate)));
    ASSERT_TRUE(walker->WaitUntil([this] { return Listening() && Bubble(); }, 3))
        << "the prompt while the pet listens";
    ASSERT_TRUE(walker->TapButton("SkipButton"));
    walker->Seconds(1);
    EXPECT_EQ(Bubble(), nullptr);
    // The two defaults differ on purpose: a skip that was never stored reads -1 and a session
    // never stored reads 0, so missing keys cannot pass as equal.
    EXPECT_EQ(walker->Store().GetInt(std::string(kSkipKey), -1), Session());
    // Away and back in the same run: the pet listens again, without the prompt.
    TapGauge(ContextType::Satiety);
    TapGauge(ContextType::Mood);
    ASSERT_EQ(Current(), ContextType::Mood);
    EXPECT_TRUE(walker->WaitUntil([this] { return Listening(); }, 3));
    walker->Seconds(1);
    EXPECT_EQ(Bubble(), nullptr) << "skipped for this run";

    // The next launch: the prompt is back, and a voice heard while it shows completes the step.
    const auto store = walker->SharedStore();
    // Kept before the restart, since afterwards Session reads the number of the new launch.
    const int skipped = Session();
    // Four seconds of noise come before the two of voice, which leaves the prompt time to appear
    // first. A voice heard earlier would not show that it counts while the prompt is up.
    ASSERT_TRUE(Start({},
                      TestSignals::Join({TestSignals::RoomNoise(4, kRate), TestSignals::Voice(2, kRate),
                                         TestSignals::RoomNoise(30, kRate)}),
                      store));
    EXPECT_GT(Session(), skipped);
    ASSERT_TRUE(walker->WaitUntil([this] { return Listening() && Bubble(); }, 3)) << "shown again";
    // Guards the order: the prompt shows with the voice still to come, and the step completes only
    // after that.
    EXPECT_FALSE(Completed(TutorialStep::RecordAndSpeech));
    ASSERT_TRUE(walker->WaitUntil([this] { return Completed(TutorialStep::RecordAndSpeech); }, 6))
        << "the voice heard";
    walker->Frames(30);
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_EQ(steps, std::vector<std::string>{"RecordAndSpeech"});

    // Learnt for good: no prompt after the launch that follows.
    ASSERT_TRUE(Start({}, TestSignals::RoomNoise(60, kRate), store));
    ASSERT_TRUE(walker->WaitUntil([this] { return Listening(); }, 3));
    // The manager itself is missing from the scene, not merely idle with its bubble hidden.
    EXPECT_EQ(Mood()->TryResolve<Game::Tutorial::Mood::RecordAndSpeechTutorialManager>(), nullptr);
    EXPECT_EQ(Bubble(), nullptr);
}

// Neither value has a prompt, but they differ in the log: 7 leaves a message about the setting,
// while -1 passes silently.
TEST_F(FirstRunWalkSavesTalkingTest, TypesMinusOneAndSevenShowNoPromptWhileThePetListens) {
    for (long type : {-1L, 7L}) {
        SCOPED_TRACE(type);
        // A capture of its own for each round, so the message from one type cannot be counted for
        // the other.
        engine::Log::Capture captured;
        ASSERT_TRUE(Start(Save({{"recordAndSpeechTutorialType", type}}), TestSignals::RoomNoise(60, kRate)));
        ASSERT_TRUE(walker->WaitUntil([this] { return Listening(); }, 3));
        walker->Seconds(1);
        EXPECT_EQ(Bubble(), nullptr);
        EXPECT_EQ(Mood()->TryResolve<Game::Tutorial::Mood::RecordAndSpeechTutorialManager>(), nullptr);
        // One line for both types: the message must be there for 7 and must not be there for -1.
        EXPECT_EQ(captured.Contains("\"recordAndSpeechTutorialType\" is 7"), type == 7);
        EXPECT_EQ(captured.Count("error"), 0) << captured.All();
    }
}

}  // namespace
}  // namespace app
