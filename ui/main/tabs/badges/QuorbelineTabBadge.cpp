/*
 * Reads the games banner's Requirements() table and turns it into a dot on the tab. Start pairs
 * the needs it finds with their thresholds, listens to their levels and works out the first state.
 * From then on a level change re-evaluates the whole list, and the dot is touched only when the
 * combined answer flips. The needs stay held in _watched until OnDestroy takes the listeners off.
 */
#include "ui/main/tabs/badges/QuorbelineTabBadge.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "ui/minigames/MiniGamesBannerPropertiesView.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesSet.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

void QuorbelineTabBadge::Inject(engine::Injector& in) {
    in.TryResolve(_propertiesService);
    in.TryResolve(_tutorialService);
}

void QuorbelineTabBadge::Start() {
    _isGamesTutorCompleted =
        _tutorialService && _tutorialService->IsStepCompleted(Services::Tutorial::TutorialStep::MiniGameOpening);
    BindTabActivity();
    try {
        if (_propertiesService)
            for (const auto& [propertyClass, threshold] : Game::MiniGames::MiniGamesBannerPropertiesView::Requirements())
                if (auto property = _propertiesService->PropertiesSet().Get(propertyClass)) {
                    // OnDestroy passes this same object and method pair to take the listener off,
                    // so the two must stay identical.
                    property->Level().AddOnChangeListener({this, &QuorbelineTabBadge::HandlePropetyLevelChange});
                    _watched.emplace_back(std::move(property), threshold);
                }
    } catch (const std::exception& e) {
        // Needs that are not there yet leave the badge dark.
        engine::Log::Warning("QuorbelineTabBadge: no needs to watch: {}", e.what());
    }
    // UpdateNotificationStatus reads _isActive without computing it, so the first value has to be
    // set before the call.
    _isActive = AnyNeedLow();
    UpdateNotificationStatus();
}

void QuorbelineTabBadge::OnDestroy() {
    for (const auto& [property, threshold] : _watched)
        property->Level().RemoveOnChangeListener({this, &QuorbelineTabBadge::HandlePropetyLevelChange});
    _watched.clear();
}

bool QuorbelineTabBadge::AnyNeedLow() const {
    for (const auto& [property, threshold] : _watched)
        if (property->Level().Value() <= threshold) return true;
    return false;
}

// The changed need alone cannot decide the state. With satiety at 0.2 and hygiene at 0.25 against
// 0.3, satiety rising to 0.8 still leaves hygiene low, so nothing is redrawn.
void QuorbelineTabBadge::HandlePropetyLevelChange(float, float) {
    const bool wasActive = _isActive;
    _isActive = AnyNeedLow();
    if (_isActive != wasActive) UpdateNotificationStatus();
}

void QuorbelineTabBadge::UpdateNotificationStatus() {
    if (!IsTabActive() && _isGamesTutorCompleted && _isActive)
        ShowNotification();
    else
        HideNotification();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
