#pragma once
// The satiety screen's way to the fridge, where substances melt into food. Its sparkles stop while its
// screen is away.
#include <memory>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/observer/IReactOnScreenDisappear.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine
namespace Navigation {
class StackNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}

namespace UI::Scenes::Quorbeline::Screens::Satiety::GrillButton {

class GrillButton final : public UI::Kit::Screens::DataBindingView, public Navigation::IReactOnScreenDisappear {
public:
    // A round warm plate with a pan, in the kit's look.
    static engine::Prefab Template();

    void Inject(engine::Injector& in);
    void Awake() override;
    void OnDestroy() override;
    void OnDisappear() override;

    void HandlePress();
    // The satiety context's activity: the player went to cook.
    Utils::Events::Event<void>& OnGrillBUttonPressed() { return _onGrillButtonPressed; }

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<Navigation::StackNavigator> _navigator;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _listener = 0;
    Utils::Events::InvokableEvent<void> _onGrillButtonPressed;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::GrillButton
