#pragma once
// The pull. A finger on the closed tweezers drags them along the drag plane: the skin stretches until
// the piece comes off, then the piece follows the finger; lifting it drops a piece that came off and
// goes back to picking, or leaves an attached one for the next touch. One finger pulls at a time;
// others are ignored until it lifts. Leaving the state mid-pull lets go of the skin and ends the pull.
#include <memory>

#include "care/cleaning/CleaningEventData.h"
#include "care/cleaning/CleaningState.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/engine/input/InputPointer.h"

namespace Game::Care::Cleaning {

class CleaningStateMachine;
class CleaningToolController;
class DirtPickerProcessor;

class DirtyMoveState final : public CleaningState {
public:
    void Inject(engine::Injector& in);
    void Enter() override;
    void Exit() override;

    bool IsDirtAttached() const { return _isDirtAttached; }

private:
    void OnPointerDown(const Services::Input::InputPointer& pointer);
    void OnPointerMove(const Services::Input::InputPointer& pointer);
    void OnPointerUp(const Services::Input::InputPointer& pointer);
    CleaningEventData Data(const Services::Input::InputPointer& pointer,
                           engine::Ref<Game::Quorbeline::Visualizers::Dirt> dirt) const;

    std::shared_ptr<DirtPickerProcessor> _dirtPickerProcessor;
    engine::Ref<CleaningToolController> _cleaningToolController;
    std::weak_ptr<CleaningStateMachine> _cleaningStateMachine;
    std::shared_ptr<Services::Input::IInputService> _inputService;
    bool _isDirtAttached = false;
    int _pointerId = 0;
    Services::Input::InputPointer _lastPointer;
    bool _listening = false;
};

}  // namespace Game::Care::Cleaning
