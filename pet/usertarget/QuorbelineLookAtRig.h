#pragma once
// Makes the pet look at the user target: the head turns part of the way and the eyes slide across the
// face towards it. Runs after the animator, on top of the pose it wrote this frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Game::UserTarget {

class QuorbelineLookAtRig final : public engine::Component {
public:
    void SetTarget(engine::Transform* target) { _target = target; }
    void SetHead(engine::Transform* head) { _head = head; }
    // Eyes keep their current local position as their rest.
    void AddEye(engine::Transform* eye);

    void LateUpdate() override;

    static constexpr float kMaxHeadYaw = 14.0f, kMaxHeadPitch = 9.0f;  // degrees
    static constexpr float kEyeTravel = 0.35f;                          // units across the face

private:
    struct Eye {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 rest;
    };
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _head;
    std::vector<Eye> _eyes;
};

}  // namespace Game::UserTarget
