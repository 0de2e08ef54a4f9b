#pragma once
// Stands in for the pet instance until the pet's own Parts exist: announces that the pet is ready.
#include <memory>

#include "engine/core/Component.h"
#include "engine/signals/SignalBus.h"

namespace Game::Home {

class QuorbelinePlaceholder : public engine::Component {
public:
    void Inject(engine::Injector& in) override;
    void Start() override;

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
};

}  // namespace Game::Home
