#pragma once
// How the level-up screen hands over to the reward presenter, whose screen lives above this library: the
// composition root binds the replacement. It returns the end of the whole presentation, or nothing when
// no presenter was made.
#include <functional>
#include <optional>

#include "engine/async/SharedTask.h"

namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::LevelUp {

struct PresenterReplacement {
    std::function<std::optional<engine::SharedTask<>>(Navigation::StackNavigator&)> replaceWithPresenter;
};

}  // namespace UI::Root::ScreensNavigator::Screens::LevelUp
