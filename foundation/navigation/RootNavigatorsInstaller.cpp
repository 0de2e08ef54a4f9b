/*
 * Builds the root navigators' object tree and installs their bindings into the given container.
 * One persistent root object gets a canvas layer per navigator, and that navigator's installer is
 * added to the layer as a component and installed from there.
 */
#include "foundation/navigation/RootNavigatorsInstaller.h"

#include "engine/core/GameObject.h"
#include "foundation/navigation/NavigatorLayer.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigatorInstaller.h"
#include "foundation/navigation/StackNavigatorInstaller.h"

namespace Navigation {

void RootNavigatorsInstaller::InstallBindings(engine::Container& container) {
    engine::GameObject* root = engine::GameObject::Create(LayoutRootName);
    engine::GameObject::DontDestroyOnLoad(root);
    int sortingOrder = 0;
    // The step is added before use, so the first layer gets 10, not 0. Call order therefore sets
    // the sorting orders: a layer inserted between two others moves the later ones up by 10.
    auto layout = [root, &sortingOrder](const char* id) {
        sortingOrder += SortingOrderStep;
        return NavigatorLayer::Create(id, sortingOrder, root->GetTransform());
    };

    container.Install(
        *layout(NavigatorsIds::RootScreens)
             ->AddComponent<StackNavigatorInstaller>(NavigatorsIds::RootScreens, _settings.screens));
    container.Install(
        *layout(NavigatorsIds::RootModals)
             ->AddComponent<QueueNavigatorInstaller>(NavigatorsIds::RootModals, _settings.modals));
    container.Install(*layout(NavigatorsIds::RootGameNotifications)
                           ->AddComponent<QueueNavigatorInstaller>(NavigatorsIds::RootGameNotifications,
                                                                   _settings.gameNotifications));
    container.Install(
        *layout(NavigatorsIds::RootAlerts)
             ->AddComponent<QueueNavigatorInstaller>(NavigatorsIds::RootAlerts, _settings.alerts));
}

}  // namespace Navigation
