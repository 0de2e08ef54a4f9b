#pragma once
// What the game may know about the device.
#include <string>

namespace engine {

struct DisplayMetrics {
    int widthPixels = 0;
    int heightPixels = 0;
    float dpi = 0;
    float density = 0;  // dpi / 160, as phones count it
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string Model() const = 0;
    virtual std::string Manufacturer() const = 0;
    virtual std::string OsName() const = 0;
    virtual std::string OsVersion() const = 0;
    virtual std::string Locale() const = 0;  // "en-US"
    virtual DisplayMetrics Display() const = 0;
    virtual std::string AdvertisingId() const = 0;
};

}  // namespace engine
