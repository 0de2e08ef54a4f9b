#pragma once

namespace Navigation {

// The ids the game's navigators are bound under.
struct NavigatorsIds {
    static constexpr const char* RootScreens = "RootScreensNavigator";                      // stack
    static constexpr const char* RootModals = "RootModalsNavigator";                        // queue
    static constexpr const char* RootAlerts = "RootAlertsNavigator";                        // queue
    static constexpr const char* RootGameNotifications = "RootGameNotificationsNavigator";  // queue
    static constexpr const char* Quorbeline = "QuorbelineNavigator";  // stack: the home scene's care screens
};

}  // namespace Navigation
