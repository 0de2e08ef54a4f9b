#pragma once

namespace Game::Services::Customization {

// Header-only, so that the start-screens ordering, below this library, can drive the presenter.
class IPresenterScreenPresenter {
public:
    virtual ~IPresenterScreenPresenter() = default;
    // Presents the queued level rewards, then fires PresenterClosedSignal (at once when none are queued).
    virtual void Present() = 0;
};

}  // namespace Game::Services::Customization
