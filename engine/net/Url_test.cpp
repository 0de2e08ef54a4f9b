#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, EncodesAllButUnreservedCharacters) {
    EXPECT_EQ(Url::Encode("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(Url::Encode("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
    EXPECT_EQ(Url::Encode("\xC3\xA9"), "%C3%A9");  // UTF-8 bytes, upper-case hex
}

TEST(Url, WithQueryJoinsOntoWhateverTheBaseHas) {
    struct Case {
        const char* base;
        Url::QueryParams params;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"https://h/p", {{"a", "1"}, {"b", "x y"}}, "https://h/p?a=1&b=x%20y"},
        {"https://h/p?k=v", {{"a", "1"}}, "https://h/p?k=v&a=1"},
        {"https://h/p?", {{"a", "1"}}, "https://h/p?a=1"},
        {"https://h/p?k=v&", {{"a", "1"}}, "https://h/p?k=v&a=1"},
        {"https://h/p#frag", {{"a", "1"}}, "https://h/p?a=1#frag"},
        {"https://h/p", {}, "https://h/p"},
        {"https://h/p", {{"key&=", "v=1&2"}}, "https://h/p?key%26%3D=v%3D1%262"},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::WithQuery(c.base, c.params), c.expected) << c.base;
}

TEST(Url, HostDropsEverythingThatCouldCarryASecret) {
    struct Case {
        const char* url;
        const char* host;
    };
    const std::vector<Case> cases = {
        {"https://api.example.com/v1/x?token=abc", "api.example.com"},
        {"http://user:pass@example.com:8080/p", "example.com"},
        {"https://example.com?x=1", "example.com"},
        {"http://[::1]:80/p", "[::1]"},
        {"example.com/path", "example.com"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::Host(c.url), c.host) << c.url;
}

}  // namespace
}  // namespace engine
