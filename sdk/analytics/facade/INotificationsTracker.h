#pragma once
// A marker: modules are listed under it, and nothing is called through it yet.
#include "sdk/analytics/facade/IAnalyticsModule.h"

namespace TirvelSdk::Analytics {

class INotificationsTracker : public virtual IAnalyticsModule {};

}  // namespace TirvelSdk::Analytics
