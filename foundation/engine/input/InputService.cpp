#include "foundation/engine/input/InputService.h"

namespace Services::Input {

void InputService::Inject(engine::Injector& in) {
    in.Resolve(_eventsProvider);
    // The provider lives as long as this service's container, which owns both.
    _eventsProvider->SetPointerDownEventHandler([this](const InputPointer& p) { _onPointerDown.Invoke(p); });
    _eventsProvider->SetPointerMoveEventHandler([this](const InputPointer& p) { _onPointerMove.Invoke(p); });
    _eventsProvider->SetPointerUpEventHandler([this](const InputPointer& p) { _onPointerUp.Invoke(p); });
}

}  // namespace Services::Input
