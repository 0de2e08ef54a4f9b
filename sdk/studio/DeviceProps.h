#pragma once
// What the studio services are told about the device. Each value is collected once by Initialize (the
// advertising id again while it is empty); one that cannot be collected stays null and is logged, and
// Initialize still succeeds: the SDK never keeps the game from starting.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"

namespace engine {
class IAppInfo;
class IDeviceInfo;
}  // namespace engine

namespace TirvelSdk {

class DeviceProps {
public:
    using Value = std::optional<std::string>;

    struct EnvironmentPropsProvider {
        Value appVersion, deviceType, deviceVendor, os, osVersion;
    };
    struct DeviceIdsPropsProvider {
        Value idfa, idfv, idft;
    };
    struct GeoPropsProvider {
        Value country, city;
    };
    struct LocalePropsProvider {
        Value localeCode, countryCode;
    };

    // Missing sources leave their properties null; an empty geolocation address means no lookup.
    DeviceProps(std::shared_ptr<engine::IAppInfo> appInfo, std::shared_ptr<engine::IDeviceInfo> deviceInfo,
                std::string geolocationAddress);

    engine::Task<> Initialize();
    void SetAttributionIdGetter(std::function<std::string()> getter);

    // The thirteen properties in their fixed order, nulls included.
    nlohmann::ordered_json GetPropsDictionary();

    const Value& GetAppVersion() const { return environment.appVersion; }
    const Value& GetDeviceType() const { return environment.deviceType; }
    const Value& GetDeviceVendor() const { return environment.deviceVendor; }
    const Value& GetOS() const { return environment.os; }
    const Value& GetOSVersion() const { return environment.osVersion; }
    const Value& GetIDFA();
    const Value& GetIDFV() const { return device.idfv; }
    const Value& GetIDFT() const { return device.idft; }
    std::string GetAttributionId() const;
    const Value& GetDeviceCountryCode() const { return locale.countryCode; }
    const Value& GetDeviceLocaleCode() const { return locale.localeCode; }
    const Value& GetCity() const { return geo.city; }
    const Value& GetCountry() const { return geo.country; }

    // "tablet" only for a screen whose longer side is exactly 800 pixels and whose diagonal is at least
    // 6.5 inches; a dpi of 0 (unknown) gives "phone".
    static std::string DeviceType(int widthPixels, int heightPixels, float dpi);
    // 16 bytes from the system's random device in the 8-4-4-4-12 lower-case hexadecimal form. Not the
    // shared generator: that one is clock-seeded, so two installs started together could collide.
    static std::string NewInstallId();

private:
    void CollectEnvironment();
    void CollectLocale();
    void CollectIds();
    void CollectIdfa();
    engine::Task<> CollectGeo();

    std::shared_ptr<engine::IAppInfo> appInfo_;
    std::shared_ptr<engine::IDeviceInfo> deviceInfo_;
    std::string geolocationAddress_;
    std::function<std::string()> attributionIdGetter;
    EnvironmentPropsProvider environment;
    DeviceIdsPropsProvider device;
    GeoPropsProvider geo;
    LocalePropsProvider locale;
};

}  // namespace TirvelSdk
