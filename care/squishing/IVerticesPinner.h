#pragma once
#include <vector>

#include "engine/core/Vector3.h"

namespace Game::Care {

// Holds groups of body vertices at an offset from rest.
class IVerticesPinner {
public:
    virtual ~IVerticesPinner() = default;
    // groupId -1 draws a new id; returns the group's id.
    virtual int PinGroup(const std::vector<int>& vertices, engine::Vector3 offset, int groupId) = 0;
    virtual void UpdateGroupOffset(int groupId, engine::Vector3 offset) = 0;
    virtual void UnpinGroup(int groupId) = 0;
};

}  // namespace Game::Care
