#pragma once
#include <compare>
#include <string_view>

namespace Migrations {

// An app version, compared by major, then minor, then build number.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = 0;

    // Reads the leading "major.minor.build" numbers; missing or unreadable parts are 0 and numbers too
    // large for an int saturate, so any text gives a version.
    static Version Parse(std::string_view text);

    friend auto operator<=>(const Version&, const Version&) = default;
};

}  // namespace Migrations
