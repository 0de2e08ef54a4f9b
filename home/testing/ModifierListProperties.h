/*
 * Holds six needs and the list of modifiers added to them. Adding a modifier ties it to its need
 * from the set, and queries filter the list by tags. Nothing here advances time, so levels move
 * only when a test applies a modifier or calls Reset or SetLevel.
 */
#pragma once
// A properties service for tests that keeps real needs and a real modifier list, without saving or the
// per-frame application: tests apply time to the modifiers themselves.
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Home::Testing {

class ModifierListProperties final : public Game::Services::Properties::IPropertiesService {
public:
    explicit ModifierListProperties(float level = 0.5f) {
        using namespace Game::Properties;
        auto cleaning = std::make_shared<CleaningProperty>(level);
        // Kept in a variable because hygiene is built on this same object, not on a washing need
        // of its own.
        auto washing = std::make_shared<WashingProperty>(level);
        _set.Add(std::make_shared<MoodProperty>(level))
            .Add(std::make_shared<SatietyProperty>(level))
            .Add(std::make_shared<EnergyProperty>(level))
            .Add(cleaning)
            .Add(washing)
            .Add(std::make_shared<HygieneProperty>(washing));
    }
    const Game::Properties::PropertiesSet& PropertiesSet() const override { return _set; }
    const Game::Properties::PropertyModifiers& PropertiesModifiers() const override { return _modifiers; }
    void Bootstrap() override {}
    IPropertiesService& AddPropertyModifier(std::shared_ptr<Game::Properties::IPropertyModifier> modifier) override {
        // The modifier must not be null, and it gets its need before it enters the list, so every
        // listed modifier has been through SetProperty.
        modifier->SetProperty(_set.Get(modifier->PropertyType()));
        _modifiers.push_back(std::move(modifier));
        return *this;
    }
    bool RemovePropertyModifier(const std::shared_ptr<Game::Properties::IPropertyModifier>& modifier) override {
        // True if at least one entry was removed; every equal entry goes at once.
        return std::erase(_modifiers, modifier) > 0;
    }
    Game::Properties::PropertyModifiers GetPropertyModifiers(const std::vector<std::string_view>& tags) const override {
        Game::Properties::PropertyModifiers out;
        // A modifier must carry all the tags asked for. With no tags, all_of is true for every
        // modifier and the whole list comes back.
        for (const auto& m : _modifiers)
            if (std::all_of(tags.begin(), tags.end(), [&](std::string_view t) { return m->HasTag(t); }))
                out.push_back(m);
        return out;
    }
    bool TryGetPropertyDrainingTime(engine::TypeId, engine::DateTime&) const override { return false; }
    bool TryGetPropertyFillingTime(engine::TypeId, engine::DateTime&) const override { return false; }

    template <class T>
    std::shared_ptr<T> Get() const {
        return _set.Get<T>();
    }
    // Every need back at the level, no modifiers.
    void Reset(float level) {
        _modifiers.clear();
        // Hygiene is passed over because it is built on washing, which this loop already sets.
        for (const auto& p : _set)
            if (p->GetPropertyClass() != engine::TypeIdOf<Game::Properties::HygieneProperty>())
                p->UpdateLevelValue(level - p->Level().Value());
    }
    template <class T>
    void SetLevel(float level) {
        auto p = _set.Get<T>();
        // UpdateLevelValue is given a difference, not a target. To go from 0.5 to 0.2 it receives
        // -0.3. T has to be one of the needs in the set, as the pointer is used unchecked.
        p->UpdateLevelValue(level - p->Level().Value());
    }

private:
    Game::Properties::PropertiesSet _set;
    Game::Properties::PropertyModifiers _modifiers;
};

}  // namespace Game::Home::Testing
