/*
 * Completes on a matching value instead of a count. For each dressing event the base class gets
 * the item's id from GetEventParamValue and the wanted id from TargetValue, and
 * IsParamValueMatchTarget compares the two. The id must be settled or restored before Start, which
 * uses it to find the item.
 */
#pragma once
#include <memory>
#include <string>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/gametasks/tasks/DressUpTutorialItemTask.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "progression/gametasks/tasks/InGameEventParamValueTask.h"

namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial {

// Put on the first item of the remote "customizationTutorialItemIds".
class DressUpTutorialItemTask final
    : public InGameEventParamValueTask<std::string, Game::InGameEvents::CustomizationItemDressedEvent,
                                       Game::GameTasks::DressUpTutorialItemTask> {
public:
    using ICustomizationService = Game::Services::Customization::ICustomizationService;
    // Public because the list reader in the .cpp, a free function, names the key in its error
    // messages.
    static constexpr const char* kItemIdsKey = "customizationTutorialItemIds";

    std::string TargetValue() const override { return _itemId; }
    // One dressing is enough, so the text and the fraction have two states and depend on
    // completion alone: "0/1" with 0.0, then "1/1" with 1.0.
    std::string ProgressText() const override { return IsCompleted() ? "1/1" : "0/1"; }
    float Progress() const override { return IsCompleted() ? 1.0f : 0.0f; }
    void ResolveDeps(engine::Container& container) override;
    bool TryInitializeProperties() override;
    void Start() override;

    // The item to put on, once started; none when the item set has no such id.
    ICustomizationService::Item ItemConfig() const { return _itemConfig; }

    friend void to_json(nlohmann::json& json, const DressUpTutorialItemTask& task);
    friend void from_json(const nlohmann::json& json, DressUpTutorialItemTask& task);

protected:
    std::string GetEventParamValue(const Game::InGameEvents::CustomizationItemDressedEvent& e) override {
        return e.item ? e.item->Id() : std::string();
    }
    bool IsParamValueMatchTarget(const std::string& paramValue,
                                 const std::string& targetValue) const override {
        // The whole id must match, including case.
        return paramValue == targetValue;
    }

private:
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<ICustomizationService> _customizationService;
    // Not written to JSON; it is empty until Start has looked it up from _itemId.
    ICustomizationService::Item _itemConfig;
};

}  // namespace Game::Services::GameTasks::Tasks::Implementations::Special::Tutorial
