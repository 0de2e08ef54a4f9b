/*
 * Installs one queue navigator under a given id: the base class receives the id, while this class
 * keeps the settings until InstallNavigatorBindings puts their templates into the navigator's
 * container.
 */
#pragma once
#include <string>

#include "foundation/navigation/BaseNavigatorInstaller.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/QueueNavigatorSettings.h"
#include "foundation/navigation/QueueScreen.h"

namespace Navigation {

class QueueNavigatorInstaller final : public BaseNavigatorInstaller<QueueNavigator, QueueScreen> {
public:
    explicit QueueNavigatorInstaller(std::string navigatorId, QueueNavigatorSettings settings = {});

protected:
    void InstallNavigatorBindings(engine::Container& sub) override;

private:
    QueueNavigatorSettings _settings;
};

}  // namespace Navigation
