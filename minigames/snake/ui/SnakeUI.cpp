/*
 * Adds one header setup for as long as the component lives: Start puts it on the header, OnDestroy
 * takes the same object off.
 */
#include "minigames/snake/ui/SnakeUI.h"

#include "engine/di/Injector.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"

namespace UI::Scenes::Snake {

using Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using Root::ScreensNavigator::Components::Header::HeaderSetup;

SnakeUI::SnakeUI()
    : _headerSetup(std::make_shared<const HeaderSetup>(false, true, true, true, false, CoinPanelPosition::Center)) {}

void SnakeUI::Inject(engine::Injector& in) { in.TryResolve(_header); }

void SnakeUI::Start() {
    if (!_header) return;
    _header->AddVisualSetup(_headerSetup);
    _added = true;
}

void SnakeUI::OnDestroy() {
    // _added is set only after Start found a header, so _header needs no check here.
    if (_added) _header->RemoveVisualSetup(_headerSetup);
}

}  // namespace UI::Scenes::Snake
