#pragma once
// Replaces the bootstrap scene's progress with a plain message when a start-up step fails, so the player
// is not left watching a bar that never moves.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "foundation/bootstrap/BootstrapFailedSignal.h"

namespace UI::Scenes::Bootstrap {

class BootstrapErrorView final : public engine::Component {
public:
    static std::string MessageFor(const std::string& step);

    // The progress object is hidden and the message text shown when a step fails.
    void SetUp(engine::GameObject* progress, engine::Text* message);
    void Inject(engine::Injector& in) { in.Resolve(_signalBus); }
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleFailure(const ::Services::Bootstrap::BootstrapFailedSignal& signal);

    engine::Ref<engine::GameObject> _progress;
    engine::Ref<engine::Text> _message;
    std::shared_ptr<engine::SignalBus> _signalBus;
    bool _isSubscribed = false;
};

}  // namespace UI::Scenes::Bootstrap
