#pragma once
// The items of one customization category, pushed on the root stack. Only its entrance exists so far: it
// takes what its openers bind and shows the category's stand-in page. Kept in ui/, below customization,
// so that the screens and commands between the two can open it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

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
    static constexpr std::string_view IS_PREVIEW = "IS_PREVIEW";
    static constexpr std::string_view INTER_ON_CLOSE = "INTER_ON_CLOSE";

    using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    using CloseAction = std::function<void()>;

    // No preview item and no close action bind nothing: the screen then shows the category from its start.
    static Navigation::ContextDecorator GetContextDecorator(Game::Services::Customization::CustomizationType type,
                                                            bool isPreview, std::shared_ptr<ItemConfig> previewItem,
                                                            CloseAction onClose, bool interOnClose) {
        return [type, isPreview, previewItem = std::move(previewItem), onClose = std::move(onClose),
                interOnClose](engine::Container& container) {
            container.BindValue(type);
            container.BindValue<bool>(isPreview).WithId(std::string(IS_PREVIEW));
            if (previewItem) container.Bind<ItemConfig>().FromInstance(previewItem);
            if (onClose) container.BindValue<CloseAction>(onClose);
            container.BindValue<bool>(interOnClose).WithId(std::string(INTER_ON_CLOSE));
        };
    }

    void Inject(engine::Injector& in) override {
        in.TryResolve(_type);
        in.TryResolveId(_isPreview, IS_PREVIEW);
        in.TryResolve(_previewItem);
        in.TryResolve(_onClose);
        in.TryResolveId(_interOnClose, INTER_ON_CLOSE);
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
