#include "foundation/app/settings/SettingsService.h"

namespace Services::Settings {

void SettingsService::Inject(engine::Injector& in) {
    in.Resolve(_vibrationService);
    in.Resolve(_audioService);
}

void SettingsService::Bootstrap() {
    SetVibrationStatus(GetVibrationStatus());
    SetMusicStatus(GetMusicStatus());
    SetSFXStatus(GetSFXStatus());
}

void SettingsService::SetVibrationStatus(bool isEnabled) {
    _vibrationService->SetVibrationAvailability(isEnabled);
    _vibration = isEnabled;
}

void SettingsService::SetMusicStatus(bool isEnabled) {
    _audioService->SetMusicLevel(isEnabled ? 1.0f : 0.0f);
    _music = isEnabled;
}

void SettingsService::SetSFXStatus(bool isEnabled) {
    _audioService->SetSFXLevel(isEnabled ? 1.0f : 0.0f);
    _sfx = isEnabled;
}

}  // namespace Services::Settings
