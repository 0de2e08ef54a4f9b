/*
 * Turns the exceptions of nlohmann-json into an empty optional, through one template behind both
 * public functions.
 */
#include "engine/data/Json.h"

namespace engine::Json {
namespace {

// error is written only on failure; success leaves its old text in place.
template <class J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    try {
        return J::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<nlohmann::json> TryParse(std::string_view text, std::string* error) {
    return Parse<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> TryParseOrdered(std::string_view text, std::string* error) {
    return Parse<nlohmann::ordered_json>(text, error);
}

}  // namespace engine::Json
