#pragma once
// The display root: while the game runs the header hides its own bar and shows the experience bar, the coins
// in the middle and the settings button, and no need panel.
#include <memory>

#include "engine/core/Component.h"

namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
class HeaderSetup;
}  // namespace UI::Root::ScreensNavigator::Components::Header

namespace UI::Scenes::ZuvurOvezu {

class ZuvurOvezuUI final : public engine::Component {
public:
    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    const std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup>& HeaderSetup() const {
        return _headerSetup;
    }

private:
    std::shared_ptr<Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
};

}  // namespace UI::Scenes::ZuvurOvezu
