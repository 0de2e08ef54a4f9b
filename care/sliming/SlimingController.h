#pragma once
// Up to five points pressing into the body as fingers into slime: add, move and remove them, each step
// reported to the listeners. Positions are in the body mesh's own space.
#include <map>
#include <memory>

#include "care/sliming/SlimingEvent.h"
#include "engine/di/Injector.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Care {

class SlimableMeshUpdater;

class SlimingController {
public:
    // The SlimableMeshUpdater.
    void Inject(engine::Injector& in);

    // False, firing nothing, while five points press already.
    bool TryAppForcePoint(engine::Vector3 position, int& pointId);
    // Both ignore an id that is not pressing.
    void UpdateForcePoint(int pointId, engine::Vector3 position);
    void RemoveForcePoint(int pointId);
    bool IsPressing(int pointId) const { return _pointsMap.contains(pointId); }

    Utils::Events::Event<SlimingEvent>& OnSlimingStart() { return _onSlimingStart; }
    Utils::Events::Event<SlimingEvent>& OnSliming() { return _onSliming; }
    Utils::Events::Event<SlimingEvent>& OnSlimingEnd() { return _onSlimingEnd; }

private:
    std::shared_ptr<SlimableMeshUpdater> _updater;
    Utils::Events::InvokableEvent<SlimingEvent> _onSlimingStart;
    Utils::Events::InvokableEvent<SlimingEvent> _onSliming;
    Utils::Events::InvokableEvent<SlimingEvent> _onSlimingEnd;
    std::map<int, engine::Vector3> _pointsMap;  // where each point was added
};

}  // namespace Game::Care
