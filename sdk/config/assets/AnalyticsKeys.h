#pragma once
#include <string>

namespace Configs {

// The app's credentials with the analytics back-ends; never logged.
struct AnalyticsKeys {
    std::string tirvelApiKey;  // the studio SDK token; empty runs the studio services offline
    std::string attributionAppId;
    std::string attributionDevKey;
};

}  // namespace Configs
