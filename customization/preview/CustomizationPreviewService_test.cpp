/*
 * Tests the preview service against a real wardrobe, with scene loading under the test's control.
 * ScriptedScenes suspends each load until the test calls Finish or Fail, and PreviewBed wires it
 * to the service, an alerts queue and a stack for customization screens. The tests then advance
 * frames and compare the load requests and the head and size of the queue. The first test covers
 * profiles, the other two cover shared loads, the loader and failure.
 */
#include "customization/preview/CustomizationPreviewService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customization/screens/BaseCustomizationScreen.h"
#include "customization/service/testing/WardrobeTestBed.h"
#include "engine/async/CompletionSource.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "ui/loader/LoaderAlert.h"

namespace Game::Services::Customization {
namespace {

using Profile = ICustomizationPreviewService::Profile;
using Screens = std::vector<std::string>;

// Loads as the test finishes it; counts the loads asked for.
class ScriptedScenes final : public ::Services::Scenes::IScenesService {
public:
    bool IsLoaded(const std::string& sceneName) const override { return loaded.contains(sceneName); }
    engine::Task<> LoadScene(std::string sceneName, engine::LoadSceneMode mode, ::Services::Scenes::ExtraBindings,
                             ::Services::Scenes::ContainerMode containerMode, ::Services::Scenes::ExtraBindings) override {
        // Writes the mode and container choice into the text, so one comparison checks all three:
        // "CustomizationFace single" means single mode with no child container.
        requests.push_back(sceneName + (mode == engine::LoadSceneMode::Single ? " single" : " additive") +
                           (containerMode == ::Services::Scenes::ContainerMode::None ? "" : " child"));
        // The coroutine holds its own pointer to the source, so a later load can replace `running`
        // without ending this one's wait.
        auto source = std::make_shared<engine::CompletionSource<>>();
        running = source;
        // A failure is thrown from here, which skips the insert below and leaves the scene not
        // loaded.
        co_await source->GetTask();
        loaded.insert(sceneName);
    }
    engine::Task<> UnloadScene(std::string) override { co_return; }

    // Finish and Fail act on the latest load and need one to have been started, as `running` is
    // null until then.
    void Finish() { running->TrySetResult(); }
    void Fail() { running->TrySetException(std::make_exception_ptr(std::runtime_error("no such scene"))); }

