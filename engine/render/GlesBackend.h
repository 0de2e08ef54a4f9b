#pragma once
// OpenGL ES 3.0 through SDL2: in a window, or offscreen (SDL's offscreen video driver, which runs on
// EGL and Mesa's software rasteriser, so no display is needed). Meshes, textures, render textures and
// shader programs are made on first use and remade when their version changes; copies of resources
// that were destroyed are freed at the end of the frame. The first backend made fixes SDL's video
// driver and keeps the GL driver loaded for the rest of the process.
#include <memory>
#include <string>

#include "engine/render/GraphicsBackend.h"

struct SDL_Window;

namespace engine {

class GlesBackend final : public GraphicsBackend {
public:
    // nullptr with error filled when SDL video or an ES 3.0 context cannot be had. Offscreen selects
    // SDL's offscreen driver when SDL video is not running yet and SDL_VIDEODRIVER is unset.
    static std::unique_ptr<GlesBackend> CreateOffscreen(int width, int height, std::string& error);
    static std::unique_ptr<GlesBackend> CreateWindowed(const std::string& title, int width, int height,
                                                       std::string& error);
    ~GlesBackend() override;

    SDL_Window* Window() const;
    bool IsOffscreen() const;
    // Offscreen only: the size of the screen image.
    void SetScreenSize(int width, int height);
    // "OpenGL ES 3.2 Mesa ..." and the like.
    std::string DriverInfo() const;

    std::string Name() const override { return IsOffscreen() ? "gles-offscreen" : "gles"; }
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    void BeginFrame() override;
    void SetRenderTarget(const RenderTexture* target, const PixelRect& viewport) override;
    void Clear(bool color, bool depth, Color c) override;
    void SetView(const ViewState& view) override;
    void Draw(const DrawCall& call) override;
    std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source) override;
    void Present(const RenderTexture* screen) override;
    void Finish() override;
    void EndFrame() override;

    struct Impl;

private:
    explicit GlesBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
