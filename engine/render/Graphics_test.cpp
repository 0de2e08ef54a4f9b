/*
 * Renders small scenes through the real OpenGL ES path and checks single pixels of the result. The
 * fixture switches the app's graphics to an offscreen surface, and its helpers build cameras and
 * meshes, run a frame and read the screen back. Tests find the pixel to check either by projecting
 * a world point through the camera or by fixed screen coordinates. Captured log output shows
 * shader and drawing errors that pixels alone might miss.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Render.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// At 160x120 an orthographic camera of size 1 shows y from -1 to 1 and x from about -1.33 to 1.33,
// or 60 pixels per unit.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Draws on the GL ES backend into an offscreen surface; CTest selects SDL's offscreen driver, and
// running the binary by hand works too.
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. It has to be set
        // before UseOffscreen starts video.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no test draws on the null
        // backend by mistake.
        ASSERT_TRUE(graphics().UseOffscreen(kWidth, kHeight, &error)) << error;
        graphics().SetBackgroundColor(Color::Black());
    }

    Graphics& graphics() { return t_.app().Extension<Graphics>(); }

    // Both the orthographic size and the field of view are set; the projection chosen decides
    // which one matters.
    Camera* MakeCamera(Vector3 position, bool orthographic, Color background, const char* name = "Camera") {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(orthographic);
        cam->SetOrthographicSize(1.0f);
        cam->SetFieldOfView(40.0f);
        cam->SetBackgroundColor(background);
        return cam;
    }

    MeshRenderer* MakeMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 position,
                           const char* name = "Mesh") {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    // The colour does not depend on lights, so tests can compare pixels with the exact value.
    static std::shared_ptr<Material> Unlit(Color c) {
        auto m = std::make_shared<Material>("Unlit/Color");
        m->SetColor(c);
        return m;
    }

    // The frame, read back.
    std::shared_ptr<Texture2D> Shoot() {
        t_.Frame();
        return graphics().Screenshot();
    }

    // Drops the fraction to get the pixel containing the point; the depth in z is not used.
    static Color32 At(const Texture2D& shot, Vector3 screen) {
        return shot.GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Compares 8-bit channels with a few steps of slack for rounding. Alpha is not checked.
    static void ExpectNear(Color32 got, Color want, int tolerance = 3) {
        const Color32 w(want);
        EXPECT_NEAR(got.r, w.r, tolerance);
        EXPECT_NEAR(got.g, w.g, tolerance);
        EXPECT_NEAR(got.b, w.b, tolerance);
    }

    testing::TestApp t_;
    Log::Capture log_;
};

TEST_F(OffscreenTest, LitSphereSceneShowsBackgroundLitSideAndText) {
    // The only perspective camera in these tests; the others are orthographic, which makes pixel
    // positions easy to work out.
    Camera* cam = MakeCamera({0, 0, -5}, false, Color(0.1f, 0.2f, 0.3f));
    auto* light = GameObject::Create("Light");
    light->GetTransform()->SetRotation(Quaternion::LookRotation({-1, 0, 0}));  // shines from +x towards -x
    light->AddComponent<Light>()->SetIntensity(1.0f);
    graphics().SetAmbientColor(Color(0.1f, 0.1f, 0.1f));
    auto lit = std::make_shared<Material>("Toon/Lit");
    lit->SetColor(Color(0.9f, 0.6f, 0.5f));
    MakeMesh(MeshGenerator::Icosphere(1.0f, 3), lit, {0, 0, 0}, "Sphere");
    auto* textGo = GameObject::Create("Label");
    textGo->GetTransform()->SetPosition({0, -1.5f, 0});
    auto* text = textGo->AddComponent<TextMesh>();
    text->SetText("HELLO");
    text->SetFontSize(48);
    text->SetCharacterSize(0.1f);
    text->SetAnchor(TextAnchor::MiddleCenter);

    auto shot = Shoot();
    ASSERT_EQ(shot->Width(), kWidth);
    ASSERT_EQ(shot->Height(), kHeight);
    // Two opposite corners, clear of both the sphere and the label, must show the camera's own
    // colour rather than the black screen background.
    ExpectNear(shot->GetPixel32(2, 2), Color(0.1f, 0.2f, 0.3f));
    ExpectNear(shot->GetPixel32(kWidth - 3, kHeight - 3), Color(0.1f, 0.2f, 0.3f));

    // Both points lie just inside the unit sphere's surface (0.49 + 0.49 = 0.98) on the side
    // facing the camera. They differ only in x, so the light from +x is what separates them.
    const Color lit_ = At(*shot, cam->WorldToScreenPoint({0.7f, 0, -0.7f}));
    const Color dark = At(*shot, cam->WorldToScreenPoint({-0.7f, 0, -0.7f}));
    EXPECT_GT(lit_.Grayscale(), dark.Grayscale() + 0.2f)
        << "lit " << lit_.Grayscale() << " dark " << dark.Grayscale();
    EXPECT_GT(dark.Grayscale(), 0.02f) << "ambient keeps the shadowed side above black";

    const Vector3 centre = cam->WorldToScreenPoint({0, -1.5f, 0});
    const Vector2 size = text->GetRenderedSize();
    // The upper right corner of the text block. The loops get the opposite corner by mirroring it
    // about the centre: with centre x 80 and corner x 100 they start at 60.
    const Vector3 corner = cam->WorldToScreenPoint({size.x * 0.5f, -1.5f + size.y * 0.5f, 0});
    int bright = 0;
    for (int y = static_cast<int>(2 * centre.y - corner.y); y <= static_cast<int>(corner.y); ++y)
        for (int x = static_cast<int>(2 * centre.x - corner.x); x <= static_cast<int>(corner.x); ++x)
            bright += shot->GetPixel(x, y).Grayscale() > 0.6f;
    EXPECT_GT(bright, 10) << "white glyph pixels inside the text block";
    EXPECT_EQ(log_.Count("error"), 0) << log_.All();
}

TEST_F(OffscreenTest, CameraIntoRenderTextureShownOnAQuadByAnotherCamera) {
    auto rt = std::make_shared<RenderTexture>(32, 32);
    Camera* inner = MakeCamera({0, 0, -5}, true, Color::Black(), "Inner");
    inner->SetTargetTexture(rt);
    // Only layer 8 is visible to this camera, so it never draws the quad that shows its own
    // target.
    inner->SetCullingMask(1 << 8);
    // The lower depth puts this camera first, so the outer one samples an image finished in the
    // same frame.
    inner->SetDepth(-1);
    // One unit wide and centred at x 0.5, the quad covers x from 0 to 1, the right half of the
    // inner view.
    MakeMesh(MeshGenerator::Quad(1, 1), Unlit(Color::Red()), {0.5f, 0, 0}, "RedHalf")
        ->GetGameObject()
        ->SetLayer(8);

    Camera* outer = MakeCamera({0, 0, -5}, true, Color::Blue(), "Outer");
    // Every layer except 8: red can reach the screen only through the texture.
    outer->SetCullingMask(~(1 << 8));
    auto shown = std::make_shared<Material>("Unlit/Texture");
    shown->SetMainTexture(rt);
    MakeMesh(MeshGenerator::Quad(2, 2), shown, {0, 0, 0}, "Screen");

    auto shot = Shoot();
    // The inner camera saw the red quad on its right half only; the quad shows that image unflipped.
    ExpectNear(At(*shot, outer->WorldToScreenPoint({0.5f, 0, 0})), Color::Red());
    ExpectNear(At(*shot, outer->WorldToScreenPoint({-0.5f, 0, 0})), Color::Black());
    // Pixel 1 is at about x -1.31, outside the quad's left edge at -1, so the outer background
    // shows.
    ExpectNear(shot->GetPixel32(1, kHeight / 2), Color::Blue());
    // Reading the texture itself tells a fault in drawing into it from one in showing it. Pixel 24
    // of 32 is at about x 0.53, pixel 8 at about -0.47.
    auto direct = rt->ReadPixels();
    ExpectNear(direct->GetPixel32(24, 16), Color::Red());
    ExpectNear(direct->GetPixel32(8, 16), Color::Black());
    EXPECT_EQ(log_.Count("error"), 0) << log_.All();
}

TEST_F(OffscreenTest, OpaqueDepthAndTransparentSortingOrder) {
    Camera* cam = MakeCamera({0, 0, -5}, true, Color::Black());
    // Made far-first and near-first: the depth buffer decides, not creation order.
    MakeMesh(MeshGenerator::Quad(1, 1), Unlit(Color::Green()), {-0.5f, 0, 1});
    MakeMesh(MeshGenerator::Quad(1, 1), Unlit(Color::Red()), {-0.5f, 0, 0});
    MakeMesh(MeshGenerator::Quad(1, 1), Unlit(Color::Red()), {0.5f, 0, 0});
    MakeMesh(MeshGenerator::Quad(1, 1), Unlit(Color::Green()), {0.5f, 0, 1});

    auto white = std::make_shared<Texture2D>(4, 4);
    white->Fill(Color::White());
    white->Apply();
    auto sprite = Sprite::Create(white, 4.0f);
    // All sprites share one place on screen and differ only in colour, order and distance, so the
    // pixel there names the one drawn last.
    auto makeSprite = [&](Color c, int order, float z) {
        auto* go = GameObject::Create("Sprite");
        go->GetTransform()->SetPosition({0, 0.7f, z});
        auto* s = go->AddComponent<SpriteRenderer>();
        s->SetSprite(sprite);
        s->SetColor(c);
        s->SetSortingOrder(order);
        return s;
    };
    // Sorting order beats distance among transparent renderers.
    auto* blue = makeSprite(Color::Blue(), 1, 0.5f);
    // Yellow is nearer to the camera at z -5, yet its order 0 puts it under blue's order 1.
    auto* yellow = makeSprite(Color::Yellow(), 0, -0.5f);

    auto shot = Shoot();
    // At y -0.4 the point is inside the quads, which span -0.5 to 0.5, and away from the sprites
    // around y 0.7.
    ExpectNear(At(*shot, cam->WorldToScreenPoint({-0.5f, -0.4f, 0})), Color::Red());
    ExpectNear(At(*shot, cam->WorldToScreenPoint({0.5f, -0.4f, 0})), Color::Red());
    ExpectNear(At(*shot, cam->WorldToScreenPoint({0, 0.7f, 0})), Color::Blue());
    // Order -1 now falls below yellow's 0, so the next frame must pick up the change and swap
    // them.
    blue->SetSortingOrder(-1);
    (void)yellow;
    shot = Shoot();
    ExpectNear(At(*shot, cam->WorldToScreenPoint({0, 0.7f, 0})), Color::Yellow());
}

TEST_F(OffscreenTest, PostPassesApplyInOrderWithinTheViewport) {
    ShaderDesc invert;
    invert.name = "Test/Invert";
    invert.source = R"(
#include "FullScreen.glsl"
#ifdef FRAGMENT
in vec2 v_UV;
out vec4 fragColor;
uniform float _Amount;
void main() {
    vec4 c = texture(_MainTex, v_UV);
    fragColor = vec4(mix(c.rgb, 1.0 - c.rgb, _Amount), 1.0);
}
#endif
)";
    // A full-screen pass must cover every pixel whatever depth or winding it meets, so depth
    // writes, the depth test and culling are all off.
    invert.zWrite = false;
    invert.zTest = CompareFunction::Always;
    invert.cull = CullMode::Off;
    Shader::Register(invert);

    graphics().SetBackgroundColor(Color::Green());
    Camera* cam = MakeCamera({0, 0, -5}, true, Color(0.2f, 0.4f, 0.6f));
    // The camera covers only the right half, pixels 80 to 159. The left half shows whether a pass
    // spills out of the viewport.
    cam->SetRect({0.5f, 0, 0.5f, 1});
    auto material = std::make_shared<Material>("Test/Invert");
    material->SetFloat("_Amount", 1.0f);
    auto pass = std::make_shared<PostProcessPass>(material);
    cam->AddPostProcess(pass);

    auto shot = Shoot();
    ExpectNear(shot->GetPixel32(kWidth / 4, kHeight / 2), Color::Green());
    // One inversion turns (0.2, 0.4, 0.6) into (0.8, 0.6, 0.4).
    ExpectNear(shot->GetPixel32(3 * kWidth / 4, kHeight / 2), Color(0.8f, 0.6f, 0.4f));

    // A second inversion restores the original colour. It also sends the image through a second
    // temporary target instead of straight to the screen.
    cam->AddPostProcess(std::make_shared<PostProcessPass>(material));
    shot = Shoot();
    ExpectNear(shot->GetPixel32(3 * kWidth / 4, kHeight / 2), Color(0.2f, 0.4f, 0.6f));

    // With one of the two passes disabled a single inversion is left, so the colour flips again.
    pass->SetEnabled(false);
    shot = Shoot();
    ExpectNear(shot->GetPixel32(3 * kWidth / 4, kHeight / 2), Color(0.8f, 0.6f, 0.4f));
    ExpectNear(shot->GetPixel32(kWidth / 4, kHeight / 2), Color::Green());
    EXPECT_EQ(log_.Count("error"), 0) << log_.All();
}

TEST_F(OffscreenTest, OverlayDrawsOverTheSceneInPixelsAndClipsToTheScissor) {
    MakeCamera({0, 0, -5}, true, Color::Black());
    MakeMesh(MeshGenerator::Quad(10, 10), Unlit(Color::Red()), {0, 0, 0});  // fills the screen, in front
    Mesh panel;
    // The projection below maps one unit to one pixel, so these are screen pixels: x 10 to 90, y
    // 10 to 50.
    panel.SetVertices({{10, 10, 0}, {10, 50, 0}, {90, 50, 0}, {90, 10, 0}});
    panel.SetColors({Color::Blue(), Color::Blue(), Color::Blue(), Color::Blue()});
    panel.SetTriangles({0, 1, 2, 0, 2, 3});
    const auto ui = Material::Default("UI/Default");
    // Runs after the cameras and before the screen is presented. The callback holds references to
    // panel and ui, so the tick is removed before they go out of scope.
    const App::TickId tick = t_.app().AddTick(Phase::Render, TickOrder::Canvases, [&] {
        DrawCall d;
        d.mesh = &panel;
        d.material = ui.get();
        graphics().DrawMeshNow(d, Matrix4x4::Identity(), Matrix4x4::Ortho(0, kWidth, 0, kHeight, -1, 1),
                               nullptr, PixelRect{0, 0, 50, kHeight});
    });
    auto shot = Shoot();
    // Pixel (30, 30) is inside both panel and scissor, (70, 30) is in the panel but beyond the
    // scissor's right edge at 50, and (30, 80) is above the panel.
    ExpectNear(shot->GetPixel32(30, 30), Color::Blue());
    ExpectNear(shot->GetPixel32(70, 30), Color::Red());  // clipped by the scissor
    ExpectNear(shot->GetPixel32(30, 80), Color::Red());
    t_.app().RemoveTick(tick);
}

TEST_F(OffscreenTest, ASuspendedScreenKeepsItsLastFrameAndDrawsNothingNew) {
    MakeCamera({0, 0, -5}, true, Color::Black());
    MeshRenderer* quad = MakeMesh(MeshGenerator::Quad(10, 10), Unlit(Color::Red()), {0, 0, 0});
    ExpectNear(Shoot()->GetPixel32(30, 30), Color::Red());
    const int frames = graphics().FrameCount();

    graphics().SetSuspended(true);
    // Changed while suspended, so any frame drawn by mistake would turn the screen green.
    quad->SetSharedMaterial(Unlit(Color::Green()));
    t_.Frames(3);
    EXPECT_EQ(graphics().FrameCount(), frames) << "no frame was drawn";
    // Reads the stored image without running another frame.
    ExpectNear(graphics().Screenshot()->GetPixel32(30, 30), Color::Red());

    graphics().SetSuspended(false);
    // Once resumed, the next frame shows the material set in the meantime.
    ExpectNear(Shoot()->GetPixel32(30, 30), Color::Green());
}

TEST_F(OffscreenTest, BadShaderSourceLogsAndDrawsMagenta) {
    ShaderDesc broken;
    broken.name = "Test/Broken";
    // Deliberately invalid GLSL, so compiling the vertex stage fails.
    broken.source = "#ifdef VERTEX\nvoid main() { this is not glsl }\n#endif\n";
    Shader::Register(broken);
    Camera* cam = MakeCamera({0, 0, -5}, true, Color::Black());
    MakeMesh(MeshGenerator::Quad(1, 1), std::make_shared<Material>("Test/Broken"), {0, 0, 0});
    auto shot = Shoot();
    // A failed shader must still draw, in a colour that neither the black background nor the
    // material supplies.
    ExpectNear(At(*shot, cam->WorldToScreenPoint({0, 0, 0})), Color::Magenta());
    // The log has to name the shader, so that the broken one can be found.
    EXPECT_TRUE(log_.Contains("Test/Broken")) << log_.All();
}

TEST_F(OffscreenTest, ScreenshotEncodesToPng) {
    // Three different channel values, so swapped channels in the file would show up.
    MakeCamera({0, 0, -5}, true, Color(1.0f, 0.5f, 0.0f));
    t_.Frame();
    const std::string path = ::testing::TempDir() + "render-shot.png";
    ASSERT_TRUE(graphics().SaveScreenshot(path));
    auto back = Texture2D::LoadFromFile(path);
    // Stops the test here if loading failed, before the pointer is used.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), kWidth);
    ExpectNear(back->GetPixel32(10, 10), Color(1.0f, 0.5f, 0.0f));
}

}  // namespace
}  // namespace engine
