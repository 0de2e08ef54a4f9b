/*
 * Turns registered cameras, renderers and lights into backend calls once per frame. RenderFrame
 * sizes and clears the screen image and lets renderers prepare, then RenderCamera culls, sorts and
 * draws for each camera in depth order; Present later hands the image to the backend. Render
 * targets are kept between frames: the screen, plus numbered temporaries shared by post passes and
 * BackdropBlur. The two tick callbacks check the suspended flag, while RenderFrame and Present do
 * not, so direct calls still draw.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/GlesBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A layer outside 0 to 31 is drawn by no camera. The range check must come before the shift, which
// is undefined for a negative or too large count. Layer 8 tests mask bit 256.
bool DrawsLayer(const Camera& c, const Renderer& r) {
    const int layer = r.GetGameObject()->GetLayer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(c.GetCullingMask()) & (1u << layer)) != 0;
}

// Corners run from -1 to 1 in x and y, the full extent of clip space, with UV (0, 0) at the lower
// left.
std::shared_ptr<Mesh> MakeFullScreenQuad() {
    auto m = std::make_shared<Mesh>("FullScreenQuad");
    m->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

}  // namespace

// Starting with a null backend means backend_ can be used without a check. The ticks capture this,
// so the destructor has to remove them.
Graphics::Graphics(App& app) : app_(app), backend_(std::make_unique<NullBackend>()) {
    fullScreenQuad_ = MakeFullScreenQuad();
    renderTick_ = app.AddTick(Phase::Render, TickOrder::Cameras, [this] {
        if (!suspended_) RenderFrame();
    });
    presentTick_ = app.AddTick(Phase::Render, TickOrder::Present, [this] {
        if (!suspended_) Present();
    });
}

Graphics::~Graphics() {
    app_.RemoveTick(renderTick_);
    app_.RemoveTick(presentTick_);
}

Graphics* Graphics::Find() {
    App* app = App::TryCurrent();
    return app ? app->FindExtension<Graphics>() : nullptr;
}

void Graphics::SetBackend(std::unique_ptr<GraphicsBackend> backend) {
    // A null argument becomes the null backend, which keeps backend_ non-null. screen_ survives
    // the swap and is fitted to the new size by the next EnsureScreen.
    if (!backend) backend = std::make_unique<NullBackend>();
    backend_ = std::move(backend);
}

bool Graphics::UseOffscreen(int width, int height, std::string* error) {
    std::string e;
    // The new backend is built completely before the old one is replaced, so a failure leaves
    // drawing as it was.
    auto gl = GlesBackend::CreateOffscreen(width, height, e);
    if (!gl) {
        Log::Error("Graphics: offscreen OpenGL ES unavailable: {}", e);
        if (error) *error = e;
        return false;
    }
    SetBackend(std::move(gl));
    return true;
}

void Graphics::UseNull(int width, int height) {
    SetBackend(std::make_unique<NullBackend>(width, height));
}

// A second registration is ignored, as it would render the camera twice a frame. The lists hold
// plain pointers that are dereferenced every frame, so a component must be removed before it dies.
void Graphics::AddCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void Graphics::RemoveCamera(Camera* c) {
    std::erase(cameras_, c);
}
void Graphics::AddRenderer(Renderer* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}
void Graphics::RemoveRenderer(Renderer* r) {
    std::erase(renderers_, r);
}
void Graphics::AddLight(Light* l) {
    if (std::find(lights_.begin(), lights_.end(), l) == lights_.end()) lights_.push_back(l);
}
void Graphics::RemoveLight(Light* l) {
    std::erase(lights_, l);
}

std::vector<Camera*> Graphics::SortedCameras() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_)
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps registration order among cameras of equal depth.
    std::stable_sort(out.begin(), out.end(),
                     [](Camera* a, Camera* b) { return a->GetDepth() < b->GetDepth(); });
    return out;
}

// The strict comparison gives ties to the light registered first: intensities 0.5, 1, 1 pick the
// second light.
Light* Graphics::MainLight() const {
    Light* best = nullptr;
    for (Light* l : lights_)
        if (l->IsActiveAndEnabled() && (!best || l->GetIntensity() > best->GetIntensity())) best = l;
    return best;
}

void Graphics::EnsureScreen() {
    // Sizes are clamped to 1 so that a backend reporting zero still gets a real image. A later
    // size change resizes the same object, so holders of ScreenTexture() keep a current pointer.
    const int w = std::max(1, backend_->ScreenWidth()), h = std::max(1, backend_->ScreenHeight());
    if (!screen_)
        screen_ = std::make_shared<RenderTexture>(w, h, 24);
    else if (screen_->Width() != w || screen_->Height() != h)
        screen_->Resize(w, h);
}

// Slots are reused by every camera and blur call, and a different size resizes the slot, so
// contents must not be relied on beyond the current use. The result stays owned by temporaries_;
// growing that list moves only the shared pointers, not the textures.
const RenderTexture* Graphics::TemporaryTarget(int slot, int width, int height) {
    // Asking for slot 3 of an empty list makes four entries, the first three null until they are
    // requested.
    if (static_cast<int>(temporaries_.size()) <= slot) temporaries_.resize(static_cast<size_t>(slot) + 1);
    auto& t = temporaries_[static_cast<size_t>(slot)];
    if (!t)
        t = std::make_shared<RenderTexture>(width, height, 24);
    else if (t->Width() != width || t->Height() != height)
        t->Resize(width, height);
    return t.get();
}

ViewState Graphics::MakeView(const Matrix4x4& view, const Matrix4x4& projection,
                             Vector3 cameraPosition) const {
    ViewState v;
    v.view = view;
    v.projection = projection;
    v.cameraPosition = cameraPosition;
    // Without an enabled light the defaults of ViewState stand: a black light from above.
    if (Light* l = MainLight()) {
        // Forward is the way the light shines; shaders get the opposite, the direction towards it.
        v.lightDirection = -l->GetTransform()->Forward();
        v.lightColor = l->GetColor() * l->GetIntensity();
        v.lightColor.a = 1.0f;
    }
    v.ambient = ambient_;
    v.time = static_cast<float>(app_.GetTime().time);
    return v;
}

// Draws with whatever target and view were set last, so callers set both first.
void Graphics::DrawFullScreen(const Material& material, const MaterialPropertyBlock* overrides) {
    DrawCall d;
    d.mesh = fullScreenQuad_.get();
    d.material = &material;
    d.overrides = overrides;
    backend_->Draw(d);
    ++building_.drawCalls;
}

void Graphics::RenderFrame() {
    backend_->BeginFrame();
    EnsureScreen();
    ++frames_;
    // Counts are gathered apart from stats_, so LastFrameStats() keeps showing the previous frame
    // until this one is complete.
    building_ = {};

    // PrepareFrame may add, remove or destroy renderers. Looping over a copy keeps the iteration
    // valid, and each Ref is checked again before use.
    std::vector<Ref<Renderer>> snapshot;
    snapshot.reserve(renderers_.size());
    for (Renderer* r : renderers_) snapshot.emplace_back(r);
    for (auto& ref : snapshot)
        if (Renderer* r = ref.Get(); r && r->IsActiveAndEnabled()) r->PrepareFrame();

    backend_->SetRenderTarget(screen_.get(), {0, 0, screen_->Width(), screen_->Height()});
    backend_->Clear(true, true, background_);

    const auto cameras = SortedCameras();
    for (Camera* c : cameras) RenderCamera(*c);
    building_.cameras = static_cast<int>(cameras.size());

    // Visibility is settled only after every camera has run, since any one of them may have marked
    // the renderer. The mark is cleared here for the next frame.
    for (auto& ref : snapshot)
        if (Renderer* r = ref.Get()) {
            const bool seen = r->seenThisFrame_ && r->IsActiveAndEnabled();
            r->seenThisFrame_ = false;
            building_.visibleRenderers += seen;
            r->SetVisible(seen);
        }
    stats_ = building_;
}

// Without enabled post passes the scene goes straight into the target. With them it goes into
// temporary 0, and the passes carry it from there to the target.
void Graphics::RenderCamera(Camera& cam) {
    const std::shared_ptr<RenderTexture>& target = cam.GetTargetTexture() ? cam.GetTargetTexture() : screen_;
    const Rect pr = cam.GetPixelRect();
    const PixelRect vp{static_cast<int>(pr.x), static_cast<int>(pr.y), static_cast<int>(pr.width),
                       static_cast<int>(pr.height)};
    // A viewport that truncates to no pixels draws nothing, though the camera still counts in the
    // stats.
    if (vp.width <= 0 || vp.height <= 0) return;

    std::vector<std::shared_ptr<PostProcessPass>> passes;
    for (auto& p : cam.GetPostProcesses())
        if (p->IsEnabled()) passes.push_back(p);

    const RenderTexture* drawTarget = target.get();
    PixelRect drawVp = vp;
    if (!passes.empty()) {
        // The temporary is only as large as the viewport, so its own viewport starts at (0, 0).
        drawTarget = TemporaryTarget(0, vp.width, vp.height);
        drawVp = {0, 0, vp.width, vp.height};
    }
    const Matrix4x4 view = cam.GetWorldToCameraMatrix(), proj = cam.GetProjectionMatrix();
    backend_->SetRenderTarget(drawTarget, drawVp);

    // A SolidColor clear would wipe the copy at once, so it is skipped in that case.
    if (!passes.empty() && cam.GetClearFlags() != CameraClearFlags::SolidColor) {
        // Passes work on a separate image; it starts as what the target already shows there.
        MaterialPropertyBlock copy;
        copy.SetTexture(Material::MainTexId(), target);
        // Scale and offset select the viewport's part of the target. For a 160x120 target and a
        // viewport at (80, 0) of 80x120 they are (0.5, 1) and (0.5, 0): the right half.
        copy.SetVector(
            "_MainTex_ST",
            {static_cast<float>(vp.width) / target->Width(), static_cast<float>(vp.height) / target->Height(),
             static_cast<float>(vp.x) / target->Width(), static_cast<float>(vp.y) / target->Height()});
        backend_->SetView(MakeView({}, {}, {}));
        DrawFullScreen(*Material::Default("Hidden/Blit"), &copy);
    }
    // Set after the copy above, which installs a view of its own. The post passes reuse this state
    // too.
    const ViewState vs = MakeView(view, proj, cam.GetTransform()->GetPosition());
    backend_->SetView(vs);
    switch (cam.GetClearFlags()) {
        case CameraClearFlags::SolidColor:
            backend_->Clear(true, true, cam.GetBackgroundColor());
            break;
        case CameraClearFlags::Depth:
            // Colour is kept, so this camera draws over what earlier ones left.
            backend_->Clear(false, true, {});
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    const auto planes = GeometryUtility::CalculateFrustumPlanes(proj * view);
    // items_ and scratch_ are members so their storage is reused between cameras and frames.
    items_.clear();
    for (Renderer* r : renderers_) {
        if (!r->IsActiveAndEnabled() || !DrawsLayer(cam, *r)) continue;
        const Bounds b = r->GetBounds();
        if (!GeometryUtility::TestPlanesAABB(planes, b)) continue;
        // Passing the layer and frustum tests is enough to count as seen, even if no draws are
        // collected.
        r->seenThisFrame_ = true;
        scratch_.clear();
        r->CollectDraws(cam, scratch_);
        // All draws of a renderer share one depth, taken at the centre of its bounds.
        const float depth = view.MultiplyPoint3x4(b.center).z;
        for (const auto& d : scratch_) {
            if (!d.mesh || !d.material) continue;
            items_.push_back(
                {d, d.material->GetRenderQueue(), r->GetSortingLayer(), r->GetSortingOrder(), depth});
        }
    }
    // Up to queue 2500 only depth counts, nearest first. Above it, sorting layer and order come
    // before distance: in queue 3000 a near item of order 0 is drawn before, and so under, a far
    // item of order 1. Full ties keep collection order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue <= 2500) return a.depth < b.depth;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
    for (const auto& it : items_) backend_->Draw(it.call);
    building_.drawCalls += static_cast<int>(items_.size());

    if (passes.empty()) return;
    // Passes alternate between temporaries 0 and 1, so none reads the colour image it writes. With
    // two passes, the first reads 0 and writes 1, the second reads 1 and writes the camera's
    // viewport in the target.
    std::shared_ptr<RenderTexture> source = temporaries_[0];
    const RenderTexture* depthSource = source.get();
    for (size_t i = 0; i < passes.size(); ++i) {
        const bool last = i + 1 == passes.size();
        const int slot = (i % 2 == 0) ? 1 : 0;
        const RenderTexture* dst = last ? target.get() : TemporaryTarget(slot, vp.width, vp.height);
        backend_->SetRenderTarget(dst, last ? vp : PixelRect{0, 0, vp.width, vp.height});
        // Called before the material is drawn, so the pass can still set values on it.
        passes[i]->OnBeforeRender(cam);
        MaterialPropertyBlock block;
        block.SetTexture(Material::MainTexId(), source);
        ViewState pv = vs;
        pv.cameraDepth = depthSource;
        backend_->SetView(pv);
        DrawFullScreen(*passes[i]->GetMaterial(), &block);
        if (!last) source = temporaries_[static_cast<size_t>(slot)];
    }
}

std::shared_ptr<RenderTexture> Graphics::BackdropBlur(std::shared_ptr<RenderTexture> source, float size,
                                                      int downsample) {
    EnsureScreen();
    if (!source) source = screen_;
    downsample = std::max(1, downsample);
    // A 160x120 source with downsample 4 gives 40x30; tiny sources stop at 1 pixel.
    const int w = std::max(1, source->Width() / downsample), h = std::max(1, source->Height() / downsample);
    // Slots past the two that post passes use.
    constexpr int kA = 2, kB = 3;
    const RenderTexture* a = TemporaryTarget(kA, w, h);
    const RenderTexture* b = TemporaryTarget(kB, w, h);
    MaterialPropertyBlock copy;
    copy.SetTexture(Material::MainTexId(), source);
    backend_->SetRenderTarget(a, {0, 0, w, h});
    // This view also serves both blur draws below.
    backend_->SetView(MakeView({}, {}, {}));
    DrawFullScreen(*Material::Default("Hidden/Blit"), &copy);
    if (size > 0) {
        // Blur radius in the downsampled image's texels.
        const float texels = size / static_cast<float>(downsample);
        const Material& pass = *Material::Default("Hidden/BlurPass");
        MaterialPropertyBlock across;
        across.SetTexture(Material::MainTexId(), temporaries_[kA]);
        across.SetVector("_BlurDirection", {1, 0, 0, 0});
        across.SetFloat("_Size", texels);
        // Across goes from slot kA to kB and down goes back to kA, so the result is in kA whether
        // or not a blur ran.
        backend_->SetRenderTarget(b, {0, 0, w, h});
        DrawFullScreen(pass, &across);
        MaterialPropertyBlock down;
        down.SetTexture(Material::MainTexId(), temporaries_[kB]);
        down.SetVector("_BlurDirection", {0, 1, 0, 0});
        down.SetFloat("_Size", texels);
        backend_->SetRenderTarget(a, {0, 0, w, h});
        DrawFullScreen(pass, &down);
    }
    return temporaries_[kA];
}

void Graphics::Present() {
    // Before the first image exists there is nothing to show, and EndFrame is skipped too.
    if (!screen_) return;
    backend_->Present(screen_.get());
    backend_->EndFrame();
}

std::shared_ptr<Texture2D> Graphics::ReadPixels(const RenderTexture* source) {
    if (!source) {
        // Makes the image if no frame has been drawn yet, so the backend is given a real texture.
        EnsureScreen();
        source = screen_.get();
    }
    return backend_->ReadPixels(source);
}

std::shared_ptr<Texture2D> Graphics::Screenshot() {
    return ReadPixels(nullptr);
}

bool Graphics::SaveScreenshot(const std::string& path) {
    auto shot = Screenshot();
    // False if no image came back or the PNG could not be written.
    return shot && shot->SavePNG(path);
}

void Graphics::DrawMeshNow(const DrawCall& call, const Matrix4x4& view, const Matrix4x4& projection,
                           const RenderTexture* target, std::optional<PixelRect> scissor) {
    if (suspended_ && !target) return;  // overlays of a frame that is not shown
    EnsureScreen();
    if (!target) target = screen_.get();
    // Nothing is cleared, so the mesh lands on top of what the target holds.
    backend_->SetRenderTarget(target, {0, 0, target->Width(), target->Height()});
    // The inverse of the view matrix is the camera's placement in the world, so its position is
    // the eye point.
    ViewState v = MakeView(view, projection, view.Inverse().GetPosition());
    v.scissor = scissor;
    backend_->SetView(v);
    if (call.mesh && call.material) {
        backend_->Draw(call);
        // Added to stats_ directly, because RenderFrame has already published its counts when
        // overlays draw.
        ++stats_.drawCalls;
    }
}

}  // namespace engine
