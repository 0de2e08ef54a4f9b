/*
 * Declares the component that gives an object its place in the hierarchy and converts between
 * local and world space. The local pose and the parent link are the only state, and each world
 * query derives its answer from them through the ancestors. A change to a parent therefore shows
 * in its descendants at once, with no update call. Ownership runs downwards through children_,
 * while the private attach and detach steps are left to the befriended classes that manage
 * objects.
 */
#pragma once
// Position, rotation and scale of an object relative to its parent; owns the child objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Chooses the axes in which Translate and Rotate read their arguments.
enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform();

    // Null for a root object.
    Transform* GetParent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local pose is kept. nullptr makes it a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Returns this transform itself when it has no parent.
    Transform* Root();
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Direct child by name, or a path "a/b/c".
    Transform* Find(const std::string& path) const;
    // Also true for the transform itself, not just for those above it.
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    // The object at the front moves back by one; the order of the others is kept.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion GetLocalRotation() const { return localRotation_; }
    // Normalised on the way in, since the matrix and rotation products expect a unit quaternion.
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q.Normalized(); }
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& p);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // World scale per axis; there is no setter, and SetParent works out the local scale itself.
    Vector3 GetLossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }

    Matrix4x4 LocalToWorldMatrix() const;
    // Built and inverted afresh on each call, so keep the result when converting many points. A
    // zero scale on any axis leaves the matrix without a true inverse.
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // Points take rotation, scale and translation; the direction and vector forms below leave
    // translation out.
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    // Directions ignore scale; vectors do not.
    Vector3 TransformDirection(const Vector3& d) const { return GetRotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return GetRotation().Inverse() * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

private:
    friend class GameObject;
    friend class Scene;
    friend class World;

    // Clears parent_ but does not place the object anywhere else.
    std::shared_ptr<GameObject> DetachFromParent();  // returns the owning pointer
    // Expects an object already detached from its former parent, as it does not touch the old
    // list.
    void AdoptChild(std::shared_ptr<GameObject> child, int index = -1);

    // Not owning: the parent holds this object, and an owning pointer back would form a cycle that
    // is never freed.
    Transform* parent_ = nullptr;
    // The order here is the sibling order, and the search order of Find.
    std::vector<std::shared_ptr<GameObject>> children_;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
