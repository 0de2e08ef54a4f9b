#pragma once
// The screens that lower folders open without knowing their classes: their templates on the root stack and
// the main screen's tab navigator, their requests bound under their keys (contracts/), and the reward
// presenter's opener.
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/navigation/ScreenTemplate.h"

namespace app {

class OwnedScreensInstaller final : public engine::Installer {
public:
    // The main screen's tabs after the pet's, in bar order.
    static std::vector<Navigation::ScreenTemplate> TabTemplates();
    // What the shortcut button and the navigation commands push on the root stack.
    static std::vector<Navigation::ScreenTemplate> RootScreenTemplates();

    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
