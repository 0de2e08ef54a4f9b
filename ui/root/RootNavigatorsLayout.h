#pragma once
// What the root navigators show: the screen templates of each navigator.
#include <vector>

#include "engine/core/Prefab.h"
#include "foundation/navigation/RootNavigatorsSettings.h"
#include "foundation/navigation/ScreenTemplate.h"

namespace engine {
class Container;
}

namespace UI::Root {

// The bootstrap and main screens on the screens stack, the small modals on the modals queue, the loader on
// the alerts queue. The main screen's tabs after the pet's are `ownedTabs`, which the higher folders own;
// their screens on the root stack the caller adds. `mainScreenOverlays` go over the main screen's tab bar.
Navigation::RootNavigatorsSettings RootNavigatorsTemplates(std::vector<Navigation::ScreenTemplate> ownedTabs = {},
                                                           std::vector<engine::Prefab> mainScreenOverlays = {});

// The UILocker on a layer of its own between the game notifications and the alerts, kept with the root
// navigators across scenes; call it after the root navigators are installed.
void InstallRootLocker(engine::Container& container);

// The header on a canvas of its own between the screens and the modals, bound as the Header; it wakes
// in ShowRootHeader, once the services it reads are bound.
void InstallRootHeader(engine::Container& container);
void ShowRootHeader(engine::Container& container);

}  // namespace UI::Root
