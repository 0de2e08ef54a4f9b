#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/progression/gametasks/tasks/FillPropertyToLevelTask.h"
#include "engine/core/Random.h"
#include "pet/needs/IPropertiesService.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Generic {

// Raise one need to a level. The target goes above the need's level as it stood; while open, the progress
// follows the level down as well as up, and once completed it stays. Needs are kept by their class names.
class FillPropertyToLevelTask final : public Game::GameTasks::FillPropertyToLevelTask {
public:
    FillPropertyToLevelTask() = default;
    ~FillPropertyToLevelTask() override;

    int _currentLevel = 0;
    std::string _targetPropertyType;
    int minValue = 70;
    int maxValue = 100;
    std::vector<std::string> accessibleProperties = {"MoodProperty", "SatietyProperty", "HygieneProperty"};
    bool usePreferredValues = false;
    int preferredTargetValue = 100;
    std::string preferredTargetProperty = "MoodProperty";

    std::shared_ptr<Game::Properties::AbstractProperty> TargetProperty() const { return _targetProperty; }

    std::string ProgressText() const override;
    float Progress() const override;
    void ResolveDeps(engine::Container& container) override;
    // Declines when every accessible need is above minValue.
    bool TryInitializeProperties() override;
    // A need name this game does not have leaves the task inert, logged.
    void Start() override;
    void Dispose() override;

    friend void to_json(nlohmann::json& json, const FillPropertyToLevelTask& task);
    friend void from_json(const nlohmann::json& json, FillPropertyToLevelTask& task);

private:
    std::shared_ptr<Game::Properties::AbstractProperty> FindProperty(const std::string& className) const;
    void HandleLevelChange(const float& value, const float& previous);

    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<engine::Random> _random;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Generic
