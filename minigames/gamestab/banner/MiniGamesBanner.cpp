/*
 * Decides whether the games tab banner shows, in which of two layouts, and whether it points to a
 * game or to a low need of the pet. Inject collects the services, Awake makes the first choice,
 * and the two bus events run the same InitBanner again. The choice is worked out from the services
 * on each run, so no earlier result has to be kept in step.
 */
#include "minigames/gamestab/banner/MiniGamesBanner.h"

#include <exception>
#include <string>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/minigames/framework/MiniGamesScreenParameters.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "minigames/framework/MiniGameApplySignal.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "pet/needs/IPropertiesService.h"
#include "ui/minigames/MiniGamesBannerPropertiesView.h"

namespace Game::MiniGames {

using ::Services::Tutorial::TutorialStep;

// Services may be absent, and the null checks below decide what that means: no tutorial service
// hides the banner, no customization service means the default layout, and no properties service
// means the game view.
void MiniGamesBanner::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
    in.TryResolve(_tutorialService);
    in.TryResolve(_customizationService);
    in.TryResolve(_propertiesService);
    in.TryResolve(_remoteConfigService);
    UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreenParameters parameters;
    if (in.TryResolve(parameters)) _forceGames = parameters.forceGames;
}

void MiniGamesBanner::Awake() {
    InitBanner();
    if (!_signalBus) return;
    // With this flag on, the banner keeps the state chosen above and does not listen for changes.
    if (_remoteConfigService && _remoteConfigService->GetValue(kOldLogicKey).BoolValue()) return;
    try {
        _signalBus->Subscribe<Game::InGameEvents::NewCustomizationUnlockedEvent>(this, &MiniGamesBanner::InitBanner);
        _signalBus->Subscribe<Game::Services::MiniGames::MiniGameApplySignal>(this, &MiniGamesBanner::InitBanner);
        _subscribed = true;
    } catch (const std::exception& e) {
        engine::Log::Warning("MiniGamesBanner: it will not refresh: {}", e.what());
    }
}

void MiniGamesBanner::OnDestroy() {
    if (!_signalBus || !_subscribed) return;
    _signalBus->TryUnsubscribe<Game::InGameEvents::NewCustomizationUnlockedEvent>(this, &MiniGamesBanner::InitBanner);
    _signalBus->TryUnsubscribe<Game::Services::MiniGames::MiniGameApplySignal>(this, &MiniGamesBanner::InitBanner);
    _subscribed = false;
}

// "none" hides the banner outright, and "tutorial" hides it once EnergyContext is completed.
// Another value, or no config service, leaves it visible.
bool MiniGamesBanner::IsStrategyHidden() const {
    const std::string strategy = _remoteConfigService ? _remoteConfigService->GetValue(kStrategyKey).StringValue() : "";
    if (strategy == "none") return true;
    if (strategy == "tutorial") return _tutorialService && _tutorialService->IsStepCompleted(TutorialStep::EnergyContext);
    return false;
}

void MiniGamesBanner::InitBanner() {
    const bool opened = _tutorialService && _tutorialService->IsStepCompleted(TutorialStep::MiniGameOpening);
    if (!opened || IsStrategyHidden()) {
        GetGameObject()->SetActive(false);
        return;
    }
    // _forceGames overrides both choices: with an unwatched item and a low need it still gives the
    // default layout and the game view.
    const bool small = HasUnwatchedCustomization() && !_forceGames;
    if (engine::GameObject* container = smallContainer.Get()) container->SetActive(small);
    if (engine::GameObject* container = defaultContainer.Get()) container->SetActive(!small);
    const InfoType type = HasLowLevelProperty() && !_forceGames ? InfoType::Property : InfoType::Game;
    // The other kind's previews go, so that a refresh that changes the kind leaves one view drawn.
    for (const ViewObjectWithType& view : small ? smallViews : defaultViews)
        if (engine::GameObject* preview = view.preview.Get()) preview->SetActive(view.type == type);
}

bool MiniGamesBanner::HasUnwatchedCustomization() const {
    return _customizationService && _customizationService->GetPriorItem(true) != nullptr;
}

// One low need is enough, and the threshold itself counts as low: at a threshold of 0.3, progress
// 0.3 qualifies and 0.31 does not. Needs missing from the set are skipped.
bool MiniGamesBanner::HasLowLevelProperty() const {
    if (!_propertiesService) return false;
    const auto& set = _propertiesService->PropertiesSet();
    for (const auto& [propertyClass, threshold] : MiniGamesBannerPropertiesView::Requirements())
        if (const auto need = set.Get(propertyClass); need && threshold >= need->Progress()) return true;
    return false;
}

}  // namespace Game::MiniGames
