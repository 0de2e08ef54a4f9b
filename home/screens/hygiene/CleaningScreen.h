/*
 * Plugs the cleaning context into SubContextScreen, whose OnAppear and OnDisappear drive both
 * transitions and call back into the overrides declared here. Appearing awaits BeforeAppear and
 * then loads the scene TargetContext names, unless it is loaded already; disappearing awaits
 * BeforeDisappear and then unloads that scene.
 */
#pragma once
// The cleaning sub-context's screen (picking junk off the pet). Leaving it first offers the "cleaningEnd" interstitial.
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

namespace UI::Scenes::Quorbeline::Screens::Cleaning {

class CleaningScreen final : public Components::SubContextScreen::SubContextScreen<
                            Game::Commands::Gameplay::Contexts::ApplyHygieneContext> {
public:
    static constexpr Navigation::ScreenTypeName<CleaningScreen> TypeName{"UI.Scenes.Quorbeline.Screens.Cleaning.CleaningScreen"};

    void Inject(engine::Injector& in);
    // The base asks for this at the start of both transitions, so the answer must stay constant: a
    // different one on leaving would unload another context than the one loaded.
    ContextType TargetContext() const override { return ContextType::Cleaning; }
    // The control that takes the player back to the hygiene menu.
    void SetCloseButton(engine::Button* button) { _closeButton = button; }

    void Start() override;
    void OnDestroy() override;

protected:
    engine::Task<> BeforeAppear() override;
    // The base awaits this before it unloads, so the cleaning scene has not been unloaded by this
    // screen yet.
    engine::Task<> BeforeDisappear() override;

private:
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    engine::Ref<engine::Button> _closeButton;
    engine::Callbacks<>::Id _closeListener = 0;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Cleaning
