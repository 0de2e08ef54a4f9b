#include "engine/platform/DesktopUrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"

namespace engine {
namespace {

TEST(DesktopUrlOpener, OnlyHttpsAndStoreLinksPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://example.com/promo?x=1", true},
        {"HTTPS://example.com", true},
        {"market://details?id=com.example.pet", true},
        {"itms-apps://apps.example.com/app/id1", true},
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
    DesktopUrlOpener opener{Settings()};
    Log::Capture log;
    for (const auto& c : cases) EXPECT_EQ(opener.OpenUrl(c.url), c.allowed) << c.url;
    ASSERT_EQ(opener.Requests().size(), cases.size());
    for (const auto& r : opener.Requests())
        EXPECT_FALSE(r.opened) << "the browser is off by default: " << r.url;
    EXPECT_EQ(log.Count("warning"), 9);
    EXPECT_TRUE(log.Contains("\"file\""));
    EXPECT_FALSE(log.Contains("passwd"));  // the scheme is logged, not the link
}

}  // namespace
}  // namespace engine
