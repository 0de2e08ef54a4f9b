#pragma once
// The reward presenter of the root stack, as the features that queue rewards push it and await it. The
// game registers the screen that shows the rewards (CardPresenterScreen) under this type. Header-only,
// so that the home and care features, below this library, can push it.
#include "customization/presenter/IPresenterScreen.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/SharedTask.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {

class PresenterScreen : public UI::Kit::Screens::FadingStackScreen, public IPresenterScreen {
public:
    static constexpr Navigation::ScreenTypeName<PresenterScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Presenter.PresenterScreen"};

    engine::SharedTask<> GetPresenterAwaiter() override { return _presented.GetTask(); }

protected:
    PresenterScreen() = default;
    void CompletePresentation() { _presented.TrySetResult(); }
    bool IsPresentationComplete() const { return _presented.GetTask().IsCompleted(); }

private:
    engine::CompletionSource<> _presented;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
