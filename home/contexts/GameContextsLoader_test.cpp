/*
 * Runs the loader in a test bed against a registered hygiene scene that counts its builds and can
 * be told to fail. Start begins a request without waiting, so that several can overlap while
 * Frames moves time on; Await runs one request to its end and returns its error text, empty on
 * success. The build count shows whether a request really loaded the scene, joined another load or
 * merely recorded a scene already there.
 */
#include "home/contexts/GameContextsLoader.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "home/testing/ContextsTestBed.h"

namespace Game::Contexts {
namespace {

using ContextController::ContextType;
using Home::Testing::ContextsTestBed;

// The hygiene scene, counting its builds; it fails while `failures` is above zero.
class GameContextsLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRegistry::Register("HygieneContext", [this](engine::SceneBuildContext&) {
            // Counted before the failure below, so a failed build counts as well.
            ++builds;
            if (failures > 0) {
                --failures;
                throw std::runtime_error("no soap");
            }
            // A marker object by which the tests find the built scene and its container.
            engine::GameObject::Create("HygieneProbe");
        });
        bed.LoadHome();
    }

    ContextsTestBed bed;
    int builds = 0;
    int failures = 0;
};

TEST_F(GameContextsLoaderTest, TwoRequestsShareOneLoad) {
    auto first = bed.Start(bed.loader->LoadContextOf(ContextType::Hygiene));
    auto second = bed.Start(bed.loader->LoadContextOf(ContextType::Hygiene));
    // No frame has passed yet, so the entry exists but its task has not succeeded.
    EXPECT_FALSE(bed.loader->IsContextLoaded(ContextType::Hygiene)) << "not while loading";
    bed.Frames(5);
    EXPECT_TRUE(first->done && second->done);
    // The joined text is empty only if neither request failed.
    EXPECT_EQ(first->error + second->error, "");
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(bed.loader->IsContextLoaded(ContextType::Hygiene));
}

TEST_F(GameContextsLoaderTest, ASceneLoadedElsewhereIsRecordedAndUnloadedOnlyOnceRecorded) {
    EXPECT_EQ(bed.Await(bed.scenes->LoadScene("HygieneContext", engine::LoadSceneMode::Additive)), "");
    // Without a recorded load the unload returns at once and reports no error.
    EXPECT_EQ(bed.Await(bed.loader->UnloadContextOf(ContextType::Hygiene)), "");
    EXPECT_TRUE(bed.IsLoaded(ContextType::Hygiene)) << "a scene the loader never loaded is not its to unload";

    // Finds the scene already loaded and only records it, which is what lets the unload below
    // remove it.
    EXPECT_EQ(bed.Await(bed.loader->LoadContextOf(ContextType::Hygiene)), "");
    EXPECT_EQ(builds, 1) << "recorded, not loaded again";
    EXPECT_TRUE(bed.loader->IsContextLoaded(ContextType::Hygiene));
    EXPECT_EQ(bed.Await(bed.loader->UnloadContextOf(ContextType::Hygiene)), "");
    EXPECT_FALSE(bed.IsLoaded(ContextType::Hygiene));
    EXPECT_EQ(bed.Await(bed.loader->UnloadAllContexts()), "") << "nothing left: at once";
}

// The unload is still pending (the scene reported loaded) when the load is asked for.
TEST_F(GameContextsLoaderTest, AnUnloadThenALoadInOneFrameEndLoaded) {
    ASSERT_EQ(bed.Await(bed.loader->LoadContextOf(ContextType::Hygiene)), "");
    auto unload = bed.Start(bed.loader->UnloadContextOf(ContextType::Hygiene));
    // Started with no frame in between, so the load has to wait for the unload instead of settling
    // for the scene that is about to go.
    auto load = bed.Start(bed.loader->LoadContextOf(ContextType::Hygiene));
    bed.Frames(5);
    ASSERT_TRUE(unload->done && load->done);
    EXPECT_EQ(unload->error + load->error, "");
    // One build for the first load and one for the load after the unload.
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(bed.IsLoaded(ContextType::Hygiene));
    EXPECT_TRUE(bed.loader->IsContextLoaded(ContextType::Hygiene));
    EXPECT_NE(engine::GameObject::Find("HygieneProbe"), nullptr);
}

