#pragma once
// The coins of the reveal, summed on one card; collecting streams coins from the picture into the
// header's coins panel.
#include <memory>
#include <string>

#include "customization/presenter/collectables/CollectableObject.h"
#include "engine/di/Injector.h"

namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class CoinsCollectable final : public CollectableObject {
public:
    static constexpr int CoinsPerFx = 20;

    std::string _coinAmountToken = "coinAmount";

    void Inject(engine::Injector& in) override;
    void Initialize(int amount, int count);
    int Amount() const { return _amount; }

protected:
    engine::Task<> PlayCollectAnimation() override;

private:
    std::weak_ptr<Components::Header::Header> _header;
    int _amount = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
