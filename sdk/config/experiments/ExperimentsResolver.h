#pragma once
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/Parameter.h"
#include "sdk/config/experiments/Experiment.h"

namespace engine {
class Random;
}

namespace TirvelSdk {

// Assigns the user to experiment variants and applies them, after the conditions have chosen values.
class ExperimentsResolver {
public:
    using Assignments = std::vector<std::pair<int, int>>;  // experiment id, variant id; in assignment order

    // Throws engine::JsonError when the member is not an array or an experiment is malformed. Draws come
    // from the given generator, else the engine's shared one.
    explicit ExperimentsResolver(const nlohmann::ordered_json& array, engine::Random* random = nullptr);

    // The variants newly assigned in this call. Saved variants are applied but not returned; experiments
    // lost in the participation draw are stored as skipped.
    Assignments ResolveExperiments(std::vector<Parameter>& parameters);

    // Throws std::runtime_error for an experiment without variants.
    const ExperimentVariant& ChooseVariant(const Experiment& experiment);
    // The walk of ChooseVariant for a draw r in [0, 100], in 32-bit floats: variants at 0 share what the
    // weighted ones leave, and a total below r gives the last variant.
    static const ExperimentVariant& PickVariant(const Experiment& experiment, float r);

    const std::vector<Experiment>& Experiments() const { return experiments; }

private:
    std::vector<Experiment> experiments;
    engine::Random* random_;
};

}  // namespace TirvelSdk
