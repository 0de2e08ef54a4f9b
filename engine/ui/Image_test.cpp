/*
 * Checks the generated geometry by total triangle area, bounding box and a few exact vertices. One
 * image is reconfigured through its setters and asked for geometry over a fixed rect, so neither a
 * frame nor a layout pass is needed. Area reveals gaps and overlaps, while bounds reveal a fill
 * that starts at the wrong side.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"

namespace engine {
namespace {

// Half the absolute cross product of two edges per triangle, so winding does not matter.
// Overlapping triangles count twice.
float Area(const UiGeometry& g) {
    float a = 0;
    for (const auto& s : g.Segments())
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            const Vector2 p = s.vertices[static_cast<size_t>(s.indices[i])].position;
            const Vector2 q = s.vertices[static_cast<size_t>(s.indices[i + 1])].position;
            const Vector2 r = s.vertices[static_cast<size_t>(s.indices[i + 2])].position;
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
    return a;
}

Rect Bounds(const UiGeometry& g) {
    // Starts inverted so that the first vertex replaces both corners; with no vertices the result
    // is meaningless.
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const auto& s : g.Segments())
        for (const auto& v : s.vertices) {
            lo = Vector2::Min(lo, v.position);
            hi = Vector2::Max(hi, v.position);
        }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

class ImageTest : public ::testing::Test {
protected:
    ImageTest() {
        t.app().Extension<Graphics>().UseNull(1080, 1920);
        canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0);
        image = UiFactory::CreateImage("Image", canvas->GetTransform(), Color::White());
    }
    // Built before the constructor body runs, which needs the app to create the canvas.
    testing::TestApp t;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    // Centred on the origin and twice as wide as high, so swapped axes or signs change the result.
    const Rect rect{-100, -50, 200, 100};
};

TEST_F(ImageTest, FillsCoverTheFillAmountOfTheRectFromTheOrigin) {
    struct Case {
        std::string name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        // For Radial360 the angle's share equals the area's share here because the sweeps end on
        // the axes. An eighth of a turn from the bottom would cover just 1250 of 20000, a
        // sixteenth.
        float area;      // fraction of the rect
        // A clockwise quarter from the bottom runs from -90 to -180 degrees, which is the
        // lower-left 100x50 quadrant.
        Rect bounds;     // of the filled part
        Vector2 inside;  // a point that must be covered
    };
    const std::vector<Case> cases = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.3f,
         0.3f,
         {-100, -50, 60, 100},
         {-90, 0}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.25f,
         0.25f,
         {50, -50, 50, 100},
         {90, 0}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {-100, 0, 200, 50}, {0, 40}},
        {"a full circle", FillMethod::Radial360, 0, true, 1, 1, {-100, -50, 200, 100}, {90, 40}},
        {"a quarter clockwise from the bottom",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         0.25f,
         {-100, -50, 100, 50},
         {-50, -25}},
        {"a quarter anticlockwise from the bottom",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         0.25f,
         {0, -50, 100, 50},
         {50, -25}},
        {"half a circle from the top",
         FillMethod::Radial360,
         2,
         true,
         0.5f,
         0.5f,
         {0, -50, 100, 100},
         {50, 0}},
        {"half a fan about the bottom edge",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         0.5f,
         {-100, -50, 100, 100},
         {-50, 0}},
        {"a corner fan, all of it", FillMethod::Radial90, 0, true, 1, 1, {-100, -50, 200, 100}, {90, 40}},
    };
    for (const auto& c : cases) {
        // The image is shared by the cases, so the fill properties are all set again each time.
        image->SetType(ImageType::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const UiGeometry& g = image->GetGeometry(rect, 1);
        EXPECT_NEAR(Area(g), c.area * rect.width * rect.height, 1.0f) << c.name;
        const Rect b = Bounds(g);
        EXPECT_NEAR(b.XMin(), c.bounds.XMin(), 0.01f) << c.name;
        EXPECT_NEAR(b.XMax(), c.bounds.XMax(), 0.01f) << c.name;
        EXPECT_NEAR(b.YMin(), c.bounds.YMin(), 0.01f) << c.name;
        EXPECT_NEAR(b.YMax(), c.bounds.YMax(), 0.01f) << c.name;
        EXPECT_TRUE(b.Contains(c.inside)) << c.name;
    }
    // PopulateMesh has already asked for a segment when Filled returns early, and the geometry
    // must still count as empty.
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GetGeometry(rect, 1).IsEmpty());
    image->SetFillAmount(7);
    EXPECT_EQ(image->GetFillAmount(), 1) << "clamped";
}

TEST_F(ImageTest, SlicedImagesKeepTheirCornersAndShrinkThemWhenTooSmall) {
    image->SetSprite(UiSprites::RoundedRect(20));  // a 42-pixel square with 20-pixel borders
    image->SetType(ImageType::Sliced);
    const UiGeometry& g = image->GetGeometry(rect, 1);
    ASSERT_EQ(g.Segments().size(), 1u);
    const auto& v = g.Segments()[0].vertices;
    // Nine cells with four vertices each; neighbouring cells share none.
    EXPECT_EQ(v.size(), 9u * 4u);
    // The lower-left corner quad: 20 units, the sprite's border, in the first 20 of 42 texels.
    EXPECT_EQ(v[0].position, Vector2(-100, -50));
    // Vertex 2 is the corner diagonally opposite vertex 0.
    EXPECT_EQ(v[2].position, Vector2(-80, -30));
    EXPECT_NEAR(v[2].uv.x, 20.0f / 42.0f, 1e-5f);
    EXPECT_NEAR(Area(g), rect.width * rect.height, 0.01f);

    image->SetFillCenter(false);
    // The hole is 200 - 2 * 20 by 100 - 2 * 20, which leaves 10400 of 20000.
    EXPECT_NEAR(Area(image->GetGeometry(rect, 1)), rect.width * rect.height - 160 * 60, 0.01f);
    // Borders of 20 + 20 in 30 units shrink to 15 each, so four corner quads fill the rect even
    // with the centre switched off.
    const UiGeometry& small = image->GetGeometry({0, 0, 30, 30}, 1);
    EXPECT_LE(Bounds(small).width, 30.0f);
    EXPECT_NEAR(Area(small), 900, 0.01f) << "the centre row and column vanish; the corners meet";

    image->SetType(ImageType::Simple);
    image->SetPreserveAspect(true);
    const Rect fitted = Bounds(image->GetGeometry(rect, 1));
    EXPECT_NEAR(fitted.width, 100, 0.01f) << "a square sprite in a 2:1 rect";
    EXPECT_NEAR(fitted.Center().x, 0, 0.01f);

    // 42 sprite pixels come out as 42 units, so the sprite's pixels per unit match the canvas
    // reference here.
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetSize(), Vector2(42, 42));
    EXPECT_EQ(image->GetPreferredWidth(), 42);
}

}  // namespace
}  // namespace engine
