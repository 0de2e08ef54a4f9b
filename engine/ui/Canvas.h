#pragma once
// The root of a UI tree. Overlay canvases cover the screen, in screen pixels; a screen-space-camera
// canvas sits in front of its camera at the plane distance, facing it and filling its view, and draws
// into the camera's target. Either way the canvas's rect is its pixel area divided by the scale factor
// (set by a CanvasScaler on the same object), and its children lay out in those units.
//
// A camera canvas finds its camera only through SetWorldCamera (the game binds its UI camera there);
// without one it behaves as an overlay and logs a warning once. While its camera is switched off it
// neither draws nor catches pointers. Canvases draw after every scene camera,
// in ascending sorting order; a canvas below another canvas is part of the top one. Pointer ray casts
// need a GraphicRaycaster next to the canvas.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/render/GraphicsBackend.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Camera;
class CanvasBatcher;
class Graphics;
class RectTransform;
class RenderTexture;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public UiComponent {
public:
    Canvas();
    ~Canvas() override;

    // Graphics with a material of this shader show the blurred backdrop (the material's "_Size", "_Color").
    static constexpr const char* BlurShaderName = "UI/Blur";

    RenderMode GetRenderMode() const { return mode_; }
    void SetRenderMode(RenderMode m) { mode_ = m; }
    Camera* GetWorldCamera() const;
    void SetWorldCamera(Camera* c);
    float GetPlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Pixels per canvas unit; a CanvasScaler overwrites it every frame.
    float GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }
    // Sprite pixels per canvas unit at a sprite's own pixels per unit.
    float GetReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    // The camera events and conversions go through: nullptr for an overlay.
    Camera* GetEventCamera() const;
    // Its area in pixels of its target.
    Rect GetPixelRect() const;
    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();
    RectTransform* GetRectTransform() const;

    // Sets the scale factor, the root rect's size and the root's pose; the UI system runs it per frame.
    void UpdatePlacement();
    // Canvas space (the root's local space) to the target's clip space.
    Matrix4x4 CanvasToClip() const;
    // A point in canvas space in target pixels, and back (false when the ray misses the canvas).
    Vector2 CanvasToScreen(Vector3 canvasPoint) const;
    bool ScreenToCanvas(Vector2 screenPoint, Vector2& canvasPoint) const;

    // Builds the draw list (also what the benchmark times) and draws it.
    CanvasBatcher& Batcher() { return *batcher_; }
    void Render(Graphics& graphics);

    unsigned UiKind() const override { return kCanvas; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<PixelRect> ToScissor(const Rect& canvasRect, int targetWidth, int targetHeight) const;

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    std::unique_ptr<CanvasBatcher> batcher_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<MaterialPropertyBlock> blocks_;
    mutable bool warnedNoCamera_ = false;
};

}  // namespace engine
