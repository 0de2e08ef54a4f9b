#pragma once
// What the header shows for the screen in front. Setups are compared as objects, not by value: a screen
// that hands out a new setup on every read is a new setup each time.
#include <functional>
#include <utility>

#include "ui/header/CoinPanelPosition.h"

namespace UI::Root::ScreensNavigator::Components::Header {

class HeaderSetup {
public:
    // The arguments keep the order screens have always passed them in, which is not the field order.
    HeaderSetup(bool headerEnabled, bool experienceBarEnabled, bool coinsPanelEnabled, bool rightButtonEnabled,
                bool propertiesPanelEnabled, CoinPanelPosition coinPanelPosition,
                std::function<void()> closeButtonHandler = {})
        : headerEnabled(headerEnabled),
          experienceBarEnabled(experienceBarEnabled),
          propertiesPanelEnabled(propertiesPanelEnabled),
          coinsPanelEnabled(coinsPanelEnabled),
          coinPanelPosition(coinPanelPosition),
          rightButtonEnabled(rightButtonEnabled),
          closeButtonHandler(std::move(closeButtonHandler)) {}

    bool headerEnabled;
    bool experienceBarEnabled;
    bool propertiesPanelEnabled;
    bool coinsPanelEnabled;
    CoinPanelPosition coinPanelPosition;
    bool rightButtonEnabled;
    std::function<void()> closeButtonHandler;  // empty: the close button pops the root stack
};

}  // namespace UI::Root::ScreensNavigator::Components::Header
