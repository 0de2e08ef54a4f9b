/*
 * Fans the provider's single handler per event kind out to any number of listeners. Inject
 * connects the two sides; until it has run, listeners can be added and removed but hear nothing.
 * Afterwards each pointer event goes from the provider straight into the matching event's Invoke.
 */
#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "foundation/engine/input/IInputEventsProvider.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Services::Input {

class InputService final : public IInputService {
public:
    // Hands its handlers to the bound events provider.
    void Inject(engine::Injector& in);

    void AddPointerDownListener(PointerListener listener) override {
        _onPointerDown.AddListener(std::move(listener));
    }
    void RemovePointerDownListener(const PointerListener& listener) override {
        _onPointerDown.RemoveListener(listener);
    }
    void AddPointerMoveListener(PointerListener listener) override {
        _onPointerMove.AddListener(std::move(listener));
    }
    void RemovePointerMoveListener(const PointerListener& listener) override {
        _onPointerMove.RemoveListener(listener);
    }
    void AddPointerUpListener(PointerListener listener) override {
        _onPointerUp.AddListener(std::move(listener));
    }
    void RemovePointerUpListener(const PointerListener& listener) override {
        _onPointerUp.RemoveListener(listener);
    }

private:
    // One list per kind, so a listener added for down has to be removed from down as well.
    Utils::Events::InvokableEvent<InputPointer> _onPointerDown;
    Utils::Events::InvokableEvent<InputPointer> _onPointerMove;
    Utils::Events::InvokableEvent<InputPointer> _onPointerUp;
    // The provider's handlers hold a plain pointer to this service, so the service must not be
    // moved or destroyed while the provider still sends events.
    std::shared_ptr<IInputEventsProvider> _eventsProvider;
};

}  // namespace Services::Input
