#pragma once
// Auto-pick mode: at the end of the frame it is entered in, the tweezers fly to the first piece left on
// the pet by themselves. With no piece left, or none the camera reaches, it stays idle.
#include <memory>

#include "care/cleaning/CleaningState.h"
#include "engine/async/Task.h"

namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine;
class CleaningToolController;
class DirtPickerProcessor;

class AutoDirtPick final : public CleaningState {
public:
    void Inject(engine::Injector& in);
    void Enter() override;

private:
    engine::Task<> Pick();

    std::shared_ptr<DirtPickerProcessor> _dirtPickerProcessor;
    engine::Ref<CleaningToolController> _cleaningToolController;
    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> _dirtSpotPicker;
    engine::Ref<engine::Camera> _gameplayCamera;
    std::weak_ptr<CleaningStateMachine> _cleaningStateMachine;
};

}  // namespace Game::Care::Cleaning
