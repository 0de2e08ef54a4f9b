/*
 * Places a canvas, converts between its space, clip space and target pixels, and draws it as
 * batched meshes. UpdatePlacement turns the pixel area into a scale factor, rect size and pose;
 * CanvasToClip builds on that pose, and CanvasToScreen, ToScissor and Render build on
 * CanvasToClip, so placement must be up to date before they run. GetEventCamera chooses between
 * the camera and overlay paths throughout. Meshes and property blocks are kept between frames and
 * matched to batches by index.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Half the depth range of the overlay projection: elements tilted or moved in z stay visible up to
// this distance from the canvas plane.
constexpr float kOverlayDepth = 1.0e5f;

// Same meshes as last frame keep their GPU buffers.
template <class T>
bool Same(const std::vector<T>& a, const T* b, size_t n) {
    // The size test comes first so that std::equal never reads past the n elements at b.
    return a.size() == n && std::equal(a.begin(), a.end(), b);
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete
// CanvasBatcher, which the header only declares.
Canvas::Canvas() : batcher_(std::make_unique<CanvasBatcher>()) {}
Canvas::~Canvas() = default;

void Canvas::Awake() {
    RectTransform::Ensure(GetGameObject());
    // Canvases draw through the App's graphics even in a scene without cameras.
    App::Current().Extension<Graphics>();
}

void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* ui = UiSystem::Find()) ui->RemoveCanvas(this);
}

RectTransform* Canvas::GetRectTransform() const {
    return GetGameObject() ? RectTransform::Ensure(GetGameObject()) : nullptr;
}

// Disabled canvases further up don't count, so disabling a parent canvas can turn this one into a
// root.
bool Canvas::IsRootCanvas() const {
    const Transform* p = GetTransform() ? GetTransform()->GetParent() : nullptr;
    for (; p; p = p->GetParent())
        for (Canvas* c : p->GetGameObject()->GetComponents<Canvas>())
            if (c->IsEnabled()) return false;
    return true;
}

// Climbs to the top and keeps the last match: with enabled canvases A above B above this one, the
// result is A. With none above, it is this canvas, which agrees with IsRootCanvas.
Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    for (const Transform* p = GetTransform() ? GetTransform()->GetParent() : nullptr; p; p = p->GetParent())
        for (Canvas* c : p->GetGameObject()->GetComponents<Canvas>())
            if (c->IsEnabled()) root = c;
    return root;
}

Camera* Canvas::GetEventCamera() const {
    if (mode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* c = camera_.Get();
    // This getter is called several times per frame, so the flag holds the warning to one until
    // SetWorldCamera clears it.
    if (!c && !warnedNoCamera_) {
        Log::Warning("Canvas \"{}\": screen-space-camera canvas without a camera draws as an overlay",
                     GetGameObject() ? GetGameObject()->GetName() : std::string());
        warnedNoCamera_ = true;
    }
    return c;
}

Rect Canvas::GetPixelRect() const {
    if (Camera* c = GetEventCamera()) return c->GetPixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::UpdatePlacement() {
    const Rect px = GetPixelRect();
    // Without an enabled scaler the factor set earlier stays in force. The lower bound keeps the
    // division by scaleFactor_ below finite.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
        scaleFactor_ = std::max(1e-4f, scaler->ComputeScaleFactor(px.Size()));
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    // With both anchors at zero, the size delta is the whole size: 1920x1080 pixels at factor 2
    // become 960x540 units. Values are written only when they differ, so an unchanged canvas
    // leaves its rect alone.
    if (rt->GetAnchorMin() != Vector2::Zero() || rt->GetAnchorMax() != Vector2::Zero())
        rt->SetAnchors({0, 0}, {0, 0});
    if (rt->GetPivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    const Vector2 size = px.Size() / scaleFactor_;
    if (rt->GetSizeDelta() != size) rt->SetSizeDelta(size);

    Transform* t = GetTransform();
    if (Camera* cam = GetEventCamera()) {
        const Transform* ct = cam->GetTransform();
        const float d = planeDistance_;
        // Height of the camera's view at the plane distance, in world units. A 60 degree field of
        // view at distance 100 gives about 115.5.
        const float worldHeight = cam->IsOrthographic()
                                      ? 2.0f * cam->GetOrthographicSize()
                                      : 2.0f * d * std::tan(cam->GetFieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per pixel times pixels per canvas unit. With that height, 1080 pixels and
        // factor 2, a unit is about 0.214, and the 540 units of canvas height fill the view
        // exactly.
        const float unit = px.height > 0 ? worldHeight / px.height * scaleFactor_ : 1.0f;
        t->SetPositionAndRotation(ct->GetPosition() + ct->Forward() * d, ct->GetRotation());
        t->SetLocalScale({unit, unit, unit});
    } else {
        // The pivot is centred, so the root sits at the middle of the pixel area. Scaling by the
        // factor makes one world unit one screen pixel, which the orthographic projection in
        // CanvasToClip relies on.
        t->SetPositionAndRotation({px.Center().x, px.Center().y, 0}, Quaternion::Identity());
        t->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    }
}

Matrix4x4 Canvas::CanvasToClip() const {
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    Camera* cam = GetEventCamera();
    if (!cam) {
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        return Matrix4x4::Ortho(0, w, 0, h, -kOverlayDepth, kOverlayDepth) * world;
    }
    // The camera's projection covers its viewport; the draw covers the whole target, so the viewport
    // is mapped into the target's clip space.
    const Rect px = cam->GetPixelRect();
    // At least 1, so that an empty target can't cause a division by zero.
    const float tw = static_cast<float>(std::max(1, cam->TargetWidth()));
    const float th = static_cast<float>(std::max(1, cam->TargetHeight()));
    const float sx = px.width / tw, sy = px.height / th;
    // For a viewport covering the right half of a 1000 pixel wide target, sx is 0.5 and ox is
    // (1000 + 500) / 1000 - 1 = 0.5, so clip x from -1..1 lands in 0..1.
    const float ox = (px.x * 2 + px.width) / tw - 1, oy = (px.y * 2 + px.height) / th - 1;
    const Matrix4x4 remap = Matrix4x4::Translate({ox, oy, 0}) * Matrix4x4::Scale({sx, sy, 1});
    return remap * cam->GetProjectionMatrix() * cam->GetWorldToCameraMatrix() * world;
}

Vector2 Canvas::CanvasToScreen(Vector3 canvasPoint) const {
    const Vector3 ndc = CanvasToClip().MultiplyPoint(canvasPoint);
    Camera* cam = GetEventCamera();
    const float tw = static_cast<float>(cam ? cam->TargetWidth() : Screen::Width());
    const float th = static_cast<float>(cam ? cam->TargetHeight() : Screen::Height());
    return {(ndc.x + 1) * 0.5f * tw, (ndc.y + 1) * 0.5f * th};
}

bool Canvas::ScreenToCanvas(Vector2 screenPoint, Vector2& canvasPoint) const {
    return RectTransform::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint,
                                                             GetEventCamera(), canvasPoint);
}

std::optional<PixelRect> Canvas::ToScissor(const Rect& r, int targetWidth, int targetHeight) const {
    const Matrix4x4 toClip = CanvasToClip();
    float x0 = Mathf::Infinity, y0 = Mathf::Infinity, x1 = -Mathf::Infinity, y1 = -Mathf::Infinity;
    // All four corners are transformed because the canvas may be rotated or seen in perspective;
    // the result is the upright box around them.
    for (Vector2 c : {r.Min(), Vector2(r.XMin(), r.YMax()), r.Max(), Vector2(r.XMax(), r.YMin())}) {
        const Vector3 ndc = toClip.MultiplyPoint({c.x, c.y, 0});
        const float px = (ndc.x + 1) * 0.5f * targetWidth, py = (ndc.y + 1) * 0.5f * targetHeight;
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
    // Edges are rounded rather than the size, so rects that share an edge also share its pixel:
    // 10.4 to 20.6 becomes 10 to 21, width 11.
    const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    const int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
    return PixelRect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

void Canvas::Render(Graphics& graphics) {
    batcher_->Build(*this);
    const auto& batches = batcher_->Batches();
    if (batches.empty()) return;
    Camera* cam = GetEventCamera();
    if (cam && !cam->IsActiveAndEnabled()) return;  // switched off with its camera
    const RenderTexture* target = cam ? cam->GetTargetTexture().get() : nullptr;
    const int tw = target ? target->Width() : graphics.ScreenWidth();
    const int th = target ? target->Height() : graphics.ScreenHeight();
    const Matrix4x4 toClip = CanvasToClip();
    const Matrix4x4 world = GetTransform()->LocalToWorldMatrix();
    // Batch positions are in canvas space and world is passed as objectToWorld, so the two cancel
    // out to toClip. This needs an invertible world matrix, hence a non-zero scale.
    const Matrix4x4 projection = toClip * world.Inverse();  // world to clip; the draw adds world back
    // The pool only grows; meshes beyond the current batch count wait for a later frame that needs
    // them.
    while (meshes_.size() < batches.size()) {
        auto mesh = std::make_shared<Mesh>("Canvas");
        mesh->MarkDynamic();
        meshes_.push_back(std::move(mesh));
    }
    // Resized before the loop, since growing it inside could move the blocks that the draw calls
    // point to.
    blocks_.resize(std::max(blocks_.size(), batches.size()));
    const auto& pos = batcher_->Positions();
    const auto& uv = batcher_->UVs();
    const auto& col = batcher_->Colors();
    const auto& idx = batcher_->Indices();
    for (size_t i = 0; i < batches.size(); ++i) {
        const UiBatch& b = batches[i];
        Mesh& mesh = *meshes_[i];
        const size_t fv = static_cast<size_t>(b.firstVertex), nv = static_cast<size_t>(b.vertexCount);
        const size_t fi = static_cast<size_t>(b.firstIndex), ni = static_cast<size_t>(b.indexCount);
        // Compared by index, so a batch inserted at the front shifts the later ones and usually
        // rewrites their meshes too.
        const bool same =
            Same(mesh.GetVertices(), pos.data() + fv, nv) && Same(mesh.GetUV(), uv.data() + fv, nv) &&
            Same(mesh.GetColors(), col.data() + fv, nv) && Same(mesh.GetTriangles(0), idx.data() + fi, ni);
        if (!same) {
            mesh.Clear();
            mesh.SetVertices({pos.begin() + b.firstVertex, pos.begin() + b.firstVertex + b.vertexCount});
            mesh.SetUV({uv.begin() + b.firstVertex, uv.begin() + b.firstVertex + b.vertexCount});
            mesh.SetColors({col.begin() + b.firstVertex, col.begin() + b.firstVertex + b.vertexCount});
            mesh.SetTriangles({idx.begin() + b.firstIndex, idx.begin() + b.firstIndex + b.indexCount});
        }
        MaterialPropertyBlock& block = blocks_[i];
        block.SetTexture(Material::MainTexId(), b.texture);
        if (b.material && b.material->GetShader() && b.material->GetShader()->GetName() == BlurShaderName) {
            // What this canvas and everything before it drew so far, under this graphic.
            static const int backdropId = Shader::PropertyToID("_BackdropTex");
            static const int sizeId = Shader::PropertyToID("_Size");
            // Has to be requested inside the loop, after the earlier batches have been drawn, or
            // they would be absent from the blur.
            block.SetTexture(backdropId, graphics.BackdropBlur(cam ? cam->GetTargetTexture() : nullptr,
                                                               b.material->GetFloat(sizeId)));
        }
        DrawCall call;
        call.mesh = &mesh;
        call.material = b.material;
        call.overrides = &block;
        call.objectToWorld = world;
        std::optional<PixelRect> scissor;
        // A negative clip index means unclipped, and the scissor stays empty. Clip rects are in
        // canvas space and are converted for the target's size.
        if (b.clip >= 0) scissor = ToScissor(batcher_->Clips()[static_cast<size_t>(b.clip)], tw, th);
        graphics.DrawMeshNow(call, Matrix4x4::Identity(), projection, target, scissor);
    }
}

Camera* Canvas::GetWorldCamera() const {
    return camera_.Get();
}

void Canvas::SetWorldCamera(Camera* c) {
    camera_ = Ref<Camera>(c);
    warnedNoCamera_ = false;
}

}  // namespace engine
