#pragma once
// Pushes the reward presenter on the root stack; bound by the customization side, so that the care
// mechanics and home below it can show the rewards they queue and wait for the end.
#include <optional>

#include "engine/async/SharedTask.h"

namespace Game::Services::Customization {

class IPresenterScreenOpener {
public:
    virtual ~IPresenterScreenOpener() = default;
    // The end of the whole presentation; nothing when no presenter was pushed. A presenter that cannot be
    // made throws, as the navigator does.
    virtual std::optional<engine::SharedTask<>> Open() = 0;
};

}  // namespace Game::Services::Customization