    std::set<std::string> loaded;
    std::vector<std::string> requests;
    std::shared_ptr<engine::CompletionSource<>> running;
};

using Notice = Navigation::Testing::TestScreen<Navigation::QueueScreen, "Test.Notice">;

// Adds nothing but a type name, so the screen tests exercise the base class's own loading.
class CustomizationScreenUnderTest final : public UI::Root::ScreensNavigator::Screens::Customization::BaseCustomizationScreen {
public:
    static constexpr Navigation::ScreenTypeName<CustomizationScreenUnderTest> TypeName{"Test.CustomizationScreen"};
};

// The wardrobe with the preview service over scripted scenes, its alerts queue holding the loader and a notice.
struct PreviewBed : Testing::WardrobeTestBed {
    PreviewBed() {
        // The loader alert is the real one; only the notice is a test screen.
        bed.AddQueue(Navigation::NavigatorsIds::RootAlerts,
                     {Navigation::ScreenTemplate::Of<UI::Loader::LoaderAlert>(UI::Loader::LoaderAlert::Prefab()),
                      Navigation::Testing::TestScreenTemplate<Notice>("Notice")});
        bed.AddStack("CustomizationScreens",
                     {Navigation::Testing::TestScreenTemplate<CustomizationScreenUnderTest>("Customization")});
        bed.Container().Bind<::Services::Scenes::IScenesService>().FromInstance(
            std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        // The real service under test, which receives the scripted scenes through its injection.
        bed.Container().Bind<ICustomizationPreviewService>().To<CustomizationPreviewService>().AsSingle();
        // The bindings above have to be in place before the start, and the service is resolved
        // after it.
        Start();
        preview = bed.Container().Resolve<ICustomizationPreviewService>();
        preview->Bootstrap();
        alerts = bed.Queue(Navigation::NavigatorsIds::RootAlerts);
    }
    // Gives the head's name, if there is a head, followed by the queue size, which counts the
    // head: a notice with a loader behind it reads "Notice", "2", and an empty queue just "0".
    Screens Alerts() const {
        Screens names;
        if (auto* head = alerts->GetCurrent()) names.push_back(head->GetGameObject()->GetName());
        names.push_back(std::to_string(alerts->GetQueueSize()));
        return names;
    }
    // The path a screen takes, with the loader, unlike a direct request to the service.
    engine::Task<> TryLoad() {
        return UI::Root::ScreensNavigator::Screens::Customization::BaseCustomizationScreen::TryLoadScene(preview, alerts);
    }

    std::shared_ptr<ScriptedScenes> scenes = std::make_shared<ScriptedScenes>();
    std::shared_ptr<ICustomizationPreviewService> preview;
    std::shared_ptr<Navigation::QueueNavigator> alerts;
};

TEST(CustomizationPreviewServiceTest, TryingOnChangesOnlyThePreviewAndClearsTheMarkOfOwnedItems) {
    PreviewBed bed;
    EXPECT_EQ(bed.preview->CurrentPreviewProfile(), Profile{}) << "empty until a screen resets it";
    // Both hats start out marked as new; one is for sale and the other owned, so the two outcomes
    // can be told apart.
    bed.service->MarkUnwatchedItem("hat_coins");
    bed.service->MarkUnwatchedItem("hat_premium");
    // A copy taken before any preview, used below to show that the worn profile stays as it was.
    const Profile dressed = bed.service->CurrentProfile();
    bed.preview->ResetPreview(dressed, {});
    EXPECT_EQ(bed.preview->CurrentPreviewProfile(), dressed);

    bed.preview->PreviewItem(bed.items.coinHat);
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, bed.items.coinHat);
    EXPECT_EQ(bed.service->CurrentProfile(), dressed);
    // Nothing tried on is written to the store either.
    EXPECT_FALSE(bed.store->HasKey("CUSTOMIZATION_PROFILE/HAT"));
    EXPECT_FALSE(bed.service->IsItemWatched("hat_coins")) << "still for sale, still new";

    bed.preview->PreviewItem(bed.items.premiumHat);
    EXPECT_TRUE(bed.service->IsItemWatched("hat_premium")) << "owned: looked at now";
    // A null item only logs a warning and must not clear the hat just put on.
    bed.preview->PreviewItem(nullptr);
    bed.preview->PreviewItem(bed.items.chest);
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, bed.items.premiumHat) << "none and a chest change no slot";
    EXPECT_TRUE(bed.preview->IsAnyOfTypeSelected(CustomizationType::Hat));
    // The default hat slot is empty, so a previewed premium hat differs from it.
    EXPECT_FALSE(bed.preview->IsDefault(CustomizationType::Hat, bed.service->DefualtProfile()));

    // Back to what the pet wears, the empty hat slot included.
    bed.preview->ResetPreview(bed.service->CurrentProfile(), {});
    EXPECT_EQ(bed.preview->CurrentPreviewProfile(), dressed);
    // Two empty slots compare equal, so an empty hat counts as the default here.
    EXPECT_TRUE(bed.preview->IsDefault(CustomizationType::Hat, bed.service->DefualtProfile()));

