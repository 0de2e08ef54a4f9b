#pragma once
// Everything the SDK's static entries keep for one run: the initialization flags and token, the device
// and user properties, the debounced savers and each client's own state. The project context owns one;
// while it lives the statics use it, so a test can restart the SDK over the same store.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/studio/DebounceDispatcher.h"
#include "sdk/studio/DeviceProps.h"
#include "sdk/studio/UserProps.h"
#include "sdk/studio/UserPropsStorage.h"

namespace engine {
class IAppInfo;
class IDeviceInfo;
class KeyValueStore;
class Settings;
}  // namespace engine

namespace TirvelSdk {

class TirvelState {
public:
    // The setting keys of the studio service addresses, e.g. "https://config.example" or, for a local
    // test server, "http://127.0.0.1:8080". Empty: the service is not contacted.
    static constexpr const char* kVarnothAddressSetting = "varnothAddress";
    static constexpr const char* kGeolocationAddressSetting = "geolocationAddress";
    static constexpr const char* kOrbalexAddressSetting = "orbalexAddress";
    static constexpr const char* kPindrellAddressSetting = "pindrellAddress";

    struct Options {
        std::shared_ptr<engine::KeyValueStore> store;  // default: a store in memory
        std::shared_ptr<engine::IAppInfo> appInfo;
        std::shared_ptr<engine::IDeviceInfo> deviceInfo;
        std::string varnothAddress;
        std::string geolocationAddress;
        std::string orbalexAddress;   // event collection
        std::string pindrellAddress;  // purchase reporting

        void ReadAddresses(const engine::Settings& settings);
    };

    explicit TirvelState(Options options = {});
    ~TirvelState();
    TirvelState(const TirvelState&) = delete;
    TirvelState& operator=(const TirvelState&) = delete;

    // A new state that the static entries use from now on, for as long as it lives.
    static std::shared_ptr<TirvelState> Start(Options options = {});

    engine::KeyValueStore& Store() const { return *options_.store; }
    const std::shared_ptr<engine::KeyValueStore>& StorePtr() const { return options_.store; }
    const Options& GetOptions() const { return options_; }

    // Runs every debounced save still waiting.
    void FlushPendingWrites();

    // A client's per-run state, made on first use and destroyed first, so that its waiting saves still
    // find everything else in place.
    template <class T>
    T& Module() {
        for (auto& [key, module] : modules_)
            if (key == &ModuleKey<T>) return *static_cast<T*>(module.get());
        auto made = std::make_shared<T>();
        T& ref = *made;
        modules_.emplace_back(&ModuleKey<T>, std::move(made));
        return ref;
    }

    bool initializationInProgress = false;
    bool isInitialized = false;
    std::string token;

private:
    template <class T>
    static inline char ModuleKey = 0;

    Options options_;

public:
    DeviceProps deviceProps;
    UserProps userProps;
    DebounceDispatcher upUpdatesDispatcher{UserPropsStorage::kDebounceMs};
    DebounceDispatcher ecUpdatesDispatcher{UserPropsStorage::kDebounceMs};

private:
    std::vector<std::pair<const void*, std::shared_ptr<void>>> modules_;
};

}  // namespace TirvelSdk
