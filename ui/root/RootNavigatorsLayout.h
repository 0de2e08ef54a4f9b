#pragma once
// What the root navigators show: the screen templates of each navigator.
#include "foundation/navigation/RootNavigatorsSettings.h"

namespace UI::Root {

// The bootstrap and main screens on the screens stack, the loader on the alerts queue.
Navigation::RootNavigatorsSettings RootNavigatorsTemplates();

}  // namespace UI::Root
