/*
 * Registers a header appearance on Awake and withdraws it on destruction; the setup is kept in a
 * member because removal passes that same object. Without a header the setup is still built, but
 * nothing is registered.
 */
#include "minigames/slicing/ui/ZuvurOvezuUI.h"

#include "engine/di/Injector.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"

namespace UI::Scenes::ZuvurOvezu {

using Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using Root::ScreensNavigator::Components::Header::HeaderSetup;

void ZuvurOvezuUI::Inject(engine::Injector& in) { in.TryResolve(_header); }

void ZuvurOvezuUI::Awake() {
    _headerSetup = std::make_shared<const Root::ScreensNavigator::Components::Header::HeaderSetup>(
        true, true, true, true, false, CoinPanelPosition::Center);
    if (_header) _header->AddVisualSetup(_headerSetup);
}

void ZuvurOvezuUI::OnDestroy() {
    if (_header && _headerSetup) _header->RemoveVisualSetup(_headerSetup);
}

}  // namespace UI::Scenes::ZuvurOvezu
