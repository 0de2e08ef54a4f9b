/*
 * Hands the injected sleep pictures to the base content and turns a tap into a context switch,
 * skipping either step when its dependency is not bound.
 */
#include "home/bubbles/EnergyBubbleContent.h"

#include "engine/core/Log.h"
#include "home/bubbles/SleepSprites.h"
#include "home/contexts/ContextControlSystem.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

void EnergyBubbleContent::Inject(engine::Injector& in) {
    in.TryResolve(_contextControlSystem);
    if (auto sprites = in.TryResolve<SleepSprites>()) SetPictures(sprites->sprites);
}

void EnergyBubbleContent::HandleContentClick() {
    engine::Log::Info("Energy clicked");
    // Not awaited: the panel goes on to tell the handler and report the tap meanwhile.
    if (_contextControlSystem)
        _contextControlSystem->ActivateSpecificContext(Game::Contexts::ContextController::ContextType::Energy, false)
            .Forget();
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
