#pragma once
// Brings the side present in each time a present is offered.
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"

namespace Game::Services::Presents {

class SidePresent;

class SidePresentPresenter final : public engine::IInitializable {
public:
    ~SidePresentPresenter() override;
    void Inject(engine::Injector& in);
    void Initialize() override;
    void HandlePresentAssigned();

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::weak_ptr<SidePresent> _view;
    bool _subscribed = false;
};

}  // namespace Game::Services::Presents
