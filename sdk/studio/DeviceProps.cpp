/*
 * Gathers facts about the app, device, locale, ids and location as optional texts and hands them
 * out singly or as one JSON object. Initialize fills them from the injected sources, Storage and a
 * web lookup. Reads then return the kept values, except that a missing advertising id is looked up
 * again and the attribution id is asked of its getter at each read. A source that throws a
 * std::exception costs a log message and leaves its own value unset, while cancellation of the
 * lookup passes through to the caller.
 */
#include "sdk/studio/DeviceProps.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <random>

#include <fmt/format.h>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/platform/IAppInfo.h"
#include "engine/platform/IDeviceInfo.h"
#include "sdk/studio/JsonWebRequestWrapper.h"
#include "sdk/studio/ServiceAddress.h"
#include "sdk/studio/Storage.h"

namespace TirvelSdk {
namespace {

constexpr std::string_view kIdftKey = "DP_IDS/IDFT";
constexpr std::string_view kIdfaKey = "DP_IDS/IDFA";
// Longer texts from the lookup are not a country code or a city name.
constexpr std::size_t kMaxGeoText = 64;

// Wraps one source read: a throw becomes a warning with the property's name and a null value, so
// the reads after it still happen. A null returned by read itself means an absent source and is
// not logged.
template <class F>
DeviceProps::Value Collect(std::string_view name, F&& read) {
    try {
        return read();
    } catch (const std::exception& e) {
        engine::Log::Warning("The device property \"{}\" could not be collected: {}", name, e.what());
    } catch (...) {
        engine::Log::Warning("The device property \"{}\" could not be collected", name);
    }
    return std::nullopt;
}

DeviceProps::Value ShortText(const nlohmann::ordered_json& answer, std::string_view member) {
    const auto it = answer.find(member);
    if (it == answer.end() || !it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    // The length is counted in bytes: 64 pass and 65 give null. An empty text also gives null, so
    // callers need not tell it from a missing one.
    if (text.empty() || text.size() > kMaxGeoText) return std::nullopt;
    return text;
}

nlohmann::ordered_json AsJson(const DeviceProps::Value& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

}  // namespace

DeviceProps::DeviceProps(std::shared_ptr<engine::IAppInfo> appInfo,
                         std::shared_ptr<engine::IDeviceInfo> deviceInfo, std::string geolocationAddress)
    : appInfo_(std::move(appInfo)),
      deviceInfo_(std::move(deviceInfo)),
      geolocationAddress_(std::move(geolocationAddress)) {}

engine::Task<> DeviceProps::Initialize() {
    CollectEnvironment();
    CollectLocale();
    CollectIds();
    // The lookup comes last because it is the step that waits; the local values are filled in
    // before the request goes out.
    co_await CollectGeo();
}

void DeviceProps::SetAttributionIdGetter(std::function<std::string()> getter) {
    attributionIdGetter = std::move(getter);
}

std::string DeviceProps::GetAttributionId() const {
    if (!attributionIdGetter) return {};
    try {
        return attributionIdGetter();
    } catch (const std::exception& e) {
        engine::Log::Warning("The attribution id could not be read: {}", e.what());
        return {};
    }
}

const DeviceProps::Value& DeviceProps::GetIDFA() {
    // An id that becomes available after Initialize is picked up here; once found, it is kept and
    // not asked for again.
    if (!device.idfa || device.idfa->empty()) CollectIdfa();
    return device.idfa;
}

nlohmann::ordered_json DeviceProps::GetPropsDictionary() {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    props["app_version"] = AsJson(GetAppVersion());
    props["device_type"] = AsJson(GetDeviceType());
    props["device_vendor"] = AsJson(GetDeviceVendor());
    props["os"] = AsJson(GetOS());
    props["os_version"] = AsJson(GetOSVersion());
    props["idfa"] = AsJson(GetIDFA());
    props["idfv"] = AsJson(GetIDFV());
    props["idft"] = AsJson(GetIDFT());
    // This is a plain string, so without a getter it is "" and not null like the others.
    props["atid"] = GetAttributionId();
    props["device_country"] = AsJson(GetDeviceCountryCode());
    props["device_locale"] = AsJson(GetDeviceLocaleCode());
    props["geo_city"] = AsJson(GetCity());
    props["geo_country"] = AsJson(GetCountry());
    return props;
}

std::string DeviceProps::DeviceType(int widthPixels, int heightPixels, float dpi) {
    if (std::max(widthPixels, heightPixels) != 800 || !(dpi > 0)) return "phone";
    // 800 by 480 at 100 dpi is 8 by 4.8 inches, a diagonal of 9.33, so a tablet; at 160 dpi it is
    // 5 by 3, or 5.83, so a phone.
    const float w = static_cast<float>(widthPixels) / dpi;
    const float h = static_cast<float>(heightPixels) / dpi;
    return std::sqrt(w * w + h * h) >= 6.5f ? "tablet" : "phone";
}

std::string DeviceProps::NewInstallId() {
    std::random_device device;
    unsigned char bytes[16];
    for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xFF);
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Two digits per byte and a hyphen before bytes 4, 6, 8 and 10 give the groups of 8, 4, 4,
        // 4 and 12.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += fmt::format("{:02x}", bytes[i]);
    }
    return out;
}

void DeviceProps::CollectEnvironment() {
    environment.appVersion = Collect("app_version", [&]() -> Value {
        if (!appInfo_) return std::nullopt;
        return appInfo_->Version();
    });
    environment.deviceType = Collect("device_type", [&]() -> Value {
        if (!deviceInfo_) return std::nullopt;
        const auto display = deviceInfo_->Display();
        return DeviceType(display.widthPixels, display.heightPixels, display.dpi);
    });
    environment.deviceVendor = Collect("device_vendor", [&]() -> Value {
        if (!deviceInfo_) return std::nullopt;
        return deviceInfo_->Manufacturer();
    });
    // A fixed text that needs no source, so it is set even without deviceInfo_.
    environment.os = "android";
    environment.osVersion = Collect("os_version", [&]() -> Value {
        if (!deviceInfo_) return std::nullopt;
        return deviceInfo_->OsVersion();
    });
}

void DeviceProps::CollectLocale() {
    // The platform gives "language-COUNTRY" ("en-US"); either part may be missing.
    const Value tag = Collect("device_locale", [&]() -> Value {
        if (!deviceInfo_) return std::nullopt;
        return deviceInfo_->Locale();
    });
    if (!tag) return;
    // "DE-at" gives "de" and "at": the language is lowered, the country keeps its case. "en" has
    // no separator, so substr takes it whole and the country becomes an empty string, not null.
    const std::size_t sep = tag->find_first_of("-_");
    std::string language = tag->substr(0, sep);
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    locale.localeCode = language;
    locale.countryCode = sep == std::string::npos ? std::string() : tag->substr(sep + 1);
}

void DeviceProps::CollectIds() {
    device.idfv = Collect("idfv", [&]() -> Value {
        if (!appInfo_) return std::nullopt;
        return appInfo_->DeviceUniqueId();
    });
    device.idft = Collect("idft", [&]() -> Value {
        std::string id = Storage::GetString(kIdftKey);
        if (id.empty()) {
            id = NewInstallId();
            // If saving throws, Collect returns null, so an id that would be lost at the next
            // start is not reported.
            Storage::SetString(kIdftKey, id);
        }
        return id;
    });
    CollectIdfa();
}

void DeviceProps::CollectIdfa() {
    try {
        std::string id = Storage::GetString(kIdfaKey);
        // A stored id wins over the platform's. An empty answer leaves idfa as it was, which lets
        // GetIDFA try again.
        if (id.empty() && deviceInfo_) id = deviceInfo_->AdvertisingId();
        if (!id.empty()) device.idfa = std::move(id);
    } catch (const std::exception& e) {
        engine::Log::Info("The advertising id is not available: {}", e.what());
    }
}

engine::Task<> DeviceProps::CollectGeo() {
    const auto base = ServiceAddress::FromSetting("geolocationAddress", geolocationAddress_);
    if (!base) co_return;
    try {
        JsonWebRequestWrapper request;
        request.SetBaseUrl(*base + "/json");
        const nlohmann::ordered_json answer = co_await request.Get("");
        geo.country = ShortText(answer, "countryCode");
        geo.city = ShortText(answer, "city");
    } catch (const engine::OperationCanceledException&) {
        // Kept apart from failed lookups: cancellation must reach the awaiting caller instead of
        // ending as a logged message.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Info("The geolocation lookup failed: {}", e.what());
    }
}

}  // namespace TirvelSdk
