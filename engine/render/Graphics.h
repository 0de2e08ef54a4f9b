#pragma once
// The per-App rendering service (App::Extension<Graphics>()), made when the first camera or renderer
// wakes. In the Render phase (TickOrder::Cameras) it draws every enabled camera in depth order into
// its target texture or the screen: opaque queues front to back, then queues from Transparent up back
// to front (by sorting layer and order first), then the camera's post passes. Overlays such as UI
// canvases draw after that with DrawMeshNow (TickOrder::Canvases); at TickOrder::Present the screen is
// shown. The screen is an offscreen image, so Screenshot() can read the last frame at any time.
//
// A new Graphics runs the null backend at 540x960: everything but the pixels happens.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Color.h"
#include "engine/render/GraphicsBackend.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Camera;
class Light;
class Renderer;

class Graphics {
public:
    explicit Graphics(App& app);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The running App's graphics if it has been made, else nullptr (never makes one).
    static Graphics* Find();

    void SetBackend(std::unique_ptr<GraphicsBackend> backend);
    // OpenGL ES drawing into an offscreen surface (SDL's offscreen driver when no video is running).
    // On failure the current backend stays and error says why.
    bool UseOffscreen(int width, int height, std::string* error = nullptr);
    void UseNull(int width = 540, int height = 960);
    GraphicsBackend& Backend() { return *backend_; }
    bool IsNull() const { return backend_->IsNull(); }
    int ScreenWidth() const { return backend_->ScreenWidth(); }
    int ScreenHeight() const { return backend_->ScreenHeight(); }

    Color GetAmbientColor() const { return ambient_; }
    void SetAmbientColor(Color c) { ambient_ = c; }
    // What the screen shows where no camera draws.
    Color GetBackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // While suspended (a minimised or hidden window) frames draw and present nothing.
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    bool IsSuspended() const { return suspended_; }

    // The Render phase's work; public so tests and tools can draw outside the loop.
    void RenderFrame();
    void Present();

    // The screen as last drawn (bottom row first); blank under the null backend.
    std::shared_ptr<Texture2D> Screenshot();
    bool SaveScreenshot(const std::string& path);
    std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source);
    // The image cameras without a target draw into; valid after the first frame.
    const std::shared_ptr<RenderTexture>& ScreenTexture() const { return screen_; }

    // Draws one mesh now, for overlays: into target (nullptr: the screen) over its whole area, clipped
    // to scissor when given.
    void DrawMeshNow(const DrawCall& call, const Matrix4x4& view, const Matrix4x4& projection,
                     const RenderTexture* target = nullptr, std::optional<PixelRect> scissor = {});

    // What `source` (nullptr: the screen) shows so far, downsampled by `downsample` and blurred over about
    // `size` source pixels in two separable passes (none when size is 0); valid until the next call.
    std::shared_ptr<RenderTexture> BackdropBlur(std::shared_ptr<RenderTexture> source, float size,
                                                int downsample = 4);

    struct FrameStats {
        int cameras = 0;
        int drawCalls = 0;
        int visibleRenderers = 0;
    };
    const FrameStats& LastFrameStats() const { return stats_; }
    int FrameCount() const { return frames_; }

    // Registration, done by the components themselves.
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    void AddRenderer(Renderer* r);
    void RemoveRenderer(Renderer* r);
    void AddLight(Light* l);
    void RemoveLight(Light* l);
    std::vector<Camera*> SortedCameras() const;
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    // The brightest enabled light, or nullptr.
    Light* MainLight() const;

private:
    struct Item {
        DrawCall call;
        int queue;
        int sortingLayer;
        int sortingOrder;
        float depth;
    };
    void EnsureScreen();
    void RenderCamera(Camera& camera);
    const RenderTexture* TemporaryTarget(int slot, int width, int height);
    ViewState MakeView(const Matrix4x4& view, const Matrix4x4& projection, Vector3 cameraPosition) const;
    void DrawFullScreen(const Material& material, const MaterialPropertyBlock* overrides);

    App& app_;
    std::unique_ptr<GraphicsBackend> backend_;
    std::shared_ptr<RenderTexture> screen_;
    std::vector<std::shared_ptr<RenderTexture>> temporaries_;
    std::shared_ptr<Mesh> fullScreenQuad_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Item> items_;
    std::vector<DrawCall> scratch_;
    Color ambient_ = Color(0.35f, 0.35f, 0.4f, 1.0f);
    Color background_ = Color::Black();
    FrameStats stats_;
    FrameStats building_;
    int frames_ = 0;
    bool suspended_ = false;
    App::TickId renderTick_ = 0;
    App::TickId presentTick_ = 0;
};

}  // namespace engine
