/*
 * Checks canvas drawing at two levels. The first test builds the batches by hand and inspects the
 * vertex and batch lists, while the fixture's tests render offscreen and compare single pixels.
 * Each canvas is created with the size of the surface it fills, so box coordinates can be read as
 * pixel positions counted from the bottom left.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiSprites.h"

namespace engine {
namespace {

// Anchors and pivot all sit at the parent's lower left corner, which makes r the box's position
// and size relative to that corner.
Image* Box(Transform* parent, Rect r, Color c, std::shared_ptr<Sprite> sprite = nullptr) {
    Image* image = UiFactory::CreateImage("Box", parent, c, std::move(sprite));
    RectTransform* rt = image->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.Position());
    rt->SetSizeDelta(r.Size());
    return image;
}

TEST(CanvasBatchTest, ConsecutiveGraphicsSharingTextureAndClipDrawTogether) {
    testing::TestApp t;
    t.app().Extension<Graphics>().UseNull(400, 400);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {400, 400}, 0);
    Transform* root = canvas->GetTransform();
    Box(root, {0, 0, 10, 10}, Color::Red());
    Box(root, {10, 0, 10, 10}, Color::Blue());
    // Between the blue box and the text, so it shows that a transparent graphic is visited and
    // counted without adding vertices.
    Box(root, {20, 0, 10, 10}, Color::Clear());  // draws nothing
    UiFactory::CreateText("A", root, "One", 20, Color::Black());
    UiFactory::CreateText("B", root, "Two \xF0\x9F\x8D\x8E", 20, Color::Black());
    Box(root, {30, 0, 10, 10}, Color::White(), UiSprites::Circle(16));
    RectTransform* clip = UiFactory::CreateRect("Clip", root);
    // The clipping object has no graphic of its own: it adds a clip rect but no element, and only
    // its child refers to that rect.
    clip->GetGameObject()->AddComponent<RectMask2D>();
    Box(clip->GetTransform(), {0, 0, 10, 10}, Color::Green());
    // Follows the clipped subtree, so its clip must be back at -1. Its alpha comes from the group
    // alone, as the box colour is opaque.
    auto* group = Box(root, {40, 0, 10, 10}, Color::Green())->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    t.Frame();

    CanvasBatcher& b = canvas->Batcher();
    b.Build(*canvas);
    ASSERT_EQ(b.Batches().size(), 5u) << "white quads, text, circle, clipped quad, faded quad";
    // Six boxes and two labels. The transparent box counts, the clip object does not.
    EXPECT_EQ(b.ElementCount(), 8);
    const UiBatch& quads = b.Batches()[0];
    EXPECT_EQ(quads.vertexCount, 8) << "the transparent box adds nothing";
    EXPECT_EQ(b.Colors()[0], Color::Red());
    // Four vertices per quad put the second box's first colour at index 4.
    EXPECT_EQ(b.Colors()[4], Color::Blue());
    // Three glyphs in the first label and four in the second make seven quads; the space adds
    // none.
    EXPECT_EQ(b.Batches()[1].vertexCount, 4 * 7) << "both labels, emoji included, in one atlas batch";
    EXPECT_EQ(b.Batches()[3].clip, 0);
    EXPECT_EQ(b.Batches()[4].clip, -1);
    EXPECT_EQ(b.Batches()[4].texture, b.Batches()[0].texture) << "the clip ended the batch, not the texture";
    // The group's alpha is baked into the vertex colours, which is why the faded box needs no
    // material of its own.
    EXPECT_NEAR(b.Colors()[static_cast<size_t>(b.Batches()[4].firstVertex)].a, 0.5f, 1e-6f) << "group alpha";
}

class CanvasRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a video driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Set before the graphics start, so that shaders loaded from then on are found in the
        // source tree.
        Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        std::string error;
        ASSERT_TRUE(t.app().Extension<Graphics>().UseOffscreen(200, 200, &error)) << error;
        t.app().Extension<Graphics>().SetBackgroundColor(Color::Black());
    }
    Color At(int x, int y) {
        // The screenshot is taken on the first read and reused, so several pixel checks cost one
        // capture and see the same frame.
        if (!shot_) shot_ = t.app().Extension<Graphics>().Screenshot();
        return shot_->GetPixel(x, y);
    }
    void Render() {
        t.Frame();
        // Without this, At would go on returning pixels of the earlier frame.
        shot_.reset();
    }
    static void ExpectColor(Color got, Color want, const std::string& where) {
        EXPECT_NEAR(got.r, want.r, 0.02f) << where;
        EXPECT_NEAR(got.g, want.g, 0.02f) << where;
        EXPECT_NEAR(got.b, want.b, 0.02f) << where;
    }
    testing::TestApp t;
    std::shared_ptr<Texture2D> shot_;
};

TEST_F(CanvasRenderTest, DrawsInHierarchyAndSortOrderClippedByMasks) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {200, 200}, 0);
    Box(canvas->GetTransform(), {0, 0, 120, 200}, Color::Red());
    Box(canvas->GetTransform(), {80, 0, 120, 200}, Color::Blue());  // later sibling: on top
    // Covers 20 to 60 on both axes. Its white must not appear, since the mask hides its own
    // graphic.
    Image* maskImage = Box(canvas->GetTransform(), {20, 20, 40, 40}, Color::White());
    maskImage->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // The offset is relative to the mask's corner, so the box spans 0 to 100 on the canvas. That
    // puts (70, 70) inside the child but outside the mask, and (10, 10) likewise on the other
    // side.
    Box(maskImage->GetTransform(), {-20, -20, 100, 100}, Color::Green());  // only the mask's 40x40 shows
    auto* faded = Box(canvas->GetTransform(), {150, 150, 50, 50}, Color::White());
    faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Created before the canvas with order -1, so creation order alone would put the wrong box on
    // top.
    Canvas* front = UiFactory::CreateCanvas("Front", 1, {200, 200}, 0);
    Canvas* back = UiFactory::CreateCanvas("Back", -1, {200, 200}, 0);
    Box(front->GetTransform(), {0, 180, 20, 20}, Color::Yellow());
    Box(back->GetTransform(), {0, 180, 20, 20}, Color::Magenta());
    Render();
    ExpectColor(At(10, 100), Color::Red(), "left");
    ExpectColor(At(100, 100), Color::Blue(), "the overlap shows the later sibling");
    ExpectColor(At(30, 30), Color::Green(), "inside the mask");
    ExpectColor(At(70, 70), Color::Red(), "the masked child is cut at the mask");
    ExpectColor(At(10, 10), Color::Red(), "below the mask");
    // White at alpha 0.5 over blue: red and green are 0.5 * 1 + 0.5 * 0 = 0.5, blue stays 1.
    ExpectColor(At(175, 175), Color(0.5f, 0.5f, 1.0f), "half-transparent white over blue");
    ExpectColor(At(10, 190), Color::Yellow(), "the higher sorting order on top");
}

TEST_F(CanvasRenderTest, CameraCanvasesDrawIntoTheirCamerasTarget) {
    auto target = std::make_shared<RenderTexture>(100, 50, 24);
    auto* camGo = GameObject::Create("UICamera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetTargetTexture(target);
    cam->SetBackgroundColor(Color::Black());
    cam->SetFieldOfView(50);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {100, 50}, 0);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(3);
    // Fills the right half of the 100x50 canvas, which is placed to cover the camera's view
    // exactly at its plane distance.
    Box(canvas->GetTransform(), {50, 0, 50, 50}, Color::Green());
    // A render texture can also be shown on another canvas.
    Canvas* screen = UiFactory::CreateCanvas("Screen", 0, {200, 200}, 0);
    auto* raw =
        UiFactory::CreateRect("Picture", screen->GetTransform())->GetGameObject()->AddComponent<RawImage>();
    raw->SetTexture(target);
    raw->GetRectTransform()->Stretch();
    Render();
    auto pixels = t.app().Extension<Graphics>().ReadPixels(target.get());
    ExpectColor(pixels->GetPixel(75, 25), Color::Green(), "right half of the camera's target");
    ExpectColor(pixels->GetPixel(25, 25), Color::Black(), "left half");
    // By this frame the target already holds the picture from the first one, so the check does not
    // depend on whether the camera or the screen canvas draws first.
    Render();
    // The 100x50 target is stretched over 200x200, so this point shows the target's pixel (75,
    // 25).
    ExpectColor(At(150, 100), Color::Green(), "the target shown in a raw image");
    ExpectColor(At(50, 100), Color::Black(), "");
}

TEST_F(CanvasRenderTest, ABlurGraphicShowsWhatIsUnderItBlurredAndTinted) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {200, 200}, 0);
    Box(canvas->GetTransform(), {0, 0, 100, 200}, Color::White());  // a sharp edge at x = 100
    // Covers only the lower half of the canvas. Pixels at y = 150 therefore show the backdrop
    // untouched and those at y = 50 show it through the blur.
    Image* sheet = Box(canvas->GetTransform(), {0, 0, 200, 100}, Color::White());
    auto material = std::make_shared<Material>(Canvas::BlurShaderName);
    material->SetFloat("_Size", 40);
    sheet->SetMaterial(material);
    Render();
    ExpectColor(At(100, 150), Color::Black(), "above the sheet the edge stays sharp");
    ExpectColor(At(99, 150), Color::White(), "");
    const Color edge = At(100, 50);
    // A wide range on purpose: the test asks for a mix of black and white at the edge, not for an
    // exact blur kernel.
    EXPECT_GT(edge.r, 0.2f) << "under the sheet the edge is smeared";
    EXPECT_LT(edge.r, 0.8f);
    ExpectColor(At(20, 50), Color::White(), "far from the edge the backdrop shows as it is");

    // The graphic shares this material, so changing it here is enough for the next frame.
    material->SetColor("_Color", Color(1, 0, 0, 0.5f));
    material->SetFloat("_Size", 0);
    Render();
    // White times the red tint is (1, 0, 0), and the tint's alpha of 0.5 moves that half way to
    // white: (1, 0.5, 0.5).
    ExpectColor(At(20, 50), Color(1, 0.5f, 0.5f), "red tint, frosted half way to white");
    ExpectColor(At(180, 50), Color(0.5f, 0.5f, 0.5f), "black stays black under the tint, then frosts");
}

TEST_F(CanvasRenderTest, ParticlesDrawInsideTheCanvasInItsOrder) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {200, 200}, 0);
    RectTransform* emitter = UiFactory::CreateRect("Sparkles", canvas->GetTransform());
    emitter->SetAnchoredPosition({0, 0});
    GameObject* go = emitter->GetGameObject();
    // Kept inactive during setup, so the components first become enabled with their final
    // settings.
    go->SetActive(false);
    auto* system = go->AddComponent<ParticleSystem>();
    system->Main().startSpeed = 0;
    system->Main().startSize = 40;
    system->Main().startLifetime = 10;
    system->Main().startColor = MinMaxGradient(Color::Green());
    // With no emission over time, no speed and no shape, the single particle from Emit stays at
    // the emitter. Its lifetime of 10 outlasts the frames rendered here.
    system->Emission().rateOverTime = 0;
    system->Shape().enabled = false;
    go->AddComponent<UiParticles>();
    // Drawn after the particles: a later sibling covers them, as any graphic would.
    Box(canvas->GetTransform(), {100, 0, 100, 200}, Color::Blue());
    go->SetActive(true);
    system->Emit(1);
    Render();
    Render();
    // The particle spans 80 to 120 around the centre at 100, and the blue box covers it from 100
    // on. So 90 shows it, 110 shows the box, and 60 lies outside.
    ExpectColor(At(90, 100), Color::Green(), "the particle, at the canvas's centre");
    ExpectColor(At(110, 100), Color::Blue(), "under the later sibling");
    ExpectColor(At(60, 100), Color::Black(), "40 units wide");
    EXPECT_FALSE(go->GetComponent<ParticleSystemRenderer>()->IsEnabled()) << "not drawn again by the cameras";
}

}  // namespace
}  // namespace engine
