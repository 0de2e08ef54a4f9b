#pragma once
// The stage scripts: a stage is a list of throw and delay steps; a stage set says which stage comes next. A
// linear set plays its stages in order and then hands over to its next set for good; a looped set draws its
// stages at random without repetition (from the shared random source, so a seeded run repeats) and refills.
//
// Load reads assets/minigames/slicing/Stages.json and checks it against the item templates: every chain of
// linear sets ends in a looped set with stages, every stage has a delay step with a positive delay, and
// every throw names a template or a type some template has. A bad file is a std::runtime_error that names
// the set, stage and step.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "minigames/slicing/SpawningEnums.h"
#include "minigames/slicing/StuffItemType.h"

namespace Game::MiniGames::ZuvurOvezu {

class StuffItemsConfig;

struct ThrowStepData {
    std::string itemId;                    // empty: the executor picks one
    std::vector<StuffItemType> itemsTypes;  // what a pick may choose; empty: Common only
    SpawnPoint spawnPoint = SpawnPoint::Center;
    TargetPoint targetPoint = TargetPoint::TopCenter;
    PreferredLayerDepth depth = PreferredLayerDepth::Farthest;
};

struct DelayStepData {
    float delay = 0;  // seconds
};

struct StageStepData {
    enum class Type : int { Throw = 0, Delay = 1 };
    Type type = Type::Delay;
    ThrowStepData throwStepData;
    DelayStepData delayStepData;
};

struct StageConfig {
    std::vector<StageStepData> steps;
    const std::vector<StageStepData>& Steps() const { return steps; }
};

class StagesSetConfig {
public:
    explicit StagesSetConfig(std::vector<StageConfig> set) : _set(std::move(set)) {}
    virtual ~StagesSetConfig() = default;
    const std::vector<StageConfig>& Set() const { return _set; }
    virtual const StageConfig* Next() = 0;
    virtual void Reset() = 0;

    static std::shared_ptr<StagesSetConfig> Load(const std::filesystem::path& path, const StuffItemsConfig& items);
    static std::shared_ptr<StagesSetConfig> Parse(const std::string& json, const StuffItemsConfig& items,
                                                  const std::string& source = "stages");

protected:
    std::vector<StageConfig> _set;
};

class LinearStagesSetConfig final : public StagesSetConfig {
public:
    LinearStagesSetConfig(std::vector<StageConfig> set, std::shared_ptr<StagesSetConfig> nextConfig)
        : StagesSetConfig(std::move(set)), _nextConfig(std::move(nextConfig)) {}
    const StageConfig* Next() override;
    void Reset() override;

private:
    std::shared_ptr<StagesSetConfig> _nextConfig;
    int _lastStageIndex = -1;
};

class LoopedStagesSetConfig final : public StagesSetConfig {
public:
    using StagesSetConfig::StagesSetConfig;
    const StageConfig* Next() override;
    void Reset() override;

private:
    std::vector<int> _unusedStagesIndexes;
};

}  // namespace Game::MiniGames::ZuvurOvezu
