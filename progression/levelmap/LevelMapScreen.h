#pragma once
// The level map of the root stack, opened on a target level. Only its type and its opening context exist
// so far, so that the screens that open it can be built before the map scene.
#include "engine/di/Container.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"

namespace UI::Root::ScreensNavigator::Screens::LevelMap {

class LevelMapScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<LevelMapScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.LevelMap.LevelMapScreen"};

    static Navigation::ContextDecorator GetContextDecorator(int targetLevelNumber) {
        return [targetLevelNumber](engine::Container& container) { container.BindValue<int>(targetLevelNumber); };
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
