/*
 * Turns JSON text into a vector of int, all or nothing: one bad entry drops the numbers collected
 * before it.
 */
#include "ads/adapter/WholeNumbersList.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Services::Ads {

std::vector<int> ParseWholeNumbersList(const std::string& text, std::string_view key) {
    // The false turns exceptions off; broken text gives a discarded value, which is not an array
    // and so ends in the error branch.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<int> numbers;
    bool valid = parsed.is_array();
    for (const auto& entry : valid ? parsed : nlohmann::json::array()) {
        constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<int>::max());
        constexpr auto kMin = static_cast<std::int64_t>(std::numeric_limits<int>::min());
        // The parser stores non-negative integers as unsigned, so they are compared as unsigned
        // first; read as signed, a value above the 64-bit signed maximum would turn negative and
        // pass. 3000000000 is refused, and so is 2.0, which is a float.
        const bool fits = entry.is_number_unsigned() ? entry.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                          : entry.is_number_integer() ? entry.get<std::int64_t>() >= kMin && entry.get<std::int64_t>() <= kMax
                                                      : false;
        if (!fits) {
            valid = false;
            break;
        }
        numbers.push_back(static_cast<int>(entry.get<std::int64_t>()));
    }
    if (!valid) {
        engine::Log::Error("Ads: \"{}\" is not a list of whole numbers; using an empty list", key);
        return {};
    }
    return numbers;
}

}  // namespace Services::Ads
