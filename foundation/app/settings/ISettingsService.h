#pragma once

namespace Services::Settings {

// The player's three switches; each reads true until set.
class ISettingsService {
public:
    virtual ~ISettingsService() = default;

    // Sets every switch again, which applies it to the vibration and audio services.
    virtual void Bootstrap() = 0;
    virtual bool GetVibrationStatus() const = 0;
    virtual void SetVibrationStatus(bool isEnabled) = 0;
    virtual bool GetMusicStatus() const = 0;
    virtual void SetMusicStatus(bool isEnabled) = 0;
    virtual bool GetSFXStatus() const = 0;
    virtual void SetSFXStatus(bool isEnabled) = 0;
    // Whether the microphone permission was asked for in this run; never stored.
    virtual bool IsTruGetMicroPermission() const = 0;
    virtual void SetIsTruGetMicroPermission(bool value) = 0;
};

}  // namespace Services::Settings
