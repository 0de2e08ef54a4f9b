/*
 * Turns a cabinet door by tweening the local rotation of the RectTransform that Awake finds on the
 * same object. Both animations depend on Awake having run; until then they finish at once without
 * moving anything.
 */
#include "home/screens/hygiene/DoorShelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace UI::Scenes::Quorbeline::Screens::Hygiene::Companents {

void DoorShelf::SetDoors(engine::GameObject* genericDoor, engine::GameObject* shortTutorDoor) {
    _genericDoor = engine::Ref<engine::GameObject>(genericDoor);
    _shortTutorDoor = engine::Ref<engine::GameObject>(shortTutorDoor);
}

void DoorShelf::Awake() { _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>()); }

engine::Task<> DoorShelf::OpenAnimateDoorShelf() {
    if (!_rectTransform) co_return;
    // With components in x, y, z, w order, (0, 1, 0, 0) is a 180 degree turn about Y, since w =
    // cos(90) = 0 and y = sin(90) = 1.
    co_await engine::Tweens::LocalRotate(_rectTransform->GetTransform(), engine::Quaternion(0, 1, 0, 0), _durationAnimation)
        .SetEase(engine::Ease::Linear)
        .AwaitCompletion();
}

engine::Task<> DoorShelf::CloseAnimationDoorShelf() {
    if (!_rectTransform) co_return;
    // The identity rotation, so closing ends at the unrotated pose whatever angle the door had
    // reached.
    co_await engine::Tweens::LocalRotate(_rectTransform->GetTransform(), engine::Quaternion(0, 0, 0, 1), _durationAnimation)
        .SetEase(engine::Ease::Linear)
        .AwaitCompletion();
}

void DoorShelf::SetActiveShortTutorDoor() {
    if (_genericDoor) _genericDoor->SetActive(false);
    if (_shortTutorDoor) _shortTutorDoor->SetActive(true);
}

}  // namespace UI::Scenes::Quorbeline::Screens::Hygiene::Companents
