#include "sdk/analytics/modules/ValueText.h"

namespace TirvelSdk::Analytics {

std::string ValueText::Of(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace TirvelSdk::Analytics
