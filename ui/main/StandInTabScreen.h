#pragma once
// The base of the tab screens whose game part is still to come. On a stack it does not start, with a
// screen under it, its close button takes it off again.
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "ui/kit/screens/FadingStackScreen.h"

#include "engine/ui/Button.h"


namespace UI::Root::ScreensNavigator::Screens::Main {

class StandInTabScreen : public UI::Kit::Screens::FadingStackScreen {
public:
    void SetCloseButton(engine::Button* button) { _closeButton = button; }

    void Start() override;
    void OnDestroy() override;

protected:
    StandInTabScreen() = default;

private:
    void Close();

    engine::Ref<engine::Button> _closeButton;
    engine::Callbacks<>::Id _closeListener = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main
