/*
 * Ties the garden's energy reports to the bar, and the take-it button to a rewarded video. Setup
 * hands over the scene parts and Inject the services, then Start subscribes and OnDestroy undoes
 * it. Control runs in a loop: a report redraws the bar, zero energy swaps in the button, and an
 * earned video gives energy back to the manager.
 */
#include "minigames/garden/GardenUI.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"

namespace Game::MiniGames::Garden {

using UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition;
namespace HeaderNs = UI::Root::ScreensNavigator::Components::Header;

GardenUI::GardenUI()
    // Header hidden, experience bar shown, properties hidden, coins in the centre, right button shown.
    : _headerSetup(std::make_shared<const HeaderNs::HeaderSetup>(false, true, true, true, false, CoinPanelPosition::Center)) {}

void GardenUI::Setup(Parts parts) {
    _takeItButton = engine::Ref<engine::Button>(parts.takeItButton);
    _counter = engine::Ref<engine::Text>(parts.counter);
    _fill = engine::Ref<engine::Image>(parts.fill);
    _progressBar = engine::Ref<engine::GameObject>(parts.progressBar);
}

void GardenUI::Inject(engine::Injector& in) {
    // All three are optional: later code tests the pointer before using it.
    in.TryResolve(_header);
    in.TryResolve(_ads);
    in.TryResolve(_manager);
}

void GardenUI::Start() {
    if (_header) _header->AddVisualSetup(_headerSetup);
    if (engine::Button* button = _takeItButton.Get()) {
        // The resting scale is read here, before a punch can change it, because
        // CollapseTakeItButton puts this value back.
        _takeItScale = button->GetTransform()->GetLocalScale();
        _clickListener = button->OnClick().Add([this] { TakeItButtonHandler().Forget(); });
    }
    if (_manager) {
        _manager->AddOnEnergyUpdateListener({this, &GardenUI::HandleEnergyUpdate});
        _manager->AddOnUserInteractedWithNoActionListener({this, &GardenUI::CollapseTakeItButton});
    }
    // OnDestroy tests this flag, so a component destroyed before Start ran removes nothing.
    _bound = true;
}

void GardenUI::OnDestroy() {
    if (!_bound) return;
    _bound = false;
    if (_header) _header->RemoveVisualSetup(_headerSetup);
    if (engine::Button* button = _takeItButton.Get()) button->OnClick().Remove(_clickListener);
    if (_manager) {
        _manager->RemoveOnEnergyUpdateListener({this, &GardenUI::HandleEnergyUpdate});
        _manager->RemoveOnUserInteractedWithNoActionListener({this, &GardenUI::CollapseTakeItButton});
    }
}

void GardenUI::UpdateUserActivityProgressBar(int current, int max) {
    // 17 of 20 fills 0.85; a maximum of 0 gives an empty bar instead of a division by zero.
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(max > 0 ? static_cast<float>(current) / max : 0.0f);
    if (engine::Text* counter = _counter.Get()) counter->SetText(std::to_string(current) + "/" + std::to_string(max));
    SetTakeItButtonStatus(current == 0);
}

void GardenUI::SetTakeItButtonStatus(bool status) {
    if (engine::Button* button = _takeItButton.Get()) button->GetGameObject()->SetActive(status);
    if (engine::GameObject* bar = _progressBar.Get()) bar->SetActive(!status);
}

void GardenUI::CollapseTakeItButton() {
    engine::Button* button = _takeItButton.Get();
    if (!button) return;
    engine::Transform* t = button->GetTransform();
    // Without the kill and the reset, a press during a punch would start from a half-punched scale
    // and leave the button the wrong size.
    engine::Tweens::Kill(t);
    t->SetLocalScale(_takeItScale);
    engine::Tweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, PunchSeconds, 10, 1);
}

engine::Task<> GardenUI::TakeItButtonHandler() {
    if (_isVideoPending) co_return;
    _isVideoPending = true;
    // WatchTakeIt takes the Ref by value, so its coroutine frame holds its own copy and doesn't
    // depend on the lambda.
    auto watch = [self = engine::Ref<GardenUI>(this)] { return WatchTakeIt(self); };
    co_await engine::Routines::Start(*this, std::move(watch));
}

engine::Task<> GardenUI::WatchTakeIt(engine::Ref<GardenUI> self) {
    bool earned = false;
    // The local shared_ptr keeps the service alive across the wait, even if the component goes
    // away.
    if (std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads = self->_ads) {
        try {
            earned = co_await ads->TryShowRewarded(TakeItPlacement);
        } catch (const std::exception& e) {
            // A failed video counts as not earned and falls through, so the pending flag is still
            // cleared.
            engine::Log::Warning("garden: the take-it video failed: {}", e.what());
        }
    }
    // The component may be gone after the wait, so it is looked up again before its members are
    // touched.
    GardenUI* ui = self.Get();
    if (!ui) co_return;
    ui->_isVideoPending = false;
    if (earned && ui->_manager) ui->_manager->AddEnergy(TakeItEnergy);
}

}  // namespace Game::MiniGames::Garden
