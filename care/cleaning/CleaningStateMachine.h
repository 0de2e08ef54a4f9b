#pragma once
// Picking junk off the pet: wait for a tap on a piece (or take the next one by itself in auto-pick mode),
// then the pull. A pull fires OnCleaningStart when a finger takes the tweezers, OnCleaning as it moves
// and OnCleaningEnd when it lifts; the end carries a detached piece only when the pull took it off.
// The pet hears each pull as one body interaction.
#include <memory>

#include "care/cleaning/CleaningEventData.h"
#include "care/cleaning/CleaningState.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "foundation/utils/statemachine/BaseStateMachine.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine final : public Utils::StateMachine::BaseStateMachine<CleaningState>,
                                   public engine::IInitializable {
public:
    static constexpr std::string_view kAutoClickKey = "isCleaningAutoClick";

    // Its own container (which makes the states), the remote configuration and the pet instance.
    void Inject(engine::Injector& in);
    void Initialize() override;

    bool IsAutoClick() const { return _isAutoClick; }
    void SetDefault() override;

    void InvokeStartCleaning(const CleaningEventData& data);
    void InvokeOnCleaning(const CleaningEventData& data);
    void InvokeEndCleaning(const CleaningEventData& data);

    Utils::Events::Event<CleaningEventData>& OnCleaningStart() { return _onCleaningStart; }
    Utils::Events::Event<CleaningEventData>& OnCleaning() { return _onCleaning; }
    Utils::Events::Event<CleaningEventData>& OnCleaningEnd() { return _onCleaningEnd; }

protected:
    std::shared_ptr<engine::Container> Container() override { return _container.lock(); }

private:
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::weak_ptr<Game::Quorbeline::QuorbelineInstance> _quorbelineInstance;
    bool _isAutoClick = false;
    Utils::Events::InvokableEvent<CleaningEventData> _onCleaningStart;
    Utils::Events::InvokableEvent<CleaningEventData> _onCleaning;
    Utils::Events::InvokableEvent<CleaningEventData> _onCleaningEnd;
};

}  // namespace Game::Care::Cleaning
