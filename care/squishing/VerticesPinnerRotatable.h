#pragma once
// A pinner that also tilts the body towards the drag of the first group held while none was: the body
// turns when the drag goes against the side that was grabbed (pull the top of the body down and it
// nods), at most 30 degrees about each axis, and eases back upright when that group is let go.
#include <vector>

#include "care/squishing/RotatorSettings.h"
#include "care/squishing/VerticesPinner.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Game::Care {

class UpdateableMesh;

// The colliders that stand for the body's surface when finding which side of it was grabbed.
using RotationColliders = std::vector<engine::Ref<engine::Collider>>;

class VerticesPinnerRotatable final : public VerticesPinner,
                                      public engine::IInitializable,
                                      public engine::ILateTickable,
                                      public engine::IDisposable {
public:
    // The updater, the RotatorSettings, the RotationColliders, the body's UpdateableMesh and the camera;
    // the tilted transform under the id kRotationTransformId when one is bound.
    static constexpr const char* kRotationTransformId = "SquishingRotationTransform";
    void Inject(engine::Injector& in);

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    int PinGroup(const std::vector<int>& vertices, engine::Vector3 offset, int groupId) override;
    void UpdateGroupOffset(int groupId, engine::Vector3 offset) override;
    void UnpinGroup(int groupId) override;

    int TargetGroupId() const { return _targetGroupId; }
    engine::Quaternion TargetRotation() const { return _targetRotation; }
    engine::Transform* RotationTransform() const { return _rotationTransform.Get(); }

    // Keeps an angle in degrees within from..to about 0, answered within 0..360 (330..360 or 0..30).
    static float ClampAngle(float angle, float from, float to);
    // The push along an axis when the drag goes against the side of the body that was grabbed.
    static engine::Vector3 GetDirectionByAxis(engine::Vector3 n, engine::Vector3 axis, float originalDiff,
                                              float threshold);

private:
    void MeasureGrabbedSide(const std::vector<int>& vertices);

    engine::Ref<engine::Camera> _targetCamera;
    RotatorSettings _settings;
    engine::Ref<UpdateableMesh> _updateableMesh;
    RotationColliders _rotationColliders;
    engine::Ref<engine::Transform> _rotationTransform;
    engine::Vector3 _forward = engine::Vector3::Forward();
    engine::Vector3 _up = engine::Vector3::Up();
    engine::Vector3 _right = engine::Vector3::Right();
    int _targetGroupId = -1;
    float _originalUpAxisDiff = 0;
    float _originalRightAxisDiff = 0;
    engine::Quaternion _targetRotation = engine::Quaternion::Identity();
};

}  // namespace Game::Care
