#include "sdk/studio/ServiceAddress.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace TirvelSdk {
namespace {

TEST(ServiceAddressTest, SchemeHostAndPortOnlyWithPlainHttpForLoopback) {
    struct Case {
        const char* address;
        bool usable;
    };
    const Case cases[] = {
        {"https://config.example.com", true},  {"https://config.example.com:8443/", true},
        {"http://127.0.0.1:8080", true},       {"http://127.4.5.6", true},
        {"http://localhost:9000", true},       {"http://[::1]:8080", true},
        {"HTTPS://Config.Example.com", true},  {"http://config.example.com", false},
        {"http://127.0.0.1.evil.com", false},  {"http://128.0.0.1", false},
        {"ftp://127.0.0.1", false},            {"config.example.com", false},
        {"https://host/path", false},          {"https://host?x=1", false},
        {"https://user@host", false},          {"https://host:port", false},
        {"https://", false},                   {"http://[::1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!ServiceAddress::Problem(c.address), c.usable) << c.address;
}

TEST(ServiceAddressTest, FromASettingNamesOnlyTheKey) {
    engine::Log::Capture log;
    EXPECT_EQ(ServiceAddress::FromSetting("varnothAddress", "https://h.example/"), "https://h.example");
    EXPECT_FALSE(ServiceAddress::FromSetting("varnothAddress", ""));
    EXPECT_EQ(log.Count("info"), 1);
    EXPECT_FALSE(ServiceAddress::FromSetting("geolocationAddress", "http://geo.example"));
    EXPECT_EQ(log.Count("error"), 1);
    EXPECT_TRUE(log.Contains("\"geolocationAddress\""));
}

}  // namespace
}  // namespace TirvelSdk
