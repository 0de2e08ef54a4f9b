/*
 * Plays visits to the garden scene and checks when the hint hand appears, on which pot, and when
 * the tutorial step is recorded. Open writes the config and the saved plants, binds the services
 * and loads the scene, which installs the tutorial through the registered installer. The
 * parameterised test then walks through a list of steps, each an idle time, a check and possibly a
 * touch. The remaining test covers a garden whose step was completed before loading.
 */
#include "tutorial/garden/GardenTutorial.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Image.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"
#include "home/testing/ContextsTestBed.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/GardenPlantSelector.h"
#include "minigames/garden/GardenScene.h"
#include "minigames/garden/PlantAnimator.h"
#include "minigames/garden/testing/GardenTestBed.h"

namespace Game::Tutorial::Garden {
namespace {

using MiniGames::Garden::GardenPlantBehaviour;
using MiniGames::Garden::Memento::DefaultPlantMemento;
using MiniGames::Garden::Memento::PlantStateType;
using ::Services::Tutorial::TutorialStep;

// In seconds, as AddSeconds takes them.
constexpr double Hour = 3600;

// A pot's saved plant: its stage, when the stage began (hours ago) and whether it has its fertiliser.
struct Saved {
    PlantStateType type;
    double startedHoursAgo;
    bool fertilised = false;
};

// The garden scene as the game loads it, with real touches through the input service, the registered
// garden tutorial and the tutorial steps in memory.
class GardenTutorialTest : public ::testing::Test {
protected:
    // Everything the scene reads while loading has to be in place first: config, saved plants,
    // screen size and bindings. A test that wants the step already completed sets it before
    // calling this.
    void Open(const std::map<int, Saved>& saved = {}, const std::map<std::string, int>& config = {}) {
        bed.config->values = {{"startDeltaTutorial", 3}, {"secondDeltaTutorial", 5}, {"activeIntaractionTutorial", 4}};
        // Entries given by the test replace the defaults key by key, so a visit names only what it
        // changes.
        for (const auto& [key, value] : config) bed.config->values[key] = value;
        Utils::Persistent::PersistentStringDictionary records{bed.store, "GARDEN"};
        // Taken from the plants' own clock, so the ages written here are the ages the plants see.
        const engine::DateTime now = GardenPlantBehaviour::Now();
        for (const auto& [pot, plant] : saved) {
            DefaultPlantMemento memento;
            // Each saved stage lasts 24 hours from its start: one begun 25 hours ago ended an hour
            // ago, one begun an hour ago has 23 left.
            const engine::DateTime start = now.AddSeconds(-plant.startedHoursAgo * Hour);
            memento.state = {plant.type, start, start.AddSeconds(24 * Hour), plant.fertilised, true};
            // Records are keyed by the pot's index as text, the same index that Pot uses in the
            // object name.
            records.Set(std::to_string(pot), memento.ToJson(bed.app.clock()));
        }
        // Fixes the pixel space in which OnScreen and Tap work.
        bed.app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        c.Install<::Services::Input::InputServiceInstaller>();
        bed.BindServicesInto(c);
        // The container gets the fixture's own fake, so Recorded sees what the manager completes.
        c.Bind<::Services::Tutorial::ITutorialService>().FromInstance(
            std::static_pointer_cast<::Services::Tutorial::ITutorialService>(tutorial));
        auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        // Runs the real InstallGardenTutorial, including its check for a completed step.
        tutorials->AddForScene(std::string(MiniGames::Garden::kGardenSceneName),
                               [](engine::Container& scene, engine::GameObject*) { InstallGardenTutorial(scene); });
        c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        project.Start();
        // The scene registers itself from a library object nothing here otherwise reaches.
        MiniGames::Garden::RegisterGardenScene();
        // The load's result is dropped; the frames run below carry it through, and the container
        // is fetched only after them.
        engine::SceneManager::Current()
            .LoadSceneAsync(std::string(MiniGames::Garden::kGardenSceneName), engine::LoadSceneMode::Single, {},
                            project.GetContainer())
            .Forget();
        bed.app.Frames(3);
        auto& scenes = engine::SceneManager::Current();
        garden = scenes.GetSceneContainer(scenes.GetScene(std::string(MiniGames::Garden::kGardenSceneName)));
        ASSERT_NE(garden, nullptr);
        // A plain pointer into the scene, valid only while the garden stays loaded.
        camera = garden->Resolve<engine::Camera>(MiniGames::Garden::GardenPlantSelector::GARDEN_CAMERA).get();
        // The hand waits inactive, out of Find's reach.
        if (engine::GameObject* canvas = engine::GameObject::Find("GardenTutorialCanvas"))
            hand = canvas->GetComponentInChildren<engine::Image>(true);
    }

