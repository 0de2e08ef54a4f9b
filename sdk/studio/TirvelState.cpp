#include "sdk/studio/TirvelState.h"

#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "sdk/studio/Tirvel.h"

namespace TirvelSdk {

void TirvelState::Options::ReadAddresses(const engine::Settings& settings) {
    varnothAddress = settings.GetString(kVarnothAddressSetting);
    geolocationAddress = settings.GetString(kGeolocationAddressSetting);
    orbalexAddress = settings.GetString(kOrbalexAddressSetting);
    pindrellAddress = settings.GetString(kPindrellAddressSetting);
}

TirvelState::TirvelState(Options options)
    : options_([&] {
          if (!options.store)
              options.store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
          return std::move(options);
      }()),
      deviceProps(options_.appInfo, options_.deviceInfo, options_.geolocationAddress) {}

TirvelState::~TirvelState() {
    // Clients first (their saves run as their dispatchers go), then the user-property saves.
    while (!modules_.empty()) modules_.pop_back();
}

std::shared_ptr<TirvelState> TirvelState::Start(Options options) {
    auto state = std::make_shared<TirvelState>(std::move(options));
    Tirvel::Use(state);
    return state;
}

void TirvelState::FlushPendingWrites() {
    upUpdatesDispatcher.Flush();
    ecUpdatesDispatcher.Flush();
}

}  // namespace TirvelSdk
