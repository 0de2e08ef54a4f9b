#pragma once
// The install-attribution SDK: started once, told about events, answers with the campaign the install
// came from.
#include <map>
#include <string>

#include "engine/core/Callbacks.h"

namespace engine {

using StringMap = std::map<std::string, std::string>;

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Init(std::string devKey, std::string appId) = 0;
    // Raises OnConversionData once the campaign data is known.
    virtual void Start() = 0;
    virtual void LogEvent(const std::string& name, const StringMap& values) = 0;
    virtual std::string DeviceId() const = 0;

    Callbacks<const StringMap&> OnConversionData;
    Callbacks<const std::string&> OnConversionDataFailed;
    Callbacks<const StringMap&> OnAppOpenAttribution;
};

}  // namespace engine
