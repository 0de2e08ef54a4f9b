#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

// The app services, in this order: the signal bus, the app bootstrap, scenes, app session, app state,
// assets, ads, analytics, remote config, offers, rate-us, notifications, vibration, audio, settings,
// input, saving and the localization overrides. Their start order is the app bootstrap's, not this one.
// Needs the store, the settings, the platform services, the configuration assets and the root navigators
// bound.
class ServicesInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
