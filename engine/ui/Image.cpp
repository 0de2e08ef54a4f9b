/*
 * Turns the sprite and the fill settings into triangles, and reports sprite-based sizes to the
 * layout. Setters store a value and mark the vertices dirty; PopulateMesh then rebuilds the shape,
 * choosing one drawing method by type and appending to the segment of the sprite's texture. Native
 * size, layout sizes and sliced borders share one conversion from sprite pixels to canvas units,
 * so they agree with each other. Without a sprite the same code runs with a null texture and the
 * unit UV rect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

// Linear map from rect to uv. With x = -100 and width 200, p.x = -40 gives tx = 0.3. A zero extent
// maps to the low UV edge instead of dividing by zero.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p) {
    const float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + uv.width * tx, uv.y + uv.height * ty};
}

// Where a ray from c (inside the rect or on its edge) at angle a leaves the rect.
Vector2 Perimeter(const Rect& r, Vector2 c, float a) {
    const Vector2 d(std::cos(a), std::sin(a));
    // A direction almost parallel to an edge is skipped, as dividing by its tiny component would
    // give a huge or infinite distance. The smallest remaining distance belongs to the edge hit
    // first.
    constexpr float eps = 1e-6f;
    float t = Mathf::Infinity;
    if (d.x > eps) t = std::min(t, (r.XMax() - c.x) / d.x);
    if (d.x < -eps) t = std::min(t, (r.XMin() - c.x) / d.x);
    if (d.y > eps) t = std::min(t, (r.YMax() - c.y) / d.y);
    if (d.y < -eps) t = std::min(t, (r.YMin() - c.y) / d.y);
    if (!std::isfinite(t)) t = 0;
    // For a centre on an edge with the ray pointing outwards, rounding can make the distance
    // slightly negative; the clamp keeps the point from stepping backwards.
    return c + d * std::max(0.0f, t);
}

// fmod keeps the sign of its argument, so a negative angle gets one more turn: -90 degrees becomes
// 270.
float Wrap(float a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    // Compares pointers, so assigning the same sprite again does not rebuild the mesh.
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetVerticesDirty();
}
void Image::SetType(ImageType t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool on) {
    fillCenter_ = on;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // The multiplier is a divisor in Sliced and the minimum sizes. Zero, negative values and NaN
    // all fail the comparison and become 0.01.
    ppuMultiplier_ = m > 0.01f ? m : 0.01f;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    // Stored unchecked: Filled wraps it modulo 4 for radial fills, and for linear fills takes 1 as
    // the far edge and other values as the near one.
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 7 on a full image counts as no change.
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool on) {
    fillClockwise_ = on;
    SetVerticesDirty();
}

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 42 pixels cover 21
// units. A missing canvas or sprite counts as 100.
float Image::SpritePixelsPerUnit() const {
    const Canvas* c = GetCanvas();
    const float ref = c ? c->GetReferencePixelsPerUnit() : 100.0f;
    const float spritePpu = sprite_ ? sprite_->PixelsPerUnit() : 100.0f;
    return spritePpu / ref;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    const float ppu = SpritePixelsPerUnit();
    RectTransform* rt = GetRectTransform();
    // The anchors are collapsed to one point first, because the size delta equals the rect's size
    // only when they coincide.
    rt->SetAnchors(rt->GetAnchorMin(), rt->GetAnchorMin());
    rt->SetSizeDelta(sprite_->GetRect().Size() / ppu);
}

float Image::GetMinWidth() const {
    // Only a sliced image has a minimum: its two opposite borders side by side, scaled as Sliced
    // draws them.
    if (!sprite_ || type_ != ImageType::Sliced) return 0;
    const Vector4 b = sprite_->GetBorder();
    return (b.x + b.z) / SpritePixelsPerUnit() / ppuMultiplier_;
}
float Image::GetMinHeight() const {
    if (!sprite_ || type_ != ImageType::Sliced) return 0;
    const Vector4 b = sprite_->GetBorder();
    return (b.y + b.w) / SpritePixelsPerUnit() / ppuMultiplier_;
}
float Image::GetPreferredWidth() const {
    return sprite_ ? sprite_->GetRect().width / SpritePixelsPerUnit() : 0;
}
float Image::GetPreferredHeight() const {
    return sprite_ ? sprite_->GetRect().height / SpritePixelsPerUnit() : 0;
}

void Image::PopulateMesh(UiGeometry& out, const Rect& rect, float) {
    // Also guarantees the non-zero height that Simple divides by.
    if (rect.width <= 0 || rect.height <= 0) return;
    std::shared_ptr<Texture> tex;
    Rect uv(0, 0, 1, 1);
    if (sprite_ && sprite_->GetTexture()) {
        tex = sprite_->GetTexture();
        uv = sprite_->UVRect();
    }
    UiGeometry::Segment& s = out.For(tex);
    switch (type_) {
        case ImageType::Simple:
            Simple(s, rect, uv);
            break;
        case ImageType::Sliced:
            if (sprite_ && sprite_->GetBorder() != Vector4::Zero())
                Sliced(s, rect, uv);
            else
                Simple(s, rect, uv);
            break;
        case ImageType::Filled:
            Filled(s, rect, uv);
            break;
    }
}

void Image::Simple(UiGeometry::Segment& s, const Rect& rect, Rect uv) const {
    Rect r = rect;
    if (preserveAspect_ && sprite_ && sprite_->GetRect().height > 0) {
        const float aspect = sprite_->GetRect().width / sprite_->GetRect().height;
        const Vector2 c = r.Center();
        // A square sprite in a 200x100 rect: 2 > 1, so the width shrinks to 100 and the quad is
        // centred again.
        if (r.width / r.height > aspect)
            r.width = r.height * aspect;
        else
            r.height = r.width / aspect;
        r.x = c.x - r.width * 0.5f;
        r.y = c.y - r.height * 0.5f;
    }
    UiGeometry::AddQuad(s, r.Min(), r.Max(), uv.Min(), uv.Max());
}

void Image::Sliced(UiGeometry::Segment& s, const Rect& rect, Rect uv) const {
    const Vector4 border = sprite_->GetBorder();  // left, bottom, right, top in sprite pixels
    const float ppu = SpritePixelsPerUnit() * ppuMultiplier_;
    float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
    // Corners that do not fit shrink together, keeping their proportions.
    if (l + r > rect.width && l + r > 0) {
        // Two 20-unit borders in a width of 30 give k = 0.75, so both become 15 and the middle
        // column has no width left.
        const float k = rect.width / (l + r);
        l *= k, r *= k;
    }
    if (b + t > rect.height && b + t > 0) {
        const float k = rect.height / (b + t);
        b *= k, t *= k;
    }
    const float tw = static_cast<float>(sprite_->GetTexture()->Width());
    const float th = static_cast<float>(sprite_->GetTexture()->Height());
    const float xs[4] = {rect.XMin(), rect.XMin() + l, rect.XMax() - r, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + b, rect.YMax() - t, rect.YMax()};
    // UVs use the unscaled border, so corners that were shrunk still show their whole part of the
    // sprite.
    const float us[4] = {uv.XMin(), uv.XMin() + border.x / tw, uv.XMax() - border.z / tw, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + border.y / th, uv.YMax() - border.w / th, uv.YMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            UiGeometry::AddQuad(s, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                                {us[x + 1], vs[y + 1]});
        }
}

void Image::Filled(UiGeometry::Segment& s, const Rect& rect, Rect uv) const {
    const float amount = fillAmount_;
    if (amount <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect r = rect;
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        const bool fromFar = fillOrigin_ == 1;
        if (horizontal) {
            r.width = rect.width * amount;
            if (fromFar) r.x = rect.XMax() - r.width;
        } else {
            r.height = rect.height * amount;
            if (fromFar) r.y = rect.YMax() - r.height;
        }
        // UVs are taken from the full rect, so a partial fill reveals part of the sprite instead
        // of squeezing it.
        UiGeometry::AddQuad(s, r.Min(), r.Max(), UvAt(rect, uv, r.Min()), UvAt(rect, uv, r.Max()));
        return;
    }

    // Radial: a sector about a centre, clipped by the rect, drawn as a fan.
    Vector2 centre = rect.Center();
    float total = kTwoPi, start = 0;  // start: where the counter-clockwise sweep begins
    // The second modulo brings negative origins into range: -1 becomes 3.
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float starts[4] = {-90, 0, 90, 180};
        total = kTwoPi;
        start = starts[o] * Mathf::Deg2Rad;
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vector2 edge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float facing[4] = {90, 0, 270, 180};
        centre = Rect::NormalizedToPoint(rect, edge[o]);
        total = Mathf::PI;
        // facing is the middle of the half turn, so it begins 90 degrees earlier: from the bottom
        // edge, facing up, it spans 0 to 180. The quarter turn below does the same with 45.
        start = (facing[o] - 90) * Mathf::Deg2Rad;
    } else {
        static const Vector2 corner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float facing[4] = {45, -45, 225, 135};
        centre = Rect::NormalizedToPoint(rect, corner[o]);
        total = Mathf::PI * 0.5f;
        start = (facing[o] - 45) * Mathf::Deg2Rad;
    }
    // Clockwise sweeps start at the far end of the span and run backwards; a full circle starts at the
    // origin either way.
    float from = start, sweep = total * amount;
    if (fillClockwise_) {
        // Bottom edge, clockwise, amount 0.5: from is 180 degrees and sweep -90, which covers the
        // left half.
        if (fillMethod_ != FillMethod::Radial360) from = start + total;
        sweep = -sweep;
    }
    std::vector<UiVertex> poly;
    auto add = [&](Vector2 p) { poly.push_back({p, UvAt(rect, uv, p)}); };
    add(centre);
    add(Perimeter(rect, centre, from));
    struct Corner {
        // Angle from the start of the sweep, measured in the sweep's own direction.
        float along;
        Vector2 p;
    };
    // Straight fan edges between perimeter points would cut off the rect's corners, so corners
    // inside the sweep become fan points too.
    std::vector<Corner> corners;
    for (Vector2 c :
         {rect.Min(), Vector2(rect.XMin(), rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.YMin())}) {
        const Vector2 d = c - centre;
        // A quarter fan turns about a corner, which has no direction from itself.
        if (d.SqrMagnitude() < 1e-10f) continue;
        float rel = Wrap(std::atan2(d.y, d.x) - from);
        if (sweep < 0) rel = Wrap(-rel);
        // Corners at either end of the sweep are dropped, since the Perimeter points already land
        // there.
        if (rel > 1e-5f && rel < std::abs(sweep) - 1e-5f) corners.push_back({rel, c});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });
    for (const auto& c : corners) add(c.p);
    add(Perimeter(rect, centre, from + sweep));
    UiGeometry::AddFan(s, poly);
}

}  // namespace engine
