#pragma once
// Shortcuts for a Transform. Each makes the transform the tween's target, so the tween dies with its
// object and Tweens::Kill(transform) or Tweens::Kill(gameObject) stops it. A null transform is an error
// that returns an empty handle. Positions and rotations are world unless the name says Local; punch
// and shake work on the local pose.
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace engine::Tweens {

TweenHandle Move(Transform* t, Vector3 end, float duration);
TweenHandle MoveX(Transform* t, float end, float duration);
TweenHandle MoveY(Transform* t, float end, float duration);
TweenHandle MoveZ(Transform* t, float end, float duration);
TweenHandle LocalMove(Transform* t, Vector3 end, float duration);
TweenHandle LocalMoveX(Transform* t, float end, float duration);
TweenHandle LocalMoveY(Transform* t, float end, float duration);
TweenHandle LocalMoveZ(Transform* t, float end, float duration);

// Local scale.
TweenHandle Scale(Transform* t, Vector3 end, float duration);
TweenHandle Scale(Transform* t, float uniform, float duration);
TweenHandle ScaleX(Transform* t, float end, float duration);
TweenHandle ScaleY(Transform* t, float end, float duration);
TweenHandle ScaleZ(Transform* t, float end, float duration);

// To a quaternion: spherical, the short way.
TweenHandle Rotate(Transform* t, Quaternion end, float duration);
TweenHandle LocalRotate(Transform* t, Quaternion end, float duration);
// To Euler angles in degrees. With SetRelative() the angles are added to the current ones and always
// turned through in full (a relative -360 spins once).
TweenHandle Rotate(Transform* t, Vector3 eulerEnd, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform* t, Vector3 eulerEnd, float duration, RotateMode mode = RotateMode::Fast);
// Turns to face a world point (direction taken when the tween starts).
TweenHandle LookAt(Transform* t, Vector3 worldPoint, float duration, Vector3 up = Vector3::Up());

// Punches end where they started. Rotation punches are Euler degrees.
TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);

// Shakes end where they started. They ease Linear unless told otherwise, so the shaking stays even. A
// float strength is the same on every axis; rotation strengths are Euler degrees.
TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);

// World position; the hop count is over the whole tween.
TweenHandle Jump(Transform* t, Vector3 endPosition, float power, int numJumps, float duration);

// World position from where the transform is when the tween starts. For CubicBezier give three points
// per segment: the control near its start, the control near its end, its end point.
TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, float duration,
                 PathType type = PathType::Linear, int resolution = 10);

}  // namespace engine::Tweens
