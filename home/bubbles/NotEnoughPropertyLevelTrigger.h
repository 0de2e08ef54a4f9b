#pragma once
// Holds the need of the last refused action until the next evaluation asks for it.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "home/bubbles/ITriggerCondition.h"
#include "pet/instance/PropertyLevelRequireSignal.h"

namespace engine {
class SignalBus;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {

class NotEnoughPropertyLevelTrigger final : public ITriggerCondition,
                                            public engine::IInitializable,
                                            public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    // Subscribes before the handler does, so a request is recorded before the handler evaluates it.
    void Initialize() override;
    void Dispose() override;

    int ConditionPriority() const override { return 1; }
    BubbleType Type() const override { return _type; }
    bool IgnoreActivated() const override { return true; }
    bool IsValidContext() const override { return true; }
    // Uses the request up.
    bool CheckIfValid() override;

    void HandlePropertyRequire(const Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal& signal);

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::SignalSubscription _subscription;
    BubbleType _type = BubbleType::Satiety;
    bool _isPending = false;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
