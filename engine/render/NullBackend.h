#pragma once
// Draws nothing: for headless runs, where everything but pixels still happens (culling, visibility,
// skinning, particles).
#include "engine/render/GraphicsBackend.h"

namespace engine {

class NullBackend final : public GraphicsBackend {
public:
    NullBackend(int width = 540, int height = 960) : width_(width), height_(height) {}
    std::string Name() const override { return "null"; }
    bool IsNull() const override { return true; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    void BeginFrame() override {}
    void SetRenderTarget(const RenderTexture*, const PixelRect&) override {}
    void Clear(bool, bool, Color) override {}
    void SetView(const ViewState&) override {}
    void Draw(const DrawCall&) override { ++draws_; }
    std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source) override;
    void Present(const RenderTexture*) override {}
    void EndFrame() override {}

    int DrawCount() const { return draws_; }

private:
    int width_;
    int height_;
    int draws_ = 0;
};

}  // namespace engine
