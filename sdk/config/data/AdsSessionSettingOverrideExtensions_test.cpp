/*
 * Checks how an override is picked for a session: before, between and after the starting sessions,
 * with an empty list, and with unsorted or repeated session numbers.
 */
#include "sdk/config/data/AdsSessionSettingOverrideExtensions.h"

#include <gtest/gtest.h>

namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride {
namespace {

TEST(AdsSessionSettingOverrideTest, TheLatestStartedOverrideApplies) {
    const std::vector<SessionValuePair<bool>> banner = {{1, false}, {3, true}};
    // Session 2 lies between the starts at 1 and 3, so the first pair applies. The default is the
    // opposite value, so returning it by mistake would fail the test.
    EXPECT_FALSE(GetValueForSessionNumber(banner, 2, true));
    EXPECT_TRUE(GetValueForSessionNumber(banner, 5, false));
    EXPECT_TRUE(GetValueForSessionNumber(banner, 0, true)) << "no override has started";
    EXPECT_FALSE(GetValueForSessionNumber(banner, 0, false));
    // T is spelled out because it cannot be deduced from an empty brace list.
    EXPECT_TRUE(GetValueForSessionNumber<bool>({}, 4, true));

    // Unsorted lists work; among equal session numbers the first listed wins.
    const std::vector<SessionValuePair<std::vector<int>>> timeouts = {{4, {40}}, {2, {20}}, {4, {41}}};
    EXPECT_EQ(GetValueForSessionNumber(timeouts, 3, {}), std::vector<int>{20});
    EXPECT_EQ(GetValueForSessionNumber(timeouts, 9, {}), std::vector<int>{40});
}

}  // namespace
}  // namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride
