#pragma once

namespace Game::Services::OfflineExperience {

// Header-only, so that the start-screens ordering, below this library, can drive the presenter.
class IOfflineXPPresenter {
public:
    virtual ~IOfflineXPPresenter() = default;
    // Offers the experience earned while away, or fires OfflineXPClosedSignal when it is below 1.
    virtual void Present() = 0;
};

}  // namespace Game::Services::OfflineExperience
