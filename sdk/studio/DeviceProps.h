#pragma once
// Header-only, like the rest of the SDK's entry, so that the app bootstrap below this library can start it.
#include <functional>
#include <string>
#include <utility>

#include "engine/async/Task.h"

namespace TirvelSdk {

// What the studio services are told about the device. Only the attribution id is known so far; the
// other properties are not collected yet.
class DeviceProps {
public:
    engine::Task<> Initialize() { co_return; }
    void SetAttributionIdGetter(std::function<std::string()> getter) {
        attributionIdGetter = std::move(getter);
    }
    // Empty when no getter is installed.
    std::string GetAttributionId() const {
        return attributionIdGetter ? attributionIdGetter() : std::string();
    }

private:
    std::function<std::string()> attributionIdGetter;
};

}  // namespace TirvelSdk
