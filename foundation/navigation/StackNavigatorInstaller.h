#pragma once
#include <string>

#include "foundation/navigation/BaseNavigatorInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackNavigatorSettings.h"
#include "foundation/navigation/StackScreen.h"

namespace Navigation {

class StackNavigatorInstaller final : public BaseNavigatorInstaller<StackNavigator, StackScreen> {
public:
    explicit StackNavigatorInstaller(std::string navigatorId, StackNavigatorSettings settings = {});

protected:
    void InstallNavigatorBindings(engine::Container& sub) override;

private:
    StackNavigatorSettings _settings;
};

}  // namespace Navigation
