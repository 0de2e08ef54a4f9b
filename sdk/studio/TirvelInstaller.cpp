#include "sdk/studio/TirvelInstaller.h"

#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/platform/IAppInfo.h"
#include "engine/platform/IDeviceInfo.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {

void TirvelInstaller::InstallBindings(engine::Container& container) {
    container.Bind<TirvelState>()
        .FromMethod([](engine::Injector& in) {
            TirvelState::Options options;
            options.store = in.TryResolve<engine::KeyValueStore>();
            options.appInfo = in.TryResolve<engine::IAppInfo>();
            options.deviceInfo = in.TryResolve<engine::IDeviceInfo>();
            if (const auto settings = in.TryResolve<engine::Settings>()) options.ReadAddresses(*settings);
            return TirvelState::Start(std::move(options));
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace TirvelSdk
