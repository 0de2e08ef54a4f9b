#pragma once
// Reads remote-config values the way the variant's own readers do. Those are compiled into the
// remote-config library, which builds on this one, so the foundation reads through these instead.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "contracts/sdk/config/ParameterVariant.h"

namespace Services {

class RemoteValueReader {
public:
    // A JSON bool, "true" or "false" in any letter case (blanks around ignored), or a number (non-zero:
    // true); anything else is false.
    static bool ReadBool(const TirvelSdk::ParameterVariant& variant) {
        const auto& value = variant.Value;
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number()) return value.get<double>() != 0.0;
        if (!value.is_string()) return false;
        std::string_view text = Trim(value.get_ref<const std::string&>());
        constexpr std::string_view kTrue = "true";
        if (text.size() != kTrue.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) return false;
        return true;
    }

    // An integer, a bool (1 or 0), a number rounded half to even, or a whole number's text; anything
    // else, or what does not fit, is 0.
    static std::int64_t ReadLong(const TirvelSdk::ParameterVariant& variant) {
        const auto& value = variant.Value;
        if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? 0
                       : static_cast<std::int64_t>(v);
        }
        if (value.is_number_integer()) return value.get<std::int64_t>();
        if (value.is_number_float()) {
            const double rounded = std::nearbyint(value.get<double>());  // the default mode: half to even
            const bool fits = std::isfinite(rounded) && rounded >= -9.2e18 && rounded <= 9.2e18;
            return fits ? static_cast<std::int64_t>(rounded) : 0;
        }
        if (!value.is_string()) return 0;
        std::string_view text = Trim(value.get_ref<const std::string&>());
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        std::int64_t out = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? out : 0;
    }

private:
    static std::string_view Trim(std::string_view text) {
        const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
        return text;
    }
};

}  // namespace Services
