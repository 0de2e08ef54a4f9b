#pragma once

namespace UI::Root::ScreensNavigator::Screens::Presenter {

// One card of the reward reveal as the presenter screen drives it: shown, collected by the player, then
// paid for by the presenter with as many queued rewards as it stands for.
class ICanBePresented {
public:
    virtual ~ICanBePresented() = default;

    virtual void Present() = 0;
    virtual void Hide() = 0;
    // The player collected it: its collect animation plays, then it reports presented and hides. Once only:
    // a second call while the animation runs, or afterwards, does nothing.
    virtual void MarkAsPresented() = 0;
    virtual bool IsPresented() const = 0;
    virtual int RewardsToDequeueCount() const = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
