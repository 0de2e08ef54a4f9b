/*
 * Makes sure the preview scene is loaded whenever a customization screen comes to the front.
 * Appearing and becoming active both start the same check without waiting for it, and the check
 * either ends at once, joins the load under way or starts a new one behind the loader alert. The
 * load under way is kept in one function-level static, which is how separate screens find it.
 */
#include "customization/screens/BaseCustomizationScreen.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/async/SharedTask.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "ui/loader/LoaderAlert.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

namespace {

using Game::Services::Customization::ICustomizationPreviewService;

// The screen-side load under way, shared by the screens of one preview service while it runs.
struct RunningLoad {
    // Weak, so this static slot does not keep the service alive; once the service is gone, lock()
    // gives null and matches no live service.
    std::weak_ptr<ICustomizationPreviewService> preview;
    std::optional<engine::SharedTask<>> task;
};

RunningLoad& Running() {
    static RunningLoad running;
    return running;
}

// The pointers are taken by value so that the service and navigator outlive a screen destroyed
// during the load.
engine::Task<> LoadUnderLoader(std::shared_ptr<ICustomizationPreviewService> preview,
                               std::shared_ptr<Navigation::QueueNavigator> alerts) {
    engine::Ref<Navigation::QueueScreen> loader;
    try {
        if (alerts) loader = alerts->Enqueue<UI::Loader::LoaderAlert>();
        co_await preview->RequestPreviewSceneLoading();
    } catch (const engine::OperationCanceledException&) {
        engine::Log::Warning("BaseCustomizationScreen: the load of the customization scene was cancelled");
    } catch (const std::exception& e) {
        engine::Log::Error("BaseCustomizationScreen: the customization scene could not be loaded: {}", e.what());
    }
    // Left up, the loader's backdrop would catch every touch for good; an alert queued ahead of it stays.
    if (alerts) alerts->Remove(loader.Get());
}

}  // namespace

void BaseCustomizationScreen::Inject(engine::Injector& in) {
    in.TryResolve(_previewService);
    in.TryResolveId(_alertsNavigator, Navigation::NavigatorsIds::RootAlerts);
}

void BaseCustomizationScreen::OnAppear(std::function<void()> onComplete) {
    StackScreen::OnAppear(std::move(onComplete));
    TryLoadScene(_previewService, _alertsNavigator).Forget();
}

void BaseCustomizationScreen::OnBecameActive() {
    StackScreen::OnBecameActive();
    TryLoadScene(_previewService, _alertsNavigator).Forget();
}

engine::Task<> BaseCustomizationScreen::TryLoadScene(std::shared_ptr<ICustomizationPreviewService> preview,
                                                     std::shared_ptr<Navigation::QueueNavigator> alerts) {
    if (!preview || preview->IsPreviewSceneLoaded()) co_return;
    if (!alerts) engine::Log::Warning("BaseCustomizationScreen: no alerts navigator; the scene loads without a loader");
    RunningLoad& running = Running();
    // A finished task is not reused: if its load failed, the scene is still not loaded and the
    // next screen to ask tries again.
    if (!running.task || running.task->IsCompleted() || running.preview.lock() != preview) {
        running.preview = preview;
        running.task = LoadUnderLoader(preview, std::move(alerts)).Share();
    }
    // Awaits a copy, because a screen with another preview service may replace the shared slot
    // while this one is suspended.
    auto task = *running.task;
    co_await task;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
