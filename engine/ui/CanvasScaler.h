#pragma once
// Sets its canvas's scale factor every frame from the canvas's pixel size. With a reference resolution
// the UI is authored at that size: matching the width (0) keeps the reference width across the
// screen, matching the height (1) keeps the reference height, values between blend the two on a log
// scale; Expand and Shrink keep the whole reference area on screen or fill the screen with it.
#include "engine/core/Vector2.h"
#include "engine/ui/UiComponent.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler final : public UiComponent {
public:
    CanvasScaleMode GetScaleMode() const { return mode_; }
    void SetScaleMode(CanvasScaleMode m) { mode_ = m; }
    // ConstantPixelSize: the factor itself.
    float GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    Vector2 GetReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; }
    float GetMatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m < 0 ? 0 : (m > 1 ? 1 : m); }
    // ConstantPhysicalSize: canvas units are 1/dpi inch at this density.
    float GetPhysicalDpi() const { return physicalDpi_; }
    void SetPhysicalDpi(float dpi) { physicalDpi_ = dpi; }

    // The factor for a canvas of that many pixels; a bad setting logs once and gives 1.
    float ComputeScaleFactor(Vector2 pixelSize) const;

private:
    CanvasScaleMode mode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 reference_{1080, 1920};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float physicalDpi_ = 160;
    mutable bool warned_ = false;
};

}  // namespace engine
