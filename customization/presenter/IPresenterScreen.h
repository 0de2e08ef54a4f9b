#pragma once
// What every reward presenter screen offers, with nothing of the screen's own classes: the rate-us prompt,
// below the kit, recognises a presenter on top by it.
#include "engine/async/SharedTask.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {

class IPresenterScreen {
public:
    virtual ~IPresenterScreen() = default;
    // The end of the whole presentation.
    virtual engine::SharedTask<> GetPresenterAwaiter() = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
