/*
 * Implements the object hierarchy and the pose arithmetic on top of it. Only local position,
 * rotation and scale are stored; world values are computed on demand by walking parent_ links, and
 * the world setters convert back into the parent's space. Moving an object between parents passes
 * its owning pointer from DetachFromParent to AdoptChild, or to the scene's root list when there
 * is no parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::Transform() = default;

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An index out of range gives nullptr instead of throwing.
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return children_[index]->GetTransform();
}

// Consumes one path segment per pass, descending a level each time: "a/b" looks for a direct child
// "a", then for "b" among its children. The first live match in sibling order wins, and a missing
// segment ends the walk with nullptr.
Transform* Transform::Find(const std::string& path) const {
    const Transform* t = this;
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& c : t->children_)
            if (!c->IsDestroyed() && c->GetName() == part) {
                next = c->GetTransform();
                break;
            }
        t = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t);
}

// The walk starts at this transform itself, so t->IsChildOf(t) is true. SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Children are ordered by the parent's list and roots by the scene's. Gives -1 when the object is
// in neither.
int Transform::GetSiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == GetGameObject()) return static_cast<int>(i);
        return -1;
    }
    Scene* scene = GetGameObject()->GetScene();
    return scene ? scene->RootIndex(GetGameObject()) : -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : GetGameObject()->GetScene()->roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // This copy holds ownership while the list entry is erased. The index counts positions after
    // the removal: moving A to 2 in [A, B, C] leaves [B, C], then inserts at the end for [B, C,
    // A].
    auto keep = list[current];
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(keep));
}

void Transform::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : GetGameObject()->GetScene()->roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// The caller receives the owning pointer and must store it; if it is the last one, dropping it
// frees the object and its subtree.
std::shared_ptr<GameObject> Transform::DetachFromParent() {
    GameObject* go = GetGameObject();
    if (!parent_) return go->GetScene() ? go->GetScene()->RemoveRoot(go) : nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [go](auto& c) { return c.get() == go; });
    std::shared_ptr<GameObject> keep;
    if (it != siblings.end()) {
        keep = *it;
        siblings.erase(it);
    }
    parent_ = nullptr;
    return keep;
}

void Transform::AdoptChild(std::shared_ptr<GameObject> child, int index) {
    child->GetTransform()->parent_ = this;
    // A negative or too large index appends, which is what the default of -1 asks for.
    if (index < 0 || index > GetChildCount()) index = GetChildCount();
    children_.insert(children_.begin() + index, std::move(child));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = GetGameObject();
    // Attaching to a descendant would close a loop in the parent_ links, and the upward walks
    // would never end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot parent \"{}\" under its own descendant", go->GetName());
        return;
    }
    // The world pose has to be read before detaching, because these getters depend on the old
    // parent_.
    Vector3 pos = GetPosition();
    Quaternion rot = GetRotation();
    Vector3 scale = GetLossyScale();
    auto keep = DetachFromParent();
    if (!keep) return;
    if (parent) {
        go->SetScene(parent->GetGameObject()->GetScene());
        parent->AdoptChild(std::move(keep));
    } else {
        go->GetScene()->AddRoot(std::move(keep));
    }
    // By now parent_ is the new parent, so the setters convert into its space. Scale is divided
    // per axis: world scale 2 under a parent of scale 4 stores 0.5. An axis where the parent's
    // scale is 0 keeps the world value, avoiding a division by zero.
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent ? parent->GetLossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = Vector3(div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z));
    }
    go->UpdateActiveInHierarchy();
}

// Parent matrices multiply from the left, so a point goes through the local transform first and
// the root's last. Nothing is cached; the cost grows with depth.
Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::GetPosition() const {
    return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->WorldToLocalMatrix().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::GetRotation() const {
    // Renormalising keeps rounding errors from building up through the chain of products.
    return parent_ ? (parent_->GetRotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = parent_ ? (parent_->GetRotation().Inverse() * q).Normalized() : q.Normalized();
}

// A per-axis product of the scales up to the root. It ignores rotations, so below a rotated parent
// with non-uniform scale it is only an approximation.
Vector3 Transform::GetLossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const Vector3& delta, Space space) {
    // Self turns delta by the world rotation but does not scale it, so its length is in world
    // units either way.
    if (space == Space::Self)
        SetPosition(GetPosition() + TransformDirection(delta));
    else
        SetPosition(GetPosition() + delta);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; the World case multiplies the
    // world rotation on the left, turning about the world axes.
    if (space == Space::Self)
        localRotation_ = (localRotation_ * r).Normalized();
    else
        SetRotation(r * GetRotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion r = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        localRotation_ = (localRotation_ * r).Normalized();
    else
        SetRotation(r * GetRotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - GetPosition();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left as
    // it was.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine
