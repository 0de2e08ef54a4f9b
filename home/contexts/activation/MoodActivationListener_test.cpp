/*
 * Plays real touches on the pet in a loaded home scene and checks what the mood activity changes:
 * the context's activation flag, the interstitial at the next switch, and the coin bar. The
 * fixture fixes the screen, tutorial, remote values and camera, then enters the mood context. Its
 * helpers switch contexts, rub and hold the cheek, lift the finger, and look up the coin manager
 * of the mood scene. SqueezeAndHold leaves the finger down, so a test chooses whether Lift or a
 * switch ends the squeeze.
 */
#include "home/contexts/activation/MoodActivationListener.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "care/squishing/ManualSquishingCurrencyManager.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scenes/SceneManager.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/view/KeyPointType.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Contexts::ActivationListeners {
namespace {

using Game::Care::ManualSquishingCurrencyManager;
using Game::Contexts::ContextController::ContextType;
using Game::Home::Testing::ContextsTestBed;

// The home scene with the real pet and real fingers, the camera framing the pet as the squeezing tests do;
// squeezing fills the coin bar, and a switch shows an interstitial only after the context's activity.
class MoodActivationListenerTest : public ::testing::Test {
protected:
    // Graphics and input get the same 540 by 960 size, so a pixel computed by the camera means the
    // same place to the touch simulator.
    void SetUp() override {
        bed.app.app().Extension<engine::Graphics>().UseNull(540, 960);
        bed.app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        simulator = std::make_unique<engine::InputSimulator>(bed.app.app());
        bed.tutorial->completed = {::Services::Tutorial::TutorialStep::Squishing,
                                   ::Services::Tutorial::TutorialStep::EnergyContext};
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, nlohmann::ordered_json>>{
                 {"coinsBySquishingInSecond", 3.0},
                 {"coinsBySquishingCap", 10},
                 {"coinsBySquishingAccumEnabled", true},
                 {"coinsBySquishingAccumEnabledTutorial", true},
                 {"coinsBySquishingAccumTarget", 100},
                 {"coinsBySquishingAccumMaxMultiplier", 3},
                 {"coinsBySquishingAccumReductionCoef", 1.0},
                 {"interAfterContextActivity", true},
                 {"firstSessionInterAfterContextsSwitch", 0},
                 {"interEachContextSwitch", 1}})
            bed.remote->values[key] = value;
        // The sizes, tutorial steps and remote values above are set first, so that whatever reads
        // them while the scene loads finds them.
        bed.LoadHome();
        engine::Transform* eye = engine::GameObject::Find("GameplayCamera")->GetTransform();
        eye->SetPosition({0, 0, 40});
        eye->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
        camera = eye->GetGameObject()->GetComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(12);
        bed.Frames(2);
        // A fatal failure in SetUp makes gtest skip the test body, so the test starts only when
        // mood was really entered.
        ASSERT_EQ(Switch(ContextType::Mood), "");
    }
    // Waits for the switch, runs half a second more and returns the error text; an empty string
    // means that it succeeded.
    std::string Switch(ContextType type) {
        std::string error = bed.Await(bed.system->ActivateSpecificContext(type, true));
        bed.app.Seconds(0.5);
        return error;
    }
    // Finds the pixel of the left cheek: the key point gives a vertex index, and that vertex goes
    // from mesh space to world space to the screen. It uses the original vertices, not the
    // current, perhaps squeezed, shape.
    engine::Vector2 Cheek() const {
        auto* view = bed.petView;
        const int v = view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::CheekLeft)->AttachedVertexIndex();
        const auto* mesh = view->UpdateableMesh();
        const engine::Vector3 s = camera->WorldToScreenPoint(
            mesh->GetTransform()->TransformPoint(mesh->OriginalVertices()[static_cast<std::size_t>(v)]));
        return {s.x, s.y};
    }
    // A finger on the cheek, rubbed to and fro five times by 60 px, then held for `seconds`; left down.
    void SqueezeAndHold(double seconds) {
        const engine::Vector2 at = Cheek();
        simulator->TouchDown(0, at);
        bed.Frames(1);
        // Ten moves of two frames each, out by 60 px and back; the last one returns to the cheek,
        // so the hold happens where the finger came down.
        for (int i = 0; i < 5; ++i)
            for (engine::Vector2 to : {at + engine::Vector2{60, 0}, at}) {
                simulator->TouchMove(0, to);
                bed.Frames(2);
            }
        bed.app.Seconds(seconds);
    }
    void Lift() {
        simulator->TouchUp(0);
        bed.Frames(2);
    }
    // Looks the scene up anew at each call, so after mood is entered again it gives that visit's
    // manager. The result is null when mood has no scene name in the configuration, or when the
    // container or the binding is not there.
    std::shared_ptr<ManualSquishingCurrencyManager> Coins() const {
        auto& scenes = engine::SceneManager::Current();
        const auto name = bed.config->GetSceneNameOf(ContextType::Mood);
        auto container = name ? scenes.GetSceneContainer(scenes.GetScene(*name)) : nullptr;
        return container ? container->TryResolve<ManualSquishingCurrencyManager>() : nullptr;
    }
    // Counts from the start of the test, so a later expectation includes the earlier switches to
    // the same placement.
    int Interstitials(const std::string& placement) const {
        return static_cast<int>(std::count(bed.ads->interstitials.begin(), bed.ads->interstitials.end(), placement));
    }

    // Declared before the simulator, which is built on its app: members are destroyed in reverse
    // order, so the simulator goes first.
    ContextsTestBed bed{{.withPet = true, .realInput = true}};
    std::unique_ptr<engine::InputSimulator> simulator;
    engine::Camera* camera = nullptr;
};

