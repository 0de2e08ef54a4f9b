/*
 * Puts the platform's ready-made services into the container, each under its interface, and passes
 * the device info on to the display metrics. The services were made before this installer, which
 * holds them in _platform and only shares them.
 */
#include "app/installers/PlatformInstaller.h"

#include "foundation/engine/screen/AndroidMetricsProvider.h"
#include "sdk/network/NetworkStatusAdapterFactory.h"

namespace app {
namespace {

template <class I>
void BindIfPresent(engine::Container& container, const std::shared_ptr<I>& service) {
    if (service) container.Bind<I>().FromInstance(service);
}

}  // namespace

void PlatformInstaller::InstallBindings(engine::Container& container) {
    BindIfPresent(container, _platform.ads);
    BindIfPresent(container, _platform.attribution);
    BindIfPresent(container, _platform.analytics);
    BindIfPresent(container, _platform.social);
    BindIfPresent(container, _platform.reachability);
    BindIfPresent(container, _platform.push);
    BindIfPresent(container, _platform.appInfo);
    BindIfPresent(container, _platform.notifications);
    BindIfPresent(container, _platform.localization);
    BindIfPresent(container, _platform.haptics);
    BindIfPresent(container, _platform.review);
    BindIfPresent(container, _platform.permissions);
    BindIfPresent(container, _platform.deviceInfo);
    // Display metrics read their density from the device.
    Services::Screen::AndroidMetricsProvider::UseDeviceInfo(_platform.deviceInfo);
    BindIfPresent(container, _platform.urlOpener);
    container.Bind<Services::Network::INetworkStatusAdapterFactory>()
        .To<Services::Network::NetworkStatusAdapterFactory>()
        .AsSingle();
}

}  // namespace app