    // Null when no object has that name; callers pass the index of an existing pot.
    GardenPlantBehaviour* Pot(int index) const {
        engine::GameObject* pot = engine::GameObject::Find("Pot" + std::to_string(index));
        return pot ? pot->GetComponent<GardenPlantBehaviour>() : nullptr;
    }
    // Where a pot shows on the screen, in pixels from the bottom left.
    engine::Vector2 OnScreen(int pot) const {
        // Uses the pot's transform and the garden camera, the same pair from which the manager
        // places the hand.
        const engine::Vector3 at =
            camera->WorldToScreenPoint(Pot(pot)->GetPlantAnimator()->PotTransform()->GetPosition());
        return {at.x, at.y};
    }
    // Down and up fall in separate frames, so the press is processed before the release.
    void Tap(engine::Vector2 at) {
        auto& fingers = bed.app.app().Extension<engine::InputSimulator>();
        fingers.TouchDown(0, at);
        bed.app.Frame();
        fingers.TouchUp(0);
        bed.app.Frame();
    }
    // A missing hand counts as not shown, so this can also be asked when no tutorial was
    // installed.
    bool Shown() const { return hand && hand->GetGameObject()->ActiveInHierarchy(); }
    bool Recorded() const { return tutorial->completed.contains(TutorialStep::GardenTutorial); }

