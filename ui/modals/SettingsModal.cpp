/*
 * Ties two toggles to the settings service: `Start` copies the stored values into them, and their
 * listeners write each flip back. A click counter on the header works beside this and needs no
 * setting.
 */
#include "ui/modals/SettingsModal.h"

#include "contracts/ads/service/IAdsService.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "foundation/app/settings/ISettingsService.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/style/KitBuilders.h"

namespace UI::Modals {

void SettingsModal::Inject(engine::Injector& in) {
    in.Resolve(_settingsService);
    in.TryResolve(_adsService);
}

void SettingsModal::Awake() {
    if (auto* music = _toggleMusicButton.Get())
        music->AddListener(Utils::Events::Listener<bool>(this, &SettingsModal::HandleMusicPress));
    if (auto* fx = _toggleFXButton.Get())
        fx->AddListener(Utils::Events::Listener<bool>(this, &SettingsModal::HandeFxPress));
    if (engine::Button* header = _headerButton.Get()) header->OnClick().Add([this] { HandleHeaderClicks(); });
}

void SettingsModal::Start() {
    DefaultModal::Start();
    if (auto* music = _toggleMusicButton.Get()) {
        music->SetState(_settingsService->GetMusicStatus());
        // Comes after `SetState`, because the knob has to match the state just set.
        UI::Kit::Style::KitBuilders::SnapSwitchKnob(music);
    }
    if (auto* fx = _toggleFXButton.Get()) {
        fx->SetState(_settingsService->GetSFXStatus());
        UI::Kit::Style::KitBuilders::SnapSwitchKnob(fx);
    }
}

void SettingsModal::OnDestroy() {
    if (auto* music = _toggleMusicButton.Get()) music->RemoveListeners();
    if (auto* fx = _toggleFXButton.Get()) fx->RemoveListeners();
}

void SettingsModal::HandleMusicPress(bool isOn) {
    _settingsService->SetMusicStatus(isOn);
}

void SettingsModal::HandeFxPress(bool isOn) {
    _settingsService->SetSFXStatus(isOn);
}

void SettingsModal::HandleHeaderClicks() {
    // The test comes before the increment. With the default of 6, six clicks take the counter from
    // 0 to 6, and the seventh finds 6 >= 6, resets it and opens the menu. The reset happens even
    // when no ads service is bound.
    if (_headerClickCounter >= _activateAdsDebugAfterHeaderClicks) {
        _headerClickCounter = 0;
        if (_adsService) _adsService->ShowDebugMenu();
    } else {
        ++_headerClickCounter;
    }
}

}  // namespace UI::Modals
