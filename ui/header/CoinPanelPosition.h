/*
 * Names the two places a header setup can give the coins panel.
 */
#pragma once
#include <cstdint>

namespace UI::Root::ScreensNavigator::Components::Header {

enum class CoinPanelPosition : std::uint8_t { Center = 0, Right = 1 };

}  // namespace UI::Root::ScreensNavigator::Components::Header
