#pragma once
// The list of promoted apps reached from the promotion button: a grid with one tile per entry of
// "crossPromoDataSet", in list order, made when the screen first appears. The header shows the experience
// bar, the coins centred and its close button.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Container;
class RectTransform;
}  // namespace engine

namespace Game::Services::CrossPromo {

class ICrossPromoService;

class CrossPromoScreen final : public UI::Kit::Screens::FadingStackScreen,
                               public UI::Root::ScreensNavigator::Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<CrossPromoScreen> TypeName{"Game.Services.CrossPromo.CrossPromoScreen"};

    static engine::Prefab Prefab();

    // Set by the prefab.
    engine::Ref<engine::RectTransform> _grid;
    engine::Prefab _crossPromoItemTemplate;

    void Inject(engine::Injector& in) override;
    void OnAppear(std::function<void()> onComplete) override;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> GetHeaderSetup() const override {
        return _headerSetup;
    }

private:
    void CreateItems();

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<ICrossPromoService> _crossPromoService;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup =
        std::make_shared<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup>(
            true, true, true, true, false, UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition::Center);
    bool _itemsCreated = false;
};

}  // namespace Game::Services::CrossPromo
