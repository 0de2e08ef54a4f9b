#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "home/bubbles/BubbleContentBase.h"

namespace Game::Contexts::ContextController {
class ContextControlSystem;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

// One of the sleep pictures; a tap switches to the energy context.
class EnergyBubbleContent final : public BubbleContentBase {
public:
    void Inject(engine::Injector& in);
    void HandleContentClick() override;

private:
    std::shared_ptr<Game::Contexts::ContextController::ContextControlSystem> _contextControlSystem;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