TEST_F(MoodActivationListenerTest, ASqueezeMakesTheNextSwitchTheActivitysAndASwitchMidSqueezeCutsItClean) {
    ASSERT_TRUE(bed.petView);
    // The control round: a switch without a squeeze adds no interstitial, so the one counted later
    // is due to the squeeze.
    ASSERT_EQ(Switch(ContextType::Satiety), "");
    EXPECT_EQ(Interstitials("contextChangedToSatiety"), 0) << "nothing was done in mood";
    ASSERT_EQ(Switch(ContextType::Mood), "");

    SqueezeAndHold(2);
    // The finger is still down here, so the flag was set by the start of the squeeze and not by
    // its end.
    EXPECT_TRUE(bed.system->IsContextActivated()) << "the squeeze's start is the mood activity";
    Lift();
    // Holding this pointer keeps the manager alive after its scene is gone, so its progress can
    // still be read then.
    std::shared_ptr<ManualSquishingCurrencyManager> coins = Coins();
    ASSERT_TRUE(coins);
    const float paid = coins->AccumulationProgress();
    EXPECT_GT(paid, 0) << "a whole squeeze fills the bar";
    ASSERT_NE(engine::GameObject::Find("CoinsProgress"), nullptr);

    // Read after the first squeeze was paid, so the later comparison covers only the squeeze that
    // the switch cuts.
    const int balance = bed.project.GetContainer()->Resolve<Game::Services::Currency::ICurrencyService>()->Balance();
    SqueezeAndHold(2);
    ASSERT_EQ(Switch(ContextType::Satiety), "");
    EXPECT_EQ(Interstitials("contextChangedToSatiety"), 1) << "the satiety command heard of the squeeze";
    // The finger comes up only after the mood scene has gone; this late lift must not pay either.
    Lift();
    EXPECT_EQ(coins->AccumulationProgress(), paid) << "the squeeze the switch cut paid nothing";
    EXPECT_EQ(bed.project.GetContainer()->Resolve<Game::Services::Currency::ICurrencyService>()->Balance(), balance);
    EXPECT_EQ(engine::GameObject::Find("CoinsProgress"), nullptr) << "the bar went with the mood scene";
    bed.app.Seconds(3.5);
    EXPECT_FALSE(bed.petView->UpdateableMesh()->IsUpdating()) << "nothing stays pinned: the body came to rest";

    ASSERT_EQ(Switch(ContextType::Mood), "");
    std::shared_ptr<ManualSquishingCurrencyManager> fresh = Coins();
    ASSERT_TRUE(fresh);
    // The old manager is still held, so its address cannot have been reused and different pointers
    // mean different managers.
    EXPECT_NE(fresh, coins);
    EXPECT_EQ(fresh->AccumulationProgress(), 0);
    EXPECT_EQ(fresh->AccumulationMultiplier(), 1);
    EXPECT_FALSE(bed.system->IsContextActivated()) << "a new visit starts without the activity";
}

}  // namespace
}  // namespace Game::Contexts::ActivationListeners
