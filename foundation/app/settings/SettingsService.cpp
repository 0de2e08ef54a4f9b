/*
 * Passes each switch on to the vibration or audio service and then writes it to the persistent
 * flags. Bootstrap sends the stored values back through the same setters, so Inject must have
 * filled the flags and both services first.
 */
#include "foundation/app/settings/SettingsService.h"

#include <string>

#include "engine/data/KeyValueStore.h"

namespace Services::Settings {

void SettingsService::Inject(engine::Injector& in) {
    std::shared_ptr<engine::KeyValueStore> store;
    in.Resolve(store);
    _flags.emplace(std::move(store), std::string(kFlagsPrefix));
    in.Resolve(_vibrationService);
    in.Resolve(_audioService);
}

void SettingsService::Bootstrap() {
    // A flag that was never written reads true, so the first start also stores true for each
    // switch.
    SetVibrationStatus(GetVibrationStatus());
    SetMusicStatus(GetMusicStatus());
    SetSFXStatus(GetSFXStatus());
}

void SettingsService::SetVibrationStatus(bool isEnabled) {
    _vibrationService->SetVibrationAvailability(isEnabled);
    _flags->Set(VIBRATION, isEnabled);
}

void SettingsService::SetMusicStatus(bool isEnabled) {
    // The switch knows two levels, 1 for on and 0 for off, so any other music level is
    // overwritten.
    _audioService->SetMusicLevel(isEnabled ? 1.0f : 0.0f);
    _flags->Set(MUSIC, isEnabled);
}

void SettingsService::SetSFXStatus(bool isEnabled) {
    _audioService->SetSFXLevel(isEnabled ? 1.0f : 0.0f);
    _flags->Set(SFX, isEnabled);
}

}  // namespace Services::Settings
