/*
 * Flattens a canvas's graphics into shared vertex and index arrays and a list of batches over
 * them. Build empties the arrays and walks the canvas; BatchVisitor appends each visible element
 * in visiting order and opens a new batch when texture, material or clip changes. Only the last
 * batch can be extended, because joining an earlier one would change what is drawn on top.
 */
#include "engine/ui/CanvasBatcher.h"

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"

namespace engine {

class BatchVisitor final : public CanvasTraversal::Visitor {
public:
    BatchVisitor(CanvasBatcher& b, float scale, Vector2 pixelCentre)
        : b_(b),
          scale_(scale),
          centre_(pixelCentre),
          defaultMaterial_(Material::Default("UI/Default").get()) {}

    void Visit(const UiElement& e) override {
        // Counted before the checks, so hidden and fully transparent elements are included.
        ++b_.elements_;
        if (e.hidden) return;
        Graphic& g = *e.graphic;
        Color base = g.GetColor() * g.GetTint();
        base.a *= e.groupAlpha;
        if (base.a <= 0) return;
        const UiGeometry& geo = g.GetGeometry(e.rect, scale_);
        if (geo.IsEmpty()) return;
        const Material* material = g.GetMaterial() ? g.GetMaterial().get() : defaultMaterial_;
        const Matrix4x4& m = e.canvasFromLocal;
        Vector3 snap;
        if (g.SnapsToPixels() && scale_ > 0) {
            const Vector3 o = m.MultiplyPoint3x4({0, 0, 0});
            // The element's origin in pixels. With centre 960, origin 10.3 and scale 2 it is
            // 980.6, which rounds to 981, so every vertex moves by 0.4 / 2 = 0.2 units and the
            // shape is kept.
            const float px = centre_.x + o.x * scale_, py = centre_.y + o.y * scale_;
            snap = {(std::round(px) - px) / scale_, (std::round(py) - py) / scale_, 0};
        }
        // Vertices marked alphaOnly keep their own colour and take only the fade.
        const Color alphaOnly(1, 1, 1, base.a);
        for (const auto& s : geo.Segments()) {
            if (s.indices.empty()) continue;
            // One shared white texture lets neighbouring untextured segments join a batch.
            const std::shared_ptr<Texture>& tex = s.texture ? s.texture : White();
            UiBatch* batch = b_.batches_.empty() ? nullptr : &b_.batches_.back();
            if (!batch || batch->texture != tex || batch->material != material || batch->clip != e.clip) {
                UiBatch nb;
                nb.texture = tex;
                nb.material = material;
                nb.clip = e.clip;
                nb.firstVertex = static_cast<int>(b_.positions_.size());
                nb.firstIndex = static_cast<int>(b_.indices_.size());
                b_.batches_.push_back(nb);
                batch = &b_.batches_.back();
            }
            // Indices count from the batch's first vertex, as each batch becomes its own mesh: a
            // quad's 0..3 after four vertices becomes 4..7. Read before vertexCount grows below.
            const int offset = batch->vertexCount;
            for (const UiVertex& v : s.vertices) {
                b_.positions_.push_back(m.MultiplyPoint3x4({v.position.x, v.position.y, 0}) + snap);
                b_.uvs_.push_back(v.uv);
                b_.colors_.push_back(v.color * (v.alphaOnly ? alphaOnly : base));
            }
            for (int i : s.indices) b_.indices_.push_back(i + offset);
            batch->vertexCount += static_cast<int>(s.vertices.size());
            batch->indexCount += static_cast<int>(s.indices.size());
        }
    }

private:
    static const std::shared_ptr<Texture>& White() {
        static const std::shared_ptr<Texture> white = Texture2D::White();
        return white;
    }

    CanvasBatcher& b_;
    float scale_;
    Vector2 centre_;
    const Material* defaultMaterial_;
};

void CanvasBatcher::Build(Canvas& canvas) {
    // Clearing a vector keeps its capacity, so rebuilding a similar canvas rarely allocates for
    // these arrays.
    batches_.clear();
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    elements_ = 0;
    BatchVisitor v(*this, canvas.GetScaleFactor(), canvas.GetPixelRect().Center());
    CanvasTraversal::Walk(canvas, v, clips_);
}

}  // namespace engine
