/*
 * Evaluates one property against a list of condition values under an operator given as text.
 * Numbers and versions share the Compare template, which derives its operators from a single less
 * function, while texts have containment in place of ordering. Versions are first normalised to
 * three parts and parsed to integers, so 1.10 ranks above 1.9.
 */
#include "sdk/config/conditions/BaseConditionChecker.h"

#include <algorithm>
#include <limits>

namespace TirvelSdk {
namespace {

// Unlike std::isdigit, this does not depend on the locale and is defined for negative char values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes outside A to Z, UTF-8 sequences among them, pass through unchanged.
std::string LowerLatin(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The ordering operators use the first value alone, while "=" and "!=" go through the whole list:
// 3 "<" {4, 1} is true although 3 is not below 1.
template <class T, class Less>
bool Compare(const T& p, std::string_view condition, const std::vector<T>& values, Less less) {
    // front() is undefined on an empty vector, and none_of over no values would make "!=" true.
    if (values.empty()) return false;
    const auto equal = [&](const T& v) { return !less(p, v) && !less(v, p); };
    if (condition == "<") return less(p, values.front());
    if (condition == "<=") return !less(values.front(), p);
    if (condition == ">") return less(values.front(), p);
    if (condition == ">=") return !less(p, values.front());
    if (condition == "=") return std::any_of(values.begin(), values.end(), equal);
    if (condition == "!=") return std::none_of(values.begin(), values.end(), equal);
    return false;
}

}  // namespace

bool BaseConditionChecker::TestNumeric(float propValue, std::string_view condition,
                                       const std::vector<float>& conditionValues) {
    return Compare(propValue, condition, conditionValues, [](float a, float b) { return a < b; });
}

bool BaseConditionChecker::TestString(std::string propValue, std::string_view condition,
                                      const std::vector<std::string>& conditionValues) {
    const std::string p = LowerLatin(std::move(propValue));
    std::vector<std::string> values;
    values.reserve(conditionValues.size());
    // The condition values are lowered too, so "SUNG" is found in "Samsung".
    for (const auto& v : conditionValues) values.push_back(LowerLatin(v));
    const auto equal = [&](const std::string& v) { return p == v; };
    const auto contained = [&](const std::string& v) { return p.find(v) != std::string::npos; };
    if (condition == "=") return std::any_of(values.begin(), values.end(), equal);
    if (condition == "!=") return std::none_of(values.begin(), values.end(), equal);
    if (condition == "contains") return std::any_of(values.begin(), values.end(), contained);
    if (condition == "not_contains") return std::none_of(values.begin(), values.end(), contained);
    return false;
}

bool BaseConditionChecker::TestVersion(std::string_view propValue, std::string_view condition,
                                       const std::vector<std::string>& conditionValues) {
    const auto p = ParseVersion(propValue);
    if (!p) return false;
    std::vector<Version> values;
    for (const auto& v : conditionValues) {
        const auto parsed = ParseVersion(v);
        // One unreadable value fails the whole test, even if another value in the list would
        // match.
        if (!parsed) return false;
        values.push_back(*parsed);
    }
    // std::array compares element by element: {1, 10, 0} against {1, 9, 0} is decided by 10 and 9.
    return Compare(*p, condition, values, [](const Version& a, const Version& b) { return a < b; });
}

std::string BaseConditionChecker::GetCorrectVersionString(std::string_view text) {
    const auto start = std::find_if(text.begin(), text.end(), IsDigit);
    if (start == text.end()) return "0.0.0";
    std::string parts[3] = {"0", "0", "0"};
    auto it = start;
    for (int part = 0; part < 3; ++part) {
        const auto end = std::find_if_not(it, text.end(), IsDigit);
        parts[part].assign(it, end);
        it = end;
        // Another part only when a point is followed by a digit.
        if (part == 2 || it == text.end() || *it != '.' || it + 1 == text.end() || !IsDigit(*(it + 1))) break;
        // Steps over the point to a digit, so the next part is not empty.
        ++it;
    }
    return parts[0] + "." + parts[1] + "." + parts[2];
}

std::optional<BaseConditionChecker::Version> BaseConditionChecker::ParseVersion(std::string_view text) {
    // The normalised text has exactly two points between three runs of digits, so no syntax checks
    // are needed below.
    const std::string normalised = GetCorrectVersionString(text);
    Version version{};
    std::size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t dot = normalised.find('.', start);
        // For the last part dot is npos; the length is then larger than what remains, and substr
        // takes the rest.
        const std::string_view digits = std::string_view(normalised).substr(start, dot - start);
        long long value = 0;
        for (char c : digits) {
            value = value * 10 + (c - '0');
            // Checked after each digit, so value is at most 2147483647 before it is multiplied and
            // long long cannot overflow, however many digits follow.
            if (value > std::numeric_limits<int>::max()) return std::nullopt;
        }
        version[part] = static_cast<int>(value);
        start = dot + 1;
    }
    return version;
}

}  // namespace TirvelSdk
