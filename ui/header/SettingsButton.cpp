/*
 * Opens the settings modal from a button and keeps track of the one it queued. The click is wired
 * when the bootstrap signal arrives; HandlePress then stores the modal, and HandleModalChange lets
 * go of it once it has been in front and given way. Inject must run before Awake, which uses the
 * signal bus and the modals navigator.
 */
#include "ui/header/SettingsButton.h"

#include "engine/core/GameObject.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "ui/modals/SettingsModal.h"

namespace UI::Root::ScreensNavigator::Components::Header {

using Game::Services::Bootstrap::GameBootstrappedSignal;

void SettingsButton::Inject(engine::Injector& in) {
    in.Resolve(_analyticsService);
    in.Resolve(_signalBus);
    in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
}

void SettingsButton::Awake() {
    _signalBus->Subscribe<GameBootstrappedSignal>(this, &SettingsButton::HandleGameBootstrapped);
    _isSubscribed = true;
    _modalsNavigator->GetEventsProvider().AddOnActiveScreenChangeListener({this, &SettingsButton::HandleModalChange});
}

void SettingsButton::OnDestroy() {
    _modalsNavigator->GetEventsProvider().RemoveOnActiveScreenChangeListener(
        {this, &SettingsButton::HandleModalChange});
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<GameBootstrappedSignal>(this, &SettingsButton::HandleGameBootstrapped);
}

void SettingsButton::HandleGameBootstrapped() {
    // A repeated signal must not add a second listener, or one click would run HandlePress twice.
    if (_isWired) return;
    engine::Button* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) return;
    _isWired = true;
    engine::Ref<SettingsButton> self(this);
    button->OnClick().Add([self] {
        if (self) self->HandlePress();
    });
}

void SettingsButton::HandleModalChange(const Navigation::NavigationEvent<Navigation::QueueScreen>& event) {
    // Other modals may come to the front while this one still waits in the queue, so a change away
    // from it means it is done only after it has been shown.
    if (!_openModal) return;
    if (event.screen == _openModal.Get()) {
        _openModalShown = true;
    } else if (_openModalShown) {
        _openModal = nullptr;
        _openModalShown = false;
    }
}

void SettingsButton::HandlePress() {
    if (_openModal) return;
    _analyticsService->TrackEvent("settings", "open_settings");
    _openModal = _modalsNavigator->Enqueue<Modals::SettingsModal>();
    // If Enqueue shows the modal at once, its change event can come before _openModal is set, so
    // the navigator is asked directly.
    _openModalShown = _openModal && _modalsNavigator->GetCurrent() == _openModal.Get();
}

}  // namespace UI::Root::ScreensNavigator::Components::Header
