#pragma once
// The looks of the main screen and its tab screens; the stand-in pages of the tab screens that higher
// folders own, for their templates.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "foundation/navigation/ScreenTemplate.h"
#include "ui/main/StandInTabLayout.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

class MainScreenPrefabs {
public:
    // Reference units, from the screen's bottom edge.
    static constexpr float TabBarHeight = 210;

    // The bar's ids, in screen order.
    static const std::vector<const char*>& TabIds();

    // `overlays` are built over the tab screens and the bar, in order (the higher folders' buttons).
    static engine::Prefab MainScreen(std::vector<Navigation::ScreenTemplate> tabTemplates,
                                     std::vector<engine::Prefab> overlays = {});
    // One template per tab screen, for the tab navigator: the pet tab's, then the ones the higher folders
    // own, in bar order.
    static std::vector<Navigation::ScreenTemplate> TabTemplates(std::vector<Navigation::ScreenTemplate> ownedTabs);

    // A stand-in page with a TScreen (a StandInTabScreen) at its root.
    template <class TScreen>
    static Navigation::ScreenTemplate StandIn(const char* name, StandInTabLook look) {
        return Navigation::ScreenTemplate::Of<TScreen>(
            engine::Prefab{name, [name, look](engine::Transform* parent) {
                               const StandInTabLayout::Parts parts = StandInTabLayout::Build(name, parent, look);
                               auto* screen = parts.root->GetGameObject()->template AddComponent<TScreen>();
                               screen->SetCloseButton(parts.close);
                               return parts.root->GetGameObject();
                           }});
    }
    static const StandInTabLook CustomizationLook;
    static const StandInTabLook MiniGamesLook;
    static const StandInTabLook TasksLook;
    static const StandInTabLook GardenLook;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
