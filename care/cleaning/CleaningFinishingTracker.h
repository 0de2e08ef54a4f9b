#pragma once
// When a pull ends with no piece left on the pet, the player goes back to the hygiene menu 300 ms later,
// unless the cleaning scene has gone by then. A scene opened with no junk never finishes by itself.
#include <memory>

#include "care/cleaning/CleaningEventData.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine;
class HygieneMenuReturn;

class CleaningFinishingTracker final : public engine::IInitializable {
public:
    static constexpr int kFinishDelayMs = 300;

    // The scene's container, the machine, the spot picker, the scene's lifetime and the way back to
    // the hygiene menu.
    void Inject(engine::Injector& in);
    void Initialize() override;

private:
    void HandleCleaningEnd(CleaningEventData data);

    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<CleaningStateMachine> _cleaningStateMachine;
    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> _dirtSpotPicker;
    std::shared_ptr<HygieneMenuReturn> _hygieneMenuReturn;
    engine::CancellationToken _sceneLifetime;
};

}  // namespace Game::Care::Cleaning
