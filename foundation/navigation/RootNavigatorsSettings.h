/*
 * Gathers the template settings of the four root navigators; field order has no effect on draw
 * order.
 */
#pragma once
#include "foundation/navigation/QueueNavigatorSettings.h"
#include "foundation/navigation/StackNavigatorSettings.h"

namespace Navigation {

struct RootNavigatorsSettings {
    StackNavigatorSettings screens;
    QueueNavigatorSettings modals;
    QueueNavigatorSettings alerts;
    QueueNavigatorSettings gameNotifications;
};

}  // namespace Navigation
