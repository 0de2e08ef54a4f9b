#pragma once
// The rewards of one level, opened from the level map and the tasks screen. Only its type and its
// opening context exist so far, so that its openers can be built before the screen.
#include <string>
#include <string_view>
#include <utility>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/di/Container.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

class LevelScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<LevelScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Level.LevelScreen"};
    static constexpr std::string_view REWARDS = "LevelScreen/REWARDS";
    static constexpr std::string_view LEVEL_NUM = "LevelScreen/LEVEL_NUM";
    static constexpr std::string_view IS_LEVEL_UP = "LevelScreen/IS_LEVEL_UP";

    static Navigation::ContextDecorator GetContextDecorator(Game::Progression::LevelRewards::LevelRewards levelRewards,
                                                            int levelNumber, bool isLevelUp) {
        return [levelRewards = std::move(levelRewards), levelNumber, isLevelUp](engine::Container& container) {
            container.BindValue<Game::Progression::LevelRewards::LevelRewards>(levelRewards)
                .WithId(std::string(REWARDS));
            container.BindValue<int>(levelNumber).WithId(std::string(LEVEL_NUM));
            container.BindValue<bool>(isLevelUp).WithId(std::string(IS_LEVEL_UP));
        };
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