    // Slots left empty take the fallback's item.
    Profile fallback;
    // The hat slot of `dressed` is empty and its body slot is filled, so this fallback tests both
    // cases at once.
    fallback.hat = bed.items.freeHat;
    fallback.body = bed.items.pink;
    bed.preview->ResetPreview(dressed, fallback);
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, bed.items.freeHat);
    // The pink body of the fallback is ignored, because the pet already wears blue.
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().body, bed.items.blue);
    // Copying from a profile without a hat takes the free hat off again.
    bed.preview->SetDefaultByType(CustomizationType::Hat, bed.service->DefualtProfile());
    EXPECT_EQ(bed.preview->CurrentPreviewProfile().hat, nullptr);

    const Profile before = bed.preview->CurrentPreviewProfile();
    // The fallback has no body pattern and neither does the preview, so the copy changes nothing.
    bed.preview->SetDefaultByType(CustomizationType::BodyPattern, fallback);
    EXPECT_EQ(bed.preview->CurrentPreviewProfile(), before);
    EXPECT_FALSE(bed.preview->IsAnyOfTypeSelected(CustomizationType::Stickers));
    // Compared with an identical profile, stickers still don't count as default.
    EXPECT_FALSE(bed.preview->IsDefault(CustomizationType::Stickers, before));
}

// Covers three overlapping requests for one scene, then a screen shown once the scene is there.
TEST(CustomizationPreviewServiceTest, TheSceneLoadsOnceUnderOneLoaderThatOnlyItTakesDown) {
    PreviewBed bed;
    // A notice came first: the loader waits behind it and must leave it up.
    bed.alerts->Enqueue<Notice>();
    // Two requests come through the screen path with its loader and one goes straight to the
    // service; all are made before the scene is loaded.
    auto first = bed.TryLoad().Share();
    auto second = bed.TryLoad().Share();
    auto direct = bed.preview->RequestPreviewSceneLoading().Share();
    // Time for the requests to reach the scripted load, which then stays open until Finish.
    bed.bed.app.Frames(2);
    EXPECT_EQ(bed.scenes->requests, Screens{"CustomizationFace single"}) << "one load for every request";
    EXPECT_EQ(bed.Alerts(), (Screens{"Notice", "2"})) << "one loader, queued behind the notice";
    bed.scenes->Finish();
    bed.bed.app.Frames(3);
    // The single Finish completes every waiting request.
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted() && direct.IsCompleted());
    EXPECT_TRUE(bed.preview->IsPreviewSceneLoaded());
    // The loader has left from behind the notice, and the notice still heads the queue.
    EXPECT_EQ(bed.Alerts(), (Screens{"Notice", "1"}));

    // Loaded: a screen that appears over it shows no loader and loads nothing.
    bed.bed.Stack("CustomizationScreens")->Push<CustomizationScreenUnderTest>();
    bed.bed.app.Frames(3);
    // Still the one request from before, since a loaded scene ends a request early.
    EXPECT_EQ(bed.scenes->requests.size(), 1u);
    EXPECT_EQ(bed.Alerts(), (Screens{"Notice", "1"}));
}

// Covers the load started by a screen itself, and what remains after it fails.
TEST(CustomizationPreviewServiceTest, AScreenLoadsTheSceneAndAFailedLoadStillDropsTheLoader) {
    PreviewBed bed;
    bed.bed.Stack("CustomizationScreens")->Push<CustomizationScreenUnderTest>();
    bed.bed.app.Frames(2);
    EXPECT_EQ(bed.scenes->requests.size(), 1u) << "appearing and becoming active share one load";
    // With no notice in the way, the loader heads the queue.
    EXPECT_EQ(bed.Alerts(), (Screens{"LoaderAlert", "1"}));
    bed.scenes->Fail();
    bed.bed.app.Frames(3);
    // The loader is gone although the load threw, so a failure can't leave the player stuck behind
    // it.
    EXPECT_EQ(bed.Alerts(), Screens{"0"});
    EXPECT_FALSE(bed.preview->IsPreviewSceneLoaded());

    // The failure is the request's own; the next one tries again.
    auto retry = bed.preview->RequestPreviewSceneLoading().Share();
    // No frame has run since the retry, so the second load is asked for within the request itself.
    EXPECT_EQ(bed.scenes->requests.size(), 2u);
    bed.scenes->Fail();
    bed.bed.app.Frames(2);
    // A direct request passes the load's exception on to its caller.
    EXPECT_EQ(retry.Status(), engine::TaskStatus::Faulted);
}

}  // namespace
}  // namespace Game::Services::Customization
