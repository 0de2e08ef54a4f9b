#pragma once

namespace Services::StartScreens {

class IStartScreensOrderingService {
public:
    virtual ~IStartScreensOrderingService() = default;

    // Listens for the first main-game-state-applied signal of the run and for the presenters' closings.
    virtual void Bootstrap() = 0;
};

}  // namespace Services::StartScreens
