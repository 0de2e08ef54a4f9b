#pragma once
#include <optional>
#include <string_view>

namespace TirvelSdk {

// collecting keeps the users already assigned and takes no new ones; skipped stops it for everybody.
enum class ExperimentStatus { running = 0, collecting = 1, skipped = 2 };

// The exact names, or the decimal text of a status number; nullopt for anything else.
std::optional<ExperimentStatus> ParseExperimentStatus(std::string_view text);

}  // namespace TirvelSdk
