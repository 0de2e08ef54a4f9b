#pragma once
// The items of one customization category, pushed on the root stack. Only its entrance exists so far: it
// takes what its openers bind and shows the category's stand-in page. Header-only, so that the screens and
// commands below this library can open it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "contracts/customization/screens/CustomizationItemsScreenParameters.h"
#include "contracts/customization/service/CustomizationType.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "ui/main/StandInTabScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationItemsScreen final : public Main::StandInTabScreen {
public:
    static constexpr Navigation::ScreenTypeName<CustomizationItemsScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Customization.CustomizationItemsScreen"};

    using ItemConfig = CustomizationItemsScreenParameters::ItemConfig;
    using CloseAction = CustomizationItemsScreenParameters::CloseAction;

    // No preview item and no close action bind nothing: the screen then shows the category from its start.
    static Navigation::ContextDecorator GetContextDecorator(Game::Services::Customization::CustomizationType type,
                                                            bool isPreview, std::shared_ptr<ItemConfig> previewItem,
                                                            CloseAction onClose, bool interOnClose) {
        return [parameters = CustomizationItemsScreenParameters{type, isPreview, std::move(previewItem),
                                                                std::move(onClose), interOnClose}](
                   engine::Container& container) { container.BindValue(parameters); };
    }

    void Inject(engine::Injector& in) override {
        CustomizationItemsScreenParameters parameters;
        if (!in.TryResolve(parameters)) return;
        _type = parameters.type;
        _isPreview = parameters.isPreview;
        _previewItem = std::move(parameters.previewItem);
        _onClose = std::move(parameters.onClose);
        _interOnClose = parameters.interOnClose;
    }

    Game::Services::Customization::CustomizationType Type() const { return _type; }
    bool IsPreview() const { return _isPreview; }
    const std::shared_ptr<ItemConfig>& PreviewItem() const { return _previewItem; }
    const CloseAction& OnCloseAction() const { return _onClose; }
    bool InterOnClose() const { return _interOnClose; }

private:
    Game::Services::Customization::CustomizationType _type = Game::Services::Customization::CustomizationType::Body;
    bool _isPreview = false;
    std::shared_ptr<ItemConfig> _previewItem;
    CloseAction _onClose;
    bool _interOnClose = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
