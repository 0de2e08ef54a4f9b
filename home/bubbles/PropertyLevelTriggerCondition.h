/*
 * Gives the need-based conditions their common part: the configured lists, the lookup of needs and
 * the two checks over them. A subclass supplies the configuration keys and builds its CheckIfValid
 * from the protected checks. Inject comes first, then Initialize, and only then do the checks mean
 * anything: before that both lists are empty and pass.
 */
#pragma once
// A condition on the pet's needs: every restriction strictly above its level and every band (inclusive)
// around the need's progress, both lists read once from the remote configuration.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "home/bubbles/ITriggerCondition.h"
#include "contracts/home/contexts/ContextType.h"
#include "sdk/config/data/PropertyMinMax.h"
#include "sdk/config/data/PropertyRestriction.h"
#include "sdk/config/data/PropertyType.h"

namespace Game::Properties {
class AbstractProperty;
}
namespace Game::Services::Properties {
class IPropertiesService;
}
namespace Game::Contexts::ContextController {
class ContextControlSystem;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions {

class PropertyLevelTriggerCondition : public ITriggerCondition, public engine::IInitializable {
public:
    using PropertyType = Configs::RemoteConfig::Data::Properties::PropertyType;
    using PropertyRestriction = Configs::RemoteConfig::Data::Properties::PropertyRestriction;
    using PropertyMinMax = Configs::RemoteConfig::Data::Bubble::PropertyMinMax;

    // Not virtual: a subclass that declares its own Inject hides this one and has to call it, or
    // the services below stay null.
    void Inject(engine::Injector& in);
    // The keys come from pure virtual methods, which a base constructor could not call, so the
    // lists are read here and not on construction.
    void Initialize() override;

    // Holds what is left after entries of unsupported types were dropped, so it can be shorter
    // than the configured list.
    const std::vector<PropertyRestriction>& Restrictions() const { return _restrictions; }
    const std::vector<PropertyMinMax>& BubbleSettings() const { return _bubbleSettings; }

protected:
    // The key of the bands. It is returned as a view, so the text must outlive the call, as a
    // string literal does.
    virtual std::string_view BubbleId() const = 0;
    // Empty: the condition has no restrictions.
    virtual std::string_view RestrictionsId() const = 0;

    // Both checks are true for an empty list and stop at the first entry that fails.
    bool ValidateRestrictions() const;
    bool ValidatePropertyValues() const;
    Game::Contexts::ContextController::ContextType CurrentContextType() const;

private:
    void ParseRestrictions();
    void ParseBubbleSettings();
    void GetProperties();
    // Null for a need the set does not hold.
    std::shared_ptr<Game::Properties::AbstractProperty> PropertyOf(PropertyType type) const;

    // Resolved with TryResolve, so each of these three may be null and is tested before use.
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;
    // A key may be present with a null pointer, so finding it does not prove that the need exists.
    std::unordered_map<PropertyType, std::shared_ptr<Game::Properties::AbstractProperty>> _typeToProperty;
    std::vector<PropertyRestriction> _restrictions;
    std::vector<PropertyMinMax> _bubbleSettings;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers::Conditions
