#pragma once
// The comparisons shared by segment and performed-event tests. An empty or unknown operator, or an
// operator that needs a value when there is none, never fits.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TirvelSdk {

class BaseConditionChecker {
public:
    using Version = std::array<int, 3>;

    virtual ~BaseConditionChecker() = default;

    // In 32-bit floats; "=" is exact equality.
    static bool TestNumeric(float propValue, std::string_view condition, const std::vector<float>& conditionValues);
    // After lower-casing the basic Latin letters; an empty value is contained in every text.
    static bool TestString(std::string propValue, std::string_view condition,
                           const std::vector<std::string>& conditionValues);
    // Major, minor and patch compared numerically. A version part beyond the 32-bit range does not fit.
    static bool TestVersion(std::string_view propValue, std::string_view condition,
                            const std::vector<std::string>& conditionValues);

    // The first "digits[.digits[.digits]]" in the text as "major.minor.patch", missing parts "0", and
    // "0.0.0" without digits. Scanned by hand: server text can be long.
    static std::string GetCorrectVersionString(std::string_view text);
    // The normalised version's numbers; nullopt when a part is beyond the 32-bit range.
    static std::optional<Version> ParseVersion(std::string_view text);
};

}  // namespace TirvelSdk