    // Declared before the project context and therefore destroyed after it, so the bed outlives
    // the container its services were bound into.
    MiniGames::Garden::Testing::GardenTestBed bed;
    engine::ProjectContext project;
    std::shared_ptr<Home::Testing::FakeTutorial> tutorial = std::make_shared<Home::Testing::FakeTutorial>();
    std::shared_ptr<engine::Container> garden;
    engine::Camera* camera = nullptr;
    engine::Image* hand = nullptr;
};

// One step of a visit: idle seconds, then what shows, then a touch (after which no hand shows).
enum class Touch { None, Wall, Pot };
struct Step {
    double idle;
    bool shown;   // a hand after the idle time
    int at = -1;  // the pot it taps on, when shown
    // Whether the step is completed after the idle time, before this step's touch.
    bool recorded = false;
    Touch touch = Touch::None;
    int pot = -1;  // the pot touched
};

// One parameter set: the garden as saved, config changes over the defaults, and the steps played
// in order in a single loaded scene. Idle time and count carry over from one step to the next.
struct Visit {
    const char* name;
    std::map<int, Saved> saved;
    std::map<std::string, int> config;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Visit's namespace;
// failures then print the name instead of raw bytes.
void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.name; }

class GardenTutorialVisitTest : public GardenTutorialTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(GardenTutorialVisitTest, HintsComeAfterIdleTimeAtTheNeediestPotUntilTheCountIsReached) {
    const Visit& visit = GetParam();
    Open(visit.saved, visit.config);
    ASSERT_NE(hand, nullptr);
    // On the wall between the shelves and the pots' columns.
    const engine::Vector3 wall3 = camera->WorldToScreenPoint({0, -1.1f, 0});
    // A touch here restarts the idle time but tends no plant, so it leaves the count alone.
    const engine::Vector2 wall{wall3.x, wall3.y};
    for (std::size_t i = 0; i < visit.steps.size(); ++i) {
        const Step& step = visit.steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // Idle time first, then the checks, then the touch: the expected values describe the
        // moment before the touch.
        bed.app.Seconds(step.idle);
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(Recorded(), step.recorded);
        if (step.shown && step.at >= 0) {
            // The hand's position on the canvas is compared directly with the pot's screen pixels,
            // with two pixels allowed for rounding.
            const engine::Vector3 at = hand->GetTransform()->GetPosition();
            const engine::Vector2 pot = OnScreen(step.at);
            EXPECT_NEAR(at.x, pot.x, 2) << "the hand on pot " << step.at;
            EXPECT_NEAR(at.y, pot.y, 2) << "the hand on pot " << step.at;
        }
        // Without a touch the hand, if shown, stays up and the next step's idle time simply
        // continues.
        if (step.touch == Touch::None) continue;
        if (step.touch == Touch::Wall) {
            Tap(wall);
        } else {
            GardenPlantBehaviour* pot = Pot(step.pot);
            // Read before the tap, which must change one of them: planting moves the stage,
            // tending sets the fertiliser. Otherwise a tap that missed the pot would pass
            // unnoticed.
            const int stage = pot->GetOrderState();
            const bool fertilised = pot->IsFertilizer();
            // Aims 20 pixels above the pot's origin, since y grows upwards from the bottom left.
            Tap(OnScreen(step.pot) + engine::Vector2{0, 20});
            EXPECT_TRUE(pot->GetOrderState() != stage || pot->IsFertilizer() != fertilised) << "the tap acted";
        }
        EXPECT_FALSE(Shown()) << "a touch hides the hand";
    }
}

// A pot that grew past ripeness long ago has died.
const Saved kRipe{PlantStateType::GrowthState, 25};
// Its 24-hour stage ended six hours ago, against one hour for kRipe.
const Saved kDead{PlantStateType::GrowthState, 30};
const Saved kFertilised{PlantStateType::GrowthState, 1, true};

// Covers pots 0 to 7, so PlantToShow passes over each of them and returns null.
std::map<int, Saved> AllFertilised() {
    std::map<int, Saved> all;
    for (int i = 0; i < 8; ++i) all[i] = kFertilised;
    return all;
}

// Idle times bracket each threshold: 4.8 s shows nothing yet, and 0.4 s more passes the 5 s delay.
// Where there is nothing to point at, no touch is needed: hints are counted at about 3, 8, 13 and
// 18 s and the step is recorded at about 23 s, between the checks at 22.8 and 23.2 s. With delays
// of 1 and 2 s and a count of 1, the only hint comes after 1 s, and the step is recorded 2 s after
// the touch that hides it.
INSTANTIATE_TEST_SUITE_P(
    Visits, GardenTutorialVisitTest,
    ::testing::Values(
        Visit{"defaults without plant interactions: 3 s, then 5 s after each touch; four hints, then 5 s records",
              {},
              {},
              {{2.9, false},
               {0.2, true, 0, false, Touch::Wall},
               {4.8, false},
               {0.4, true, 0, false, Touch::Wall},
               {4.8, false},
               {0.4, true, 0, false, Touch::Wall},
               {4.8, false},
               {0.4, true, 0, false, Touch::Wall},
               {4.8, false},
               {0.4, false, -1, true},
               {20, false, -1, true}}},
        Visit{"a touch during the idle time starts it again",
              {},
              {},
              {{2.5, false, -1, false, Touch::Wall}, {2.9, false}, {0.2, true, 0}}},
        Visit{"plant interactions without a hint count; a tap on the hinted pot counts once, as the hint",
              {},
              {},
              {{1, false, -1, false, Touch::Pot, 3},  // planted: 1
               {2.9, false},
               // The sprout before the empty pots; the tap fertilises it: 2.
               {0.2, true, 3, false, Touch::Pot, 3},
               // Fertilised, it is passed over for the first empty pot.
               {4.8, false},
               {0.4, true, 0, false, Touch::Wall},  // 3
               {4.8, false},
               {0.4, true, 0, false, Touch::Wall},  // 4
               {4.8, false},
               {0.4, false, -1, true}}},
        Visit{"a dead unfertilised plant before a ripe one, fertilised ones passed over",
              {{0, kFertilised}, {1, kRipe}, {2, kDead}},
              {},
              {{3.1, true, 2}}},
        Visit{"nothing to point at: each hint is counted all the same",
              AllFertilised(),
              {},
              {{3.1, false}, {19.7, false}, {0.4, false, -1, true}}},
        Visit{"the configured times and count",
              {},
              {{"startDeltaTutorial", 1}, {"secondDeltaTutorial", 2}, {"activeIntaractionTutorial", 1}},
              {{0.9, false}, {0.2, true, 0, false, Touch::Wall}, {1.8, false}, {0.4, false, -1, true}}}));

TEST_F(GardenTutorialTest, ALearntGardenHasNoHand) {
    // Has to come before Open, because the step is checked only while the scene is being
    // installed.
    tutorial->completed.insert(TutorialStep::GardenTutorial);
    Open();
    // Open found no tutorial canvas to take a hand from; the next check shows that no manager was
    // bound either.
    EXPECT_EQ(hand, nullptr);
    EXPECT_EQ(garden->TryResolve<GardenTutorialManager>(), nullptr);
}

}  // namespace
}  // namespace Game::Tutorial::Garden
