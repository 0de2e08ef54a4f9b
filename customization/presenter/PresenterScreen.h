#pragma once
// The reward presenter of the root stack: reveals the queued level rewards and ends when they are
// granted. Only its type and its completion exist so far; the rate-us prompt waits while one (or a screen
// derived from it) is current. Header-only, so that the foundation, below this library, can test the
// current screen against it.
#include "engine/async/CompletionSource.h"
#include "engine/async/SharedTask.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {

class PresenterScreen : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<PresenterScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Presenter.PresenterScreen"};

    // The end of the whole presentation.
    engine::SharedTask<> GetPresenterAwaiter() { return _presented.GetTask(); }

protected:
    void CompletePresentation() { _presented.TrySetResult(); }

private:
    engine::CompletionSource<> _presented;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
