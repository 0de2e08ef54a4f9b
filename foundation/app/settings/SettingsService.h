/*
 * Keeps the player's switches in a persistent dictionary and the microphone mark in plain memory.
 * The getters read the dictionary on each call instead of caching, so a value written by a setter
 * is what the next read asks for.
 */
#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/di/Injector.h"
#include "foundation/app/settings/ISettingsService.h"
#include "foundation/app/vibration/IVibrationService.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/utils/persistent/PersistentBoolDictionary.h"

namespace Services::Settings {

// The switches are stored under "SETTINGS/FLAGS"; each is applied before it is stored.
class SettingsService final : public ISettingsService {
public:
    static constexpr std::string_view kFlagsPrefix = "SETTINGS/FLAGS";
    // These names are the stored keys; changing one leaves the saved choice unread, and the switch
    // falls back to true.
    static constexpr std::string_view VIBRATION = "VIBRATION";
    static constexpr std::string_view MUSIC = "MUSIC";
    static constexpr std::string_view SFX = "SFX";

    // The key-value store, the vibration service and the audio service.
    void Inject(engine::Injector& in);

    void Bootstrap() override;
    // The second argument is the value for a key with nothing stored.
    bool GetVibrationStatus() const override { return _flags->Get(VIBRATION, true); }
    void SetVibrationStatus(bool isEnabled) override;
    bool GetMusicStatus() const override { return _flags->Get(MUSIC, true); }
    void SetMusicStatus(bool isEnabled) override;
    bool GetSFXStatus() const override { return _flags->Get(SFX, true); }
    void SetSFXStatus(bool isEnabled) override;
    bool IsTruGetMicroPermission() const override { return _isTruGetMicroPermission; }
    void SetIsTruGetMicroPermission(bool value) override { _isTruGetMicroPermission = value; }

private:
    // Empty until Inject, because the dictionary is constructed from the store resolved there. The
    // getters and setters dereference it directly, so Inject has to come before them.
    std::optional<Utils::Persistent::PersistentBoolDictionary> _flags;
    std::shared_ptr<Vibration::IVibrationService> _vibrationService;
    std::shared_ptr<Audio::IAudioService> _audioService;
    // Not part of _flags, so it begins as false each time the service is created.
    bool _isTruGetMicroPermission = false;
};

}  // namespace Services::Settings
