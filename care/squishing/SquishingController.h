#pragma once
// What every mechanic that grabs the body goes through: pin a group of vertices at an offset from rest,
// move the offset, let go; each step is reported to the listeners (sound, attention, rewards). Groups
// are remembered after release until their id is drawn again.
#include <map>
#include <set>
#include <memory>
#include <vector>

#include "care/squishing/IVerticesPinner.h"
#include "care/squishing/SquishingEvent.h"
#include "engine/di/Injector.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::Care {

class SquishingController {
public:
    // The IVerticesPinner.
    void Inject(engine::Injector& in);

    int PinGroup(const std::vector<int>& vertices, engine::Vector3 offset);
    // Both for a pinned group only; another id logs an error and fires nothing.
    void UpdateGroupOffset(int groupId, engine::Vector3 offset);
    void UnpinGroup(int groupId);
    // Empty for an id never pinned.
    const std::vector<int>& GetVerticesGroup(int groupId) const;
    bool IsHeld(int groupId) const { return _held.contains(groupId); }

    Utils::Events::Event<SquishingEvent>& OnSquishingStart() { return _onSquishingStart; }
    Utils::Events::Event<SquishingEvent>& OnSquishing() { return _onSquishing; }
    Utils::Events::Event<SquishingEvent>& OnSquishingEnd() { return _onSquishingEnd; }

private:
    bool CheckHeld(int groupId, const char* operation) const;

    std::shared_ptr<IVerticesPinner> _verticesPinner;
    Utils::Events::InvokableEvent<SquishingEvent> _onSquishingStart;
    Utils::Events::InvokableEvent<SquishingEvent> _onSquishing;
    Utils::Events::InvokableEvent<SquishingEvent> _onSquishingEnd;
    std::map<int, engine::Vector3> _offsetsMap;
    std::map<int, std::vector<int>> _verticesGroups;
    std::set<int> _held;
};

}  // namespace Game::Care
