#pragma once
// Pins groups of vertices on the squishable updater. Ids run 0..1023 and then start again at 0; an id
// whose group is still held is passed over, so a long-held group is never taken over by a new one.
#include <map>
#include <memory>
#include <vector>

#include "care/squishing/IVerticesPinner.h"
#include "engine/di/Injector.h"

namespace Game::Care {

class SquishableMeshUpdater;

class VerticesPinner : public IVerticesPinner {
public:
    static constexpr int kGroupIdsCount = 1024;

    // The squishable updater.
    void Inject(engine::Injector& in);

    int PinGroup(const std::vector<int>& vertices, engine::Vector3 offset, int groupId) override;
    // An id that is not held logs an error and changes nothing.
    void UpdateGroupOffset(int groupId, engine::Vector3 offset) override;
    void UnpinGroup(int groupId) override;

    int GenerateGroupId();
    bool IsPinned(int groupId) const { return _pinnedGroups.contains(groupId); }

protected:
    // The vertices of a held group, or null (logged) for an id that is not held.
    const std::vector<int>* FindGroup(int groupId, const char* operation) const;

    std::shared_ptr<SquishableMeshUpdater> _updater;
    std::map<int, std::vector<int>> _pinnedGroups;
    int _groupIdIterator = 0;
};

}  // namespace Game::Care
