/*
 * Maps status text to the enum; the digits must stay in step with the enum's values. Matching is
 * exact, so "Running" and "01" give nullopt.
 */
#include "sdk/config/experiments/ExperimentStatus.h"

namespace TirvelSdk {

std::optional<ExperimentStatus> ParseExperimentStatus(std::string_view text) {
    if (text == "running" || text == "0") return ExperimentStatus::running;
    if (text == "collecting" || text == "1") return ExperimentStatus::collecting;
    if (text == "skipped" || text == "2") return ExperimentStatus::skipped;
    return std::nullopt;
}

}  // namespace TirvelSdk
