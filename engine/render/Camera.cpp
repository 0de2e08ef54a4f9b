/*
 * Keeps a camera registered with Graphics while it is enabled, and converts points between world,
 * viewport and screen space. The conversions are chained: the target size and the normalised rect
 * give the pixel rect, the pixel rect gives the aspect, and the aspect feeds the projection.
 * Nothing in the chain is cached, so a new target, rect or aspect takes effect at the next call.
 * Screen conversions go through viewport space, and rays are built on the viewport-to-world
 * conversion.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

namespace engine {

Camera::Camera() = default;
Camera::~Camera() = default;

Camera* Camera::Main() {
    Graphics* g = Graphics::Find();
    if (!g) return nullptr;
    for (Camera* c : g->SortedCameras())
        if (c->GetGameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    Graphics* g = Graphics::Find();
    return g ? g->SortedCameras() : std::vector<Camera*>{};
}

// Without a current App graphics_ stays null; enabling and disabling then register nothing, and
// the target size falls back to 540 by 960 unless a texture is set.
void Camera::Awake() {
    if (App* app = App::TryCurrent()) graphics_ = &app->Extension<Graphics>();
}

void Camera::OnEnable() {
    if (graphics_) graphics_->AddCamera(this);
}

void Camera::OnDisable() {
    if (graphics_) graphics_->RemoveCamera(this);
}

int Camera::TargetWidth() const {
    if (target_) return target_->Width();
    return graphics_ ? graphics_->ScreenWidth() : 540;
}

int Camera::TargetHeight() const {
    if (target_) return target_->Height();
    return graphics_ ? graphics_->ScreenHeight() : 960;
}

Rect Camera::GetPixelRect() const {
    const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    const float x0 = std::clamp(rect_.XMin(), 0.0f, 1.0f), x1 = std::clamp(rect_.XMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect_.YMin(), 0.0f, 1.0f), y1 = std::clamp(rect_.YMax(), 0.0f, 1.0f);
    // The edges are rounded rather than the size, so rects that share an edge also share it in
    // pixels: the two halves of a 5-pixel target become 0..3 and 3..5, with no gap or overlap.
    return Rect::MinMaxRect(std::round(x0 * w), std::round(y0 * h), std::round(x1 * w), std::round(y1 * h));
}

int Camera::PixelWidth() const {
    return static_cast<int>(GetPixelRect().width);
}
int Camera::PixelHeight() const {
    return static_cast<int>(GetPixelRect().height);
}

float Camera::GetAspect() const {
    // Zero or a negative value means no aspect was set.
    if (aspect_ > 0) return aspect_;
    const Rect r = GetPixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::GetCameraToWorldMatrix() const {
    const Transform* t = GetTransform();
    // The scale is fixed at one, so scaling the camera's object does not distort the view.
    return Matrix4x4::TRS(t->GetPosition(), t->GetRotation(), Vector3::One());
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    return GetCameraToWorldMatrix().Inverse();
}

Matrix4x4 Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    if (orthographic_)
        return Matrix4x4::Ortho(-orthoSize_ * aspect, orthoSize_ * aspect, -orthoSize_, orthoSize_, near_,
                                far_);
    return Matrix4x4::Perspective(fov_, aspect, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = GetWorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = GetProjectionMatrix() * Vector4(view, 1.0f);
    // A point in the camera's own plane has w near 0; the tiny divisor keeps the result finite.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    // The point on the near plane under v, then out along the view ray to distance z.
    const Matrix4x4 invP = GetProjectionMatrix().Inverse();
    const Vector3 onNear = invP.MultiplyPoint({v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f, -1.0f});
    // onNear lies at depth near_, so scaling it by v.z / near_ lands on depth v.z: with near_ 0.3
    // and v.z 6 the factor is 20. Depth 0 gives the camera position. The perspective branch needs
    // a nonzero near_.
    Vector3 view;
    if (orthographic_)
        view = {onNear.x, onNear.y, v.z};
    else
        view = onNear * (v.z / near_);
    return GetCameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = GetPixelRect();
    // An empty rect maps to 0 instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = GetPixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // v.z plays no part: the ray starts at near_ whatever depth the caller passes.
    const Vector3 origin = ViewportToWorldPoint({v.x, v.y, near_});
    if (orthographic_) return Ray(origin, GetTransform()->Forward());
    return Ray(origin, origin - GetTransform()->GetPosition());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::AddPostProcess(std::shared_ptr<PostProcessPass> pass) {
    // Null and already added passes are ignored; the others keep the order in which they were
    // added.
    if (pass && std::find(passes_.begin(), passes_.end(), pass) == passes_.end())
        passes_.push_back(std::move(pass));
}

bool Camera::RemovePostProcess(const std::shared_ptr<PostProcessPass>& pass) {
    return std::erase(passes_, pass) > 0;
}

}  // namespace engine
