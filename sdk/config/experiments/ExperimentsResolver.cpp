/*
 * Decides which experiment variants apply to this user and writes their values into the
 * parameters. Saved assignments are reapplied, while new ones pass eligibility, key clash and
 * share checks. Skips and saved variants are kept in VarnothStorage.
 */
#include "sdk/config/experiments/ExperimentsResolver.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/data/JsonError.h"
#include "sdk/config/varnoth/VarnothStorage.h"
#include "sdk/studio/Tirvel.h"

namespace TirvelSdk {

// With no generator given, the shared one is used. A given one is held by pointer, so it must
// outlive the resolver.
ExperimentsResolver::ExperimentsResolver(const nlohmann::ordered_json& array, engine::Random* random)
    : random_(random ? random : &engine::Random::Shared()) {
    if (!array.is_array()) throw engine::JsonError("\"experiments\" is not an array");
    for (const auto& element : array) experiments.emplace_back(element);
}

// Walks the running total of shares until it reaches r, which runs from 0 to 100. Variants with
// percentage 0 split what the others leave: 50, 0, 0 becomes 50, 25, 25, so r = 60 picks the
// second. The result refers into the experiment.
const ExperimentVariant& ExperimentsResolver::PickVariant(const Experiment& experiment, float r) {
    const auto& variants = experiment.Variants;
    if (variants.empty())
        throw std::runtime_error("experiment " + std::to_string(experiment.Id) + " has no variants");
    float sum = 0;
    int weighted = 0;
    for (const auto& v : variants)
        if (v.Percentage != 0) {
            sum += v.Percentage;
            ++weighted;
        }
    const int n = static_cast<int>(variants.size()) - weighted;
    const float share = n >= 1 ? (100.0f - sum) / static_cast<float>(n) : 0.0f;
    float total = 0;
    for (const auto& v : variants) {
        total += v.Percentage != 0 ? v.Percentage : share;
        if (r <= total) return v;
    }
    // Reached when the total stays below r, through rounding or low weights: with 30 and 30, r =
    // 80 gives the last variant.
    return variants.back();
}

const ExperimentVariant& ExperimentsResolver::ChooseVariant(const Experiment& experiment) {
    if (experiment.Variants.empty())
        throw std::runtime_error("experiment " + std::to_string(experiment.Id) + " has no variants");
    return PickVariant(experiment, random_->Range(0.0f, 100.0f));
}

// Returns only the new assignments and does not save them itself. List order matters: keys taken
// by earlier experiments block later new ones.
ExperimentsResolver::Assignments ExperimentsResolver::ResolveExperiments(std::vector<Parameter>& parameters) {
    Assignments result;
    std::set<std::string> keysUnderTest;
    for (const auto& experiment : experiments) {
        if (VarnothStorage::IsExperimentSkipped(experiment.Id)) continue;
        // 0 stands for no saved variant.
        const int saved = VarnothStorage::GetSavedVariantId(experiment.Id);
        const ExperimentVariant* taken = nullptr;
        if (saved != 0) {
            if (experiment.Status != ExperimentStatus::running && experiment.Status != ExperimentStatus::collecting)
                continue;
            const auto it = std::find_if(experiment.Variants.begin(), experiment.Variants.end(),
                                         [&](const ExperimentVariant& v) { return v.Id == saved; });
            // A saved variant that is no longer listed is not replaced by a new draw.
            if (it == experiment.Variants.end()) continue;
            taken = &*it;
        } else {
            if (experiment.Status != ExperimentStatus::running) continue;
            if (experiment.IsNewUsersOnly && !VarnothStorage::IsFirstLaunch()) continue;
            if (!experiment.IsFit(Tirvel::DeviceProps(), Tirvel::UserProps())) continue;
            const ExperimentVariant& chosen = ChooseVariant(experiment);
            const bool clash = std::any_of(chosen.Parameters.begin(), chosen.Parameters.end(),
                                           [&](const auto& p) { return keysUnderTest.contains(p.Key); });
            // A clash is not recorded as a skip, so a later call may still assign the experiment.
            if (clash) continue;
            // Value() may return exactly 1, which must not shut anyone out of a full-share experiment.
            if (experiment.Percentage < 100.0f && !(random_->Value() < experiment.Percentage / 100.0f)) {
                // Stored so that a lost draw lasts and is not repeated on each call. With
                // Percentage 30, a draw of 0.5 loses.
                VarnothStorage::SetSkippedExperiment(experiment.Id, true);
                continue;
            }
            result.emplace_back(experiment.Id, chosen.Id);
            taken = &chosen;
        }
        // Saved assignments claim their keys too, though they are not checked for clashes
        // themselves.
        for (const auto& p : taken->Parameters) keysUnderTest.insert(p.Key);
        taken->Apply(parameters);
    }
    return result;
}

}  // namespace TirvelSdk
