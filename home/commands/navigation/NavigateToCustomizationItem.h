#pragma once
// Opens the customization screens on one item: the customization tab (or, with no main screen on top,
// the customization screen), then the item's category list showing it. The item is Create's extra
// argument, as a std::shared_ptr<BaseCustomizationItemConfig>; without one nothing opens.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/home/commands/Command.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Commands::Navigation {

class NavigateToCustomizationItem final : public Utils::Commands::Command {
public:
    void Inject(engine::Injector& in);
    engine::Task<> Execute() override;

private:
    std::shared_ptr<::Navigation::StackNavigator> _screenNavigator;
    std::shared_ptr<Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> _itemConfig;
};

}  // namespace Game::Commands::Navigation
