/*
 * Declares the component that turns energy reports into either a bar or a button.
 * HandleEnergyUpdate feeds UpdateUserActivityProgressBar, which picks between the two through
 * SetTakeItButtonStatus. Presses go through TakeItButtonHandler to the static WatchTakeIt, with
 * _isVideoPending shared between them as the guard. Setup and Inject must come before Start, which
 * subscribes with what they supplied.
 */
#pragma once
// The garden's display: the energy bar with its "17/20" count and, once the energy is gone, the take-it
// button in its place, whose video gives 5 units. A press that finds no energy gives the button a punch.
#include <memory>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/core/Callbacks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "minigames/garden/GardenGamePlayManager.h"

namespace UI::Root::ScreensNavigator::Components::Header {
// Forward declarations are enough here, since the members below hold these types only through
// shared_ptr.
class Header;
class HeaderSetup;
}  // namespace UI::Root::ScreensNavigator::Components::Header

namespace Game::MiniGames::Garden {

class GardenUI final : public engine::Component {
public:
    static constexpr const char* TakeItPlacement = "gardenTakeItButton";
    static constexpr int TakeItEnergy = 5;
    static constexpr float PunchSeconds = 0.5f;

    // A part may stay null; the code that would use it then skips that step.
    struct Parts {
        engine::Button* takeItButton = nullptr;
        engine::Text* counter = nullptr;
        engine::Image* fill = nullptr;
        engine::GameObject* progressBar = nullptr;
    };
    void Setup(Parts parts);

    GardenUI();
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void UpdateUserActivityProgressBar(int current, int max);
    // True shows the button and hides the bar, false the reverse, so the two swap places.
    void SetTakeItButtonStatus(bool status);
    void CollapseTakeItButton();
    // Ignores presses while its video runs.
    engine::Task<> TakeItButtonHandler();

    const std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup>& GetHeaderSetup() const {
        return _headerSetup;
    }

private:
    void HandleEnergyUpdate(const EnergyReport& report) { UpdateUserActivityProgressBar(report.current, report.maximum); }
    // Static, with a Ref in place of `this`, so it can outlast the component and notice that it
    // has gone.
    static engine::Task<> WatchTakeIt(engine::Ref<GardenUI> self);

    engine::Ref<engine::Button> _takeItButton;
    engine::Ref<engine::Text> _counter;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::GameObject> _progressBar;
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<GardenGamePlayManager> _manager;
    // Made once in the constructor, so OnDestroy removes the same object that Start added.
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    engine::Callbacks<>::Id _clickListener = 0;
    engine::Vector3 _takeItScale{1, 1, 1};
    // True from the end of Start until OnDestroy.
    bool _bound = false;
    bool _isVideoPending = false;
};

}  // namespace Game::MiniGames::Garden
