// Squeezing the pet pauses while it is washed, on a pet that can really be squeezed.
#include <memory>

#include <gtest/gtest.h>

#include "care/squishing/ManualSquishingManager.h"
#include "care/squishing/testing/SqueezeScene.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/SoapingManager.h"
#include "care/washing/WashingSquishManager.h"
#include "pet/washing/SoapConfig.h"

namespace Game::Care::Washing {
namespace {

using Game::Quorbeline::View::KeyPointType;
using Testing::SqueezeScene;

const Game::Services::Washing::SoapConfig kSoap(Game::Services::Washing::SoapType::Cyan);

// A washing container under the squeeze scene's container, from which the manager under test gets
// its squeezing manager. Starting it initializes that manager, which then listens to the two
// events the tests raise by hand.
struct WashRig {
    WashRig() {
        washing = s.scene->CreateSubContainer();
        washing->Bind<SoapingManager>().AsSingle();
        washing->Bind<ShoweringInputProcessor>().AsSingle();
        // Bound under both interfaces, so the container's start and disposal reach Initialize and
        // Dispose.
        washing->Bind<WashingSquishManager, engine::IInitializable, engine::IDisposable>()
            .To<WashingSquishManager>()
            .AsSingle()
            .NonLazy();
        washing->Start();
        soaping = washing->Resolve<SoapingManager>();
        showering = washing->Resolve<ShoweringInputProcessor>();
        manager = washing->Resolve<WashingSquishManager>();
    }
    ~WashRig() {
        // A test may have closed the container itself.
        if (!washing->IsDisposed()) washing->Dispose();
    }
    // A finger pulls the left cheek and lifts; answers whether it held the skin.
    bool Squeeze() {
        const engine::Vector2 cheek = s.ScreenOf(KeyPointType::CheekLeft);
        s.Down(3, cheek);
        s.Drag(3, cheek, {-40, 0}, 4);
        // Read before the finger lifts, as a lifted finger holds nothing.
        const bool held = s.squishing->HeldPointers() > 0;
        s.Up(3);
        s.Seconds(0.2);
        return held;
    }

    // Declared first and so destroyed last: the container below is a child of this scene's.
    SqueezeScene s{{.squishing = {.propertiesImpact = false, .analytics = false, .restriction = false}}};
    std::shared_ptr<engine::Container> washing;
    std::shared_ptr<SoapingManager> soaping;
    std::shared_ptr<ShoweringInputProcessor> showering;
    std::shared_ptr<WashingSquishManager> manager;
};

TEST(WashingSquishTest, TheFirstSoapSampleStopsSqueezingAndTheEndOfTheRinseAllowsItAgain) {
    WashRig rig;
    ASSERT_TRUE(rig.Squeeze()) << "before the wash the pet can be squeezed";
    rig.soaping->AddBubble({}, kSoap);
    EXPECT_TRUE(rig.manager->IsSquishingStopped());
    EXPECT_FALSE(rig.s.squishing->IsStarted());
    EXPECT_FALSE(rig.Squeeze()) << "not while it is being soaped";
    // A second sample finds squeezing stopped already and leaves it so.
    rig.soaping->AddBubble({}, kSoap);
    EXPECT_FALSE(rig.s.squishing->IsStarted());

    rig.showering->NotifyShoweringFinished();
    // The second end calls Start on a manager that is running already; the squeeze below must
    // still work.
    rig.showering->NotifyShoweringFinished();
    EXPECT_FALSE(rig.manager->IsSquishingStopped());
    EXPECT_TRUE(rig.s.squishing->IsStarted());
    EXPECT_TRUE(rig.Squeeze()) << "clean again, and a repeated end listens once";
    EXPECT_EQ(rig.s.Touches(), 0);
}

TEST(WashingSquishTest, ClosingTheSceneMidWashAllowsSqueezingAgainUnlessTheManagerIsGone) {
    {
        WashRig rig;
        // No end of a rinse follows, so only the disposal can start squeezing again.
        rig.soaping->AddBubble({}, kSoap);
        rig.washing->Dispose();
        EXPECT_TRUE(rig.s.squishing->IsStarted());
        EXPECT_TRUE(rig.Squeeze());
        // The rig still holds the soaping manager, so it can take a sample after its container is
        // disposed; with the listener removed, squeezing stays on.
        rig.soaping->AddBubble({}, kSoap);
        EXPECT_TRUE(rig.s.squishing->IsStarted()) << "no longer listening";
    }
    {
        // In the washing scene the squeezing manager is bound, and so disposed, first.
        WashRig rig;
        rig.soaping->AddBubble({}, kSoap);
        rig.s.squishing->Dispose();
        // This still calls Start on the disposed squeezing manager, which a shared pointer keeps
        // alive; the call must change nothing.
        rig.washing->Dispose();
        EXPECT_FALSE(rig.s.squishing->IsStarted());
        EXPECT_FALSE(rig.Squeeze()) << "no squeezing handler is left on the input";
    }
}

}  // namespace
}  // namespace Game::Care::Washing
