/*
 * Supplies SubContextScreen with the washing target, the hooks around its scene work and a close
 * button, leaving the transitions themselves to the base. ApplyHygieneContext is the command that
 * the inherited HandleClosePress creates and executes. Inject has to come before the screen
 * appears, since both the base and the hooks use what it resolves.
 */
#pragma once
// The washing sub-context's screen (soap and shower). Leaving it first offers the "washingEnd" interstitial.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "home/commands/gameplay/contexts/ApplyHygieneContext.h"
#include "home/screens/hygiene/SubContextScreen.h"

namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::Analytics {
class IAnalyticsService;
}

namespace UI::Scenes::Quorbeline::Screens::Washing {

class WashingScreen final : public Components::SubContextScreen::SubContextScreen<
                            Game::Commands::Gameplay::Contexts::ApplyHygieneContext> {
public:
    static constexpr Navigation::ScreenTypeName<WashingScreen> TypeName{"UI.Scenes.Quorbeline.Screens.Washing.WashingScreen"};

    void Inject(engine::Injector& in);
    // Decides which scene the base loads on appearing and unloads on disappearing, so it must not
    // change in between.
    ContextType TargetContext() const override { return ContextType::Washing; }
    // The control that takes the player back to the hygiene menu.
    void SetCloseButton(engine::Button* button) { _closeButton = button; }

    void Start() override;
    void OnDestroy() override;

protected:
    engine::Task<> BeforeAppear() override;
    engine::Task<> BeforeDisappear() override;

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    engine::Ref<engine::Button> _closeButton;
    // Zero stands for no registered listener; OnDestroy tests for it before removing and sets it
    // again afterwards.
    engine::Callbacks<>::Id _closeListener = 0;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Washing
