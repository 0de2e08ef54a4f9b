#pragma once
// The reward presenter of the root stack, as the features that queue rewards push it and await it, and
// as the rate-us prompt recognises it. The game registers the screen that shows the rewards
// (CardPresenterScreen, in customization/) under this type. Kept in care/, below customization, so that
// the care mechanics and home can push it.
#include "engine/async/CompletionSource.h"
#include "engine/async/SharedTask.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {

class PresenterScreen : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<PresenterScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Presenter.PresenterScreen"};

    // The end of the whole presentation.
    engine::SharedTask<> GetPresenterAwaiter() { return _presented.GetTask(); }

protected:
    void CompletePresentation() { _presented.TrySetResult(); }
    bool IsPresentationComplete() const { return _presented.GetTask().IsCompleted(); }

private:
    engine::CompletionSource<> _presented;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
