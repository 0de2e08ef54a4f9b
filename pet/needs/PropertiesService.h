#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesDataProvider.h"

namespace Game::Services::Properties {

// Ticks every modifier once per frame from the end of Bootstrap on.
class PropertiesService final : public IPropertiesService, public engine::ITickable {
public:
    using IPropertiesService::AddPropertyModifier;
    using IPropertiesService::TryGetPropertyDrainingTime;
    using IPropertiesService::TryGetPropertyFillingTime;

    // The data provider; the clock when bound, else the running App's.
    void Inject(engine::Injector& in);

    const Game::Properties::PropertiesSet& PropertiesSet() const override;
    const Game::Properties::PropertyModifiers& PropertiesModifiers() const override;
    void Bootstrap() override;
    IPropertiesService& AddPropertyModifier(
        std::shared_ptr<Game::Properties::IPropertyModifier> modifier) override;
    bool RemovePropertyModifier(
        const std::shared_ptr<Game::Properties::IPropertyModifier>& modifier) override;
    Game::Properties::PropertyModifiers GetPropertyModifiers(
        const std::vector<std::string_view>& tags) const override;
    bool TryGetPropertyDrainingTime(engine::TypeId propertyClass, engine::DateTime& date) const override;
    bool TryGetPropertyFillingTime(engine::TypeId propertyClass, engine::DateTime& date) const override;

    // Walks the list by index up to its length at each step, so a modifier added meanwhile runs in the
    // same frame; the ones no longer alive are removed after the walk.
    void Tick() override;

private:
    // The sum of the rates of the modifiers by time of that class.
    float GetSpeed(engine::TypeId propertyClass) const;
    // now + seconds, held within the dates a DateTime can name.
    static engine::DateTime After(const engine::DateTime& now, double seconds);

    std::shared_ptr<PropertiesDataProvider> _dataProvider;
    std::shared_ptr<engine::IClock> _clock;
    bool _updateRunning = false;
    Game::Properties::PropertyModifiers _deadModifiers;
};

}  // namespace Game::Services::Properties
