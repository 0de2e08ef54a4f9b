/*
 * Holds a texture and a uv rect, marks the vertices dirty when they are set, and emits a single
 * quad in PopulateMesh.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    SetVerticesDirty();
}

void RawImage::SetUVRect(Rect r) {
    if (r == uv_) return;
    uv_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = GetRectTransform();
    // Collapsing the anchors to one point makes the size delta the full size: 256 pixels at uv
    // width 0.5 give 128.
    rt->SetAnchors(rt->GetAnchorMin(), rt->GetAnchorMin());
    rt->SetSizeDelta({texture_->Width() * uv_.width, texture_->Height() * uv_.height});
}

void RawImage::PopulateMesh(UiGeometry& out, const Rect& rect, float) {
    // An empty or inverted rect adds no quad.
    if (rect.width <= 0 || rect.height <= 0) return;
    UiGeometry::AddQuad(out.For(texture_), rect.Min(), rect.Max(), uv_.Min(), uv_.Max());
}

}  // namespace engine
