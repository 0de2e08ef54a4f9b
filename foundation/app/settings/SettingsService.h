#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "foundation/app/settings/ISettingsService.h"
#include "foundation/app/vibration/IVibrationService.h"
#include "foundation/engine/audio/IAudioService.h"

namespace Services::Settings {

// The switches live for this run only: nothing is stored yet.
class SettingsService final : public ISettingsService {
public:
    // The vibration and audio services.
    void Inject(engine::Injector& in);

    void Bootstrap() override;
    bool GetVibrationStatus() const override { return _vibration; }
    void SetVibrationStatus(bool isEnabled) override;
    bool GetMusicStatus() const override { return _music; }
    void SetMusicStatus(bool isEnabled) override;
    bool GetSFXStatus() const override { return _sfx; }
    void SetSFXStatus(bool isEnabled) override;
    bool IsTruGetMicroPermission() const override { return _isTruGetMicroPermission; }
    void SetIsTruGetMicroPermission(bool value) override { _isTruGetMicroPermission = value; }

private:
    std::shared_ptr<Vibration::IVibrationService> _vibrationService;
    std::shared_ptr<Audio::IAudioService> _audioService;
    bool _vibration = true;
    bool _music = true;
    bool _sfx = true;
    bool _isTruGetMicroPermission = false;
};

}  // namespace Services::Settings
