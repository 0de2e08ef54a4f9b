/*
 * The state between pulls: it listens for pointer-down only while entered, and passes the chosen
 * piece to the next state through the shared processor rather than directly.
 */
#pragma once
// Waits for a tap on a piece of junk; the tweezers fly to it and close, and the pull begins.
#include <memory>

#include "care/cleaning/CleaningState.h"
#include "engine/async/Task.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/engine/input/InputPointer.h"
#include "pet/visualizers/Dirt.h"

namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine;
class CleaningToolController;
class DirtPickerProcessor;

class DirtyPickState final : public CleaningState {
public:
    void Inject(engine::Injector& in);
    void Enter() override;
    void Exit() override;

private:
    void OnPointerDown(const Services::Input::InputPointer& pointer);
    // Parameters are taken by value, so they live in the coroutine's frame across its wait.
    engine::Task<> Pick(engine::Ref<Game::Quorbeline::Visualizers::Dirt> dirt, engine::Vector3 screenPos);

    std::shared_ptr<DirtPickerProcessor> _dirtPickerProcessor;
    engine::Ref<CleaningToolController> _cleaningToolController;
    std::shared_ptr<Services::Input::IInputService> _inputService;
    std::shared_ptr<Game::Quorbeline::Visualizers::DirtSpotPicker> _dirtSpotPicker;
    // Weak, so the state does not keep its machine alive; it is locked just before use.
    std::weak_ptr<CleaningStateMachine> _cleaningStateMachine;
    bool _listening = false;
};

}  // namespace Game::Care::Cleaning
