/*
 * Builds the button that leads to the fridge, and handles its press. Awake attaches the click
 * listener and gathers the particle systems below the button, and OnDestroy detaches the listener.
 * A press is tracked, then opens the fridge screen, then is announced to whoever listens to the
 * button's event.
 */
#include "home/screens/satiety/GrillButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"
#include "ui/screens/fridge/FridgeScreen.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::GrillButton {

engine::Prefab GrillButton::Template() {
    return {"GrillButton", [](engine::Transform* parent) {
                engine::Button* button = Kit::Style::KitBuilders::EmojiIconButton(
                    "GrillButton", parent, U'\U0001F373', Kit::Style::Palette::BadgeWarm);
                button->GetGameObject()->AddComponent<GrillButton>();
                return button->GetGameObject();
            }};
}

// Both services are optional and tested before use. The navigator is asked for by id, so the
// fridge opens on the root screens' stack.
void GrillButton::Inject(engine::Injector& in) {
    in.TryResolve(_analytics);
    in.TryResolveId(_navigator, Navigation::NavigatorsIds::RootScreens);
}

void GrillButton::Awake() {
    _button = engine::Ref<engine::Button>(GetGameObject()->GetComponent<engine::Button>());
    if (auto* button = _button.Get()) _listener = button->OnClick().Add([this] { HandlePress(); });
    for (auto* system : GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        _particles.emplace_back(system);
}

void GrillButton::OnDestroy() {
    if (auto* button = _button.Get(); button && _listener) button->OnClick().Remove(_listener);
    // Zero stands for no listener, so a second call would remove nothing.
    _listener = 0;
}

// The steps do not depend on each other: without a navigator the press is still tracked and
// announced, and only the error is logged in place of the fridge.
void GrillButton::HandlePress() {
    if (_analytics) _analytics->TrackEvent("satiety", "fridge_opened");
    if (_navigator) _navigator->Push<UI::Screens::Fridge::FridgeScreen>();
    else engine::Log::Error("the grill found no root screens to open the fridge on");
    _onGrillButtonPressed.Invoke();
}

// Each reference is checked, since a particle system may have been destroyed before the screen
// goes away.
void GrillButton::OnDisappear() {
    for (const auto& system : _particles)
        if (system) system->GetGameObject()->SetActive(false);
}

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::GrillButton
