#pragma once
// A sprite (or plain colour without one) drawn over the rect: stretched (Simple, optionally keeping the
// sprite's aspect), nine-sliced by the sprite's border (Sliced: corners keep their size, edges and
// centre stretch), or partly filled (Filled, for progress bars and cooldown rings).
//
// Fill origins by method:
//   Horizontal 0 left, 1 right;   Vertical 0 bottom, 1 top;
//   Radial90   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns about);
//   Radial180  0 bottom, 1 left, 2 top, 3 right (the edge it turns about);
//   Radial360  0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    ImageType GetType() const { return type_; }
    void SetType(ImageType t);
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool GetFillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    // Scales a sliced sprite's border (2 draws the corners twice as large).
    float GetPixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    // 0..1, clamped.
    float GetFillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);

    // Sizes the rect to the sprite's size in canvas units.
    void SetNativeSize();

    float GetMinWidth() const override;
    float GetPreferredWidth() const override;
    float GetMinHeight() const override;
    float GetPreferredHeight() const override;

protected:
    void PopulateMesh(UiGeometry& out, const Rect& rect, float pixelScale) override;

private:
    // Sprite pixels per canvas unit.
    float SpritePixelsPerUnit() const;
    void Simple(UiGeometry::Segment& s, const Rect& rect, Rect uv) const;
    void Sliced(UiGeometry::Segment& s, const Rect& rect, Rect uv) const;
    void Filled(UiGeometry::Segment& s, const Rect& rect, Rect uv) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float ppuMultiplier_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
};

}  // namespace engine
