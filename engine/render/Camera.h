#pragma once
// A camera draws the renderers whose layer is in its culling mask into its target (a render texture,
// or the screen) within its viewport rect. Cameras draw in ascending depth; later ones draw over earlier
// ones. Screen points are pixels from the bottom-left of the target, with z the distance in front of
// the camera in world units; viewport points are 0..1 across the camera's rect.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/PostProcessPass.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Graphics;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera, by depth, on an active object tagged "MainCamera"; nullptr if none.
    static Camera* Main();
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> AllCameras();

    bool IsOrthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    // Half the view height in world units.
    float GetOrthographicSize() const { return orthoSize_; }
    void SetOrthographicSize(float s) { orthoSize_ = s; }
    // Vertical, in degrees.
    float GetFieldOfView() const { return fov_; }
    void SetFieldOfView(float degrees) { fov_ = degrees; }
    float GetNearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float GetFarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    // Pixel width / height unless set.
    float GetAspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }

    CameraClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color GetBackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Bit n set: objects on layer n are drawn. -1: everything.
    int GetCullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float GetDepth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }

    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }
    // Normalised viewport: (0, 0, 1, 1) is the whole target.
    Rect GetRect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    Rect GetPixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // The size of the target: its texture's, or the screen's.
    int TargetWidth() const;
    int TargetHeight() const;

    // The inverse of the camera's pose (unit scale); view space looks down +z.
    Matrix4x4 GetWorldToCameraMatrix() const;
    Matrix4x4 GetCameraToWorldMatrix() const;
    Matrix4x4 GetProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane, through the point: diverging for perspective, parallel for orthographic.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    void AddPostProcess(std::shared_ptr<PostProcessPass> pass);
    bool RemovePostProcess(const std::shared_ptr<PostProcessPass>& pass);
    const std::vector<std::shared_ptr<PostProcessPass>>& GetPostProcesses() const { return passes_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Graphics* graphics_ = nullptr;
    bool orthographic_ = false;
    float orthoSize_ = 5.0f;
    float fov_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_ = Color(0.19f, 0.3f, 0.47f, 1.0f);
    int cullingMask_ = -1;
    float depth_ = 0;
    std::shared_ptr<RenderTexture> target_;
    Rect rect_{0, 0, 1, 1};
    std::vector<std::shared_ptr<PostProcessPass>> passes_;
};

}  // namespace engine