TEST_F(GameContextsLoaderTest, AFailedLoadFailsItsAwaitersAndTheNextRequestTriesAgain) {
    // Only the first build throws; the counter is back at zero for the retry.
    failures = 1;
    engine::Log::Capture capture;
    auto first = bed.Start(bed.loader->LoadContextOf(ContextType::Hygiene));
    // Joins the load that is about to fail, so it must receive the same error.
    auto second = bed.Start(bed.loader->LoadContextOf(ContextType::Hygiene));
    bed.Frames(5);
    EXPECT_NE(first->error.find("no soap"), std::string::npos) << first->error;
    EXPECT_NE(second->error.find("no soap"), std::string::npos) << second->error;
    EXPECT_FALSE(bed.loader->IsContextLoaded(ContextType::Hygiene));
    EXPECT_EQ(bed.Await(bed.loader->UnloadAllContexts()), "") << "the failure does not stay in the way";
    EXPECT_EQ(bed.Await(bed.loader->LoadContextOf(ContextType::Hygiene)), "");
    // The failed build and the retry. A third would mean that the second request had not shared
    // the first load.
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(bed.loader->IsContextLoaded(ContextType::Hygiene));
}

TEST_F(GameContextsLoaderTest, AContextWithoutASceneNameFailsNamingIt) {
    // The missing name is found before any scene is touched, and the message gives the context by
    // its table name.
    const std::string error = bed.Await(bed.loader->LoadContextOf(ContextType::None));
    EXPECT_NE(error.find("context None has no scene"), std::string::npos) << error;
}

TEST(GameContextsLoaderElsewhereTest, ALoadWhileAnotherSceneIsActiveFailsNamingBoth) {
    ContextsTestBed bed;
    engine::SceneRegistry::Register("Garden", [](engine::SceneBuildContext&) {});
    ASSERT_EQ(bed.Await(bed.scenes->LoadScene("Garden")), "");
    // Loaded additively, the home scene does not become the active one; Garden stays active, which
    // is the mismatch wanted here.
    ASSERT_EQ(bed.Await(bed.scenes->LoadScene(ContextsTestBed::kHome, engine::LoadSceneMode::Additive)), "");
    auto& manager = engine::SceneManager::Current();
    // LoadHome is not called in this test, so the loader is taken from the home scene's own
    // container.
    auto loader = manager.GetSceneContainer(manager.GetScene(ContextsTestBed::kHome))->Resolve<GameContextsLoader>();
    const std::string error = bed.Await(loader->LoadContextOf(ContextType::Hygiene));
    EXPECT_NE(error.find("\"Garden\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"TestHome\""), std::string::npos) << error;
    EXPECT_FALSE(bed.IsLoaded(ContextType::Hygiene));
    // The registry is reached statically, so Garden would otherwise stay registered for later
    // tests.
    engine::SceneRegistry::Unregister("Garden");
}

// A context scene hangs under the home scene: it resolves what the home binds, its signals reach the home,
// and a single load elsewhere takes it before the home.
TEST_F(GameContextsLoaderTest, AContextSceneLivesUnderTheHomeScene) {
    ASSERT_EQ(bed.Await(bed.loader->LoadContextOf(ContextType::Hygiene)), "");
    auto& manager = engine::SceneManager::Current();
    auto hygiene = manager.GetContainerFor(engine::GameObject::Find("HygieneProbe"));
    ASSERT_NE(hygiene, nullptr);
    EXPECT_EQ(hygiene->GetParent(), bed.home.get());
    // The hygiene scene gets the home's own system, the same object, through its parent container.
    EXPECT_EQ(hygiene->Resolve<ContextController::ContextControlSystem>(), bed.system);

    bed.Frames(2);
    // Fired on the bus the child scene resolves, yet the home's system has to act on it.
    hygiene->Resolve<engine::SignalBus>()->Fire(
        UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal{
            ContextType::Energy, true, nullptr});
    bed.Frames(5);
    EXPECT_EQ(bed.system->CurrentContext()->GetContextType(), ContextType::Energy);
    // Loaded again so that a context scene is present when Garden replaces everything below.
    ASSERT_EQ(bed.Await(bed.loader->LoadContextOf(ContextType::Hygiene)), "") << "the energy switch unloaded it";

    engine::SceneRegistry::Register("Garden", [](engine::SceneBuildContext&) {});
    engine::Log::Capture capture;
    // No mode is given, so this is a single load, which takes down the home scene and the context
    // scene under it.
    EXPECT_EQ(bed.Await(bed.scenes->LoadScene("Garden")), "");
    EXPECT_TRUE(bed.LoadedContexts().empty());
    EXPECT_FALSE(manager.IsLoaded(ContextsTestBed::kHome));
    // Taking the scenes down in the wrong order could show up as logged errors, so none may
    // appear.
    EXPECT_EQ(capture.Count("error"), 0);
    engine::SceneRegistry::Unregister("Garden");
}

}  // namespace
}  // namespace Game::Contexts
