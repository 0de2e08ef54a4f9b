/*
 * Describes the machine to the rest of the program. Model, vendor, system version and locale are
 * gathered once in the constructor, with settings taking precedence over what the system reports,
 * while Display asks SDL on each call.
 */
#include "engine/platform/DesktopDeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/data/Settings.h"
#include "engine/platform/PersistentId.h"

namespace engine {
namespace {

std::string FirstLine(const char* path) {
    // A file that is missing or unreadable gives an empty string, which the constructor replaces
    // with a default.
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string PreferredLocale() {
    std::string out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL lists locales by preference, so the first is enough. Language "en" with country "GB"
        // gives "en-GB"; without a country it is just "en".
        if (locales[0].language) {
            out = locales[0].language;
            if (locales[0].country) out += std::string("-") + locales[0].country;
        }
        // SDL hands over the list as a single allocation, so one free releases the strings too;
        // they are copied before this.
        SDL_free(locales);
    }
    return out.empty() ? "en-US" : out;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(const Settings& settings, std::shared_ptr<KeyValueStore> store)
    : advertisingId_(PersistentId::GetOrCreate(store, AdvertisingIdKey)) {
    std::string model = FirstLine("/sys/class/dmi/id/product_name");
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    model_ = settings.GetString("device.model", model.empty() ? "Desktop" : model);
    manufacturer_ = settings.GetString("device.manufacturer", vendor.empty() ? "Unknown" : vendor);
    osName_ = SDL_GetPlatform();
    utsname u{};
    osVersion_ = uname(&u) == 0 ? u.release : "";
    locale_ = settings.GetString("device.locale");
    // The system is asked only when the setting is empty.
    if (locale_.empty()) locale_ = PreferredLocale();
}

DisplayMetrics DesktopDeviceInfo::Display() const {
    // SDL can report displays only once its video subsystem is running.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetNumVideoDisplays() < 1) return DefaultDisplay;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return DefaultDisplay;
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 96;
    // The last value is density relative to 160 dpi: the fallback of 96 gives 0.6.
    return {mode.w, mode.h, dpi, dpi / 160.0f};
}

}  // namespace engine
