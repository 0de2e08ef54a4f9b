#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/conditions/ConditionsChecker.h"
#include "sdk/config/experiments/ExperimentStatus.h"
#include "sdk/config/experiments/ExperimentVariant.h"

namespace TirvelSdk {

class Experiment {
public:
    // Throws engine::JsonError on a missing member, one of the wrong type or an unknown status.
    explicit Experiment(const nlohmann::ordered_json& json);

    bool IsFit(DeviceProps& deviceProps, const UserProps& userProps) const {
        return checker.IsFit(deviceProps, userProps);
    }

    int Id = 0;
    std::string Name;
    std::string Description;
    ExperimentStatus Status = ExperimentStatus::running;
    bool IsNewUsersOnly = false;
    float Percentage = 0;  // 0 to 100: the share of eligible users that take part
    std::vector<ExperimentVariant> Variants;

private:
    ConditionsChecker checker;
};

}  // namespace TirvelSdk
