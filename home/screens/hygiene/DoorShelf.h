#pragma once
// One door of the hygiene menu's cabinet: it swings half a turn about its hinge to open and back to close.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace UI::Scenes::Quorbeline::Screens::Hygiene::Companents {

class DoorShelf final : public engine::Component {
public:
    static constexpr float kDefaultDurationAnimation = 0.3f;

    // The door shown normally and the one the opening tutorials show instead.
    void SetDoors(engine::GameObject* genericDoor, engine::GameObject* shortTutorDoor);
    void SetDurationAnimation(float seconds) { _durationAnimation = seconds; }

    void Awake() override;

    engine::Task<> OpenAnimateDoorShelf();
    engine::Task<> CloseAnimationDoorShelf();
    void SetActiveShortTutorDoor();

private:
    engine::Ref<engine::GameObject> _genericDoor;
    engine::Ref<engine::GameObject> _shortTutorDoor;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _durationAnimation = kDefaultDurationAnimation;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Hygiene::Companents
