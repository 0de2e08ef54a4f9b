#pragma once
// The header as the snake game wants it: no header bar, the experience and the coins centred.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Injector;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
class HeaderSetup;
}  // namespace UI::Root::ScreensNavigator::Components::Header

namespace UI::Scenes::Snake {

class SnakeUI final : public engine::Component {
public:
    SnakeUI();
    void Inject(engine::Injector& in);
    void Start() override;
    void OnDestroy() override;
    const std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup>& GetHeaderSetup() const {
        return _headerSetup;
    }

private:
    std::shared_ptr<Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    bool _added = false;
};

}  // namespace UI::Scenes::Snake
