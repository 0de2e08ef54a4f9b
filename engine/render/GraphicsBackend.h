#pragma once
// What Graphics asks of a drawing API. The frame is built from these calls in this order:
// BeginFrame, then per pass SetRenderTarget -> Clear -> SetView -> Draw..., then Present, EndFrame.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture2D;

// Pixels from the bottom-left corner of a render target.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Per-pass values every shader can read (u_* uniforms).
struct ViewState {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;
    Vector3 lightDirection = {0, 1, 0};  // towards the light
    Color lightColor = Color::Black();   // colour times intensity
    Color ambient = Color(0.2f, 0.2f, 0.2f, 1.0f);
    float time = 0;
    std::optional<PixelRect> scissor;  // within the viewport
    // Sampled as "_CameraDepthTexture" by shaders that declare it (post passes).
    const RenderTexture* cameraDepth = nullptr;
};

struct DrawCall {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const MaterialPropertyBlock* overrides = nullptr;  // laid over the material for this draw
    Matrix4x4 objectToWorld;
};

class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    virtual std::string Name() const = 0;
    virtual bool IsNull() const { return false; }
    // The drawable size of the screen (window or offscreen surface).
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    virtual void BeginFrame() = 0;
    // nullptr: the screen.
    virtual void SetRenderTarget(const RenderTexture* target, const PixelRect& viewport) = 0;
    virtual void Clear(bool color, bool depth, Color c) = 0;
    virtual void SetView(const ViewState& view) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    // Colour contents of a render texture (nullptr: the screen as last drawn), bottom row first.
    virtual std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source) = 0;
    // Shows the screen image (window backends).
    virtual void Present(const RenderTexture* screen) = 0;
    // Waits until the GPU has carried out everything asked of it (for timing).
    virtual void Finish() {}
    // Frees GPU copies of resources that died.
    virtual void EndFrame() = 0;
};

}  // namespace engine
