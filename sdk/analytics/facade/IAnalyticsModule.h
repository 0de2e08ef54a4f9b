#pragma once
// The base every analytics module derives from: the facade sorts a registered module into its lists by
// the tracker interfaces it implements.
namespace TirvelSdk::Analytics {

class IAnalyticsModule {
public:
    virtual ~IAnalyticsModule() = default;
};

}  // namespace TirvelSdk::Analytics
