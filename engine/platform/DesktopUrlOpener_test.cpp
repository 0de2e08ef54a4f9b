/*
 * Feeds one table of links through OpenUrl and checks the answer, the recorded requests and the
 * log. The refused entries cover other schemes, missing addresses or hosts, whitespace and text
 * with no scheme.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"

namespace engine {
namespace {

TEST(DesktopUrlOpener, OnlyHttpsStoreAndMailLinksPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://example.com/promo?x=1", true},
        {"HTTPS://example.com", true},
        {"market://details?id=com.example.pet", true},
        {"itms-apps://apps.example.com/app/id1", true},
        {"mailto:support@studio.example", true},
        {"MAILTO:support@studio.example?subject=Pet", true},
        {"mailto:", false},
        {"mailto:nobody", false},
        {"mailto:@studio.example", false},
        {"mailto:-oProxy@studio.example", false},
        {"mailto:a b@studio.example", false},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript://%0aalert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"https:", false},
        {"example.com", false},
        {"", false},
    };
    // The temporary Settings may die at once, because the constructor only reads the flag and
    // keeps no reference.
    DesktopUrlOpener opener{Settings()};
    Log::Capture log;
    for (const auto& c : cases) EXPECT_EQ(opener.OpenUrl(c.url), c.allowed) << c.url;
    // Refused links are recorded too.
    ASSERT_EQ(opener.Requests().size(), cases.size());
    for (const auto& r : opener.Requests())
        EXPECT_FALSE(r.opened) << "the browser is off by default: " << r.url;
    // One warning for each of the 14 refused links; the six allowed ones log nothing while the
    // browser is off.
    EXPECT_EQ(log.Count("warning"), 14);
    EXPECT_TRUE(log.Contains("\"file\""));
    EXPECT_FALSE(log.Contains("passwd"));  // the scheme is logged, not the link
}

}  // namespace
}  // namespace engine
