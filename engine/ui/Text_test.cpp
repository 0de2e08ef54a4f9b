/*
 * Checks text layout through a real canvas and Text component on a null graphics device, and the
 * number formats as plain strings. The layout tests set a string and a rect through the fixture,
 * then read line counts or vertex positions back from the geometry. Expected sizes come from
 * measuring the text first, so they don't depend on exact font metrics. The format test needs no
 * app and compares a table of results.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// The smallest rect around every vertex. The seeds are inverted, so the first vertex replaces
// both; geometry without vertices would leave them that way, so callers need text that draws
// something.
Rect Bounds(const UiGeometry& g) {
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const auto& s : g.Segments())
        for (const auto& v : s.vertices) {
            lo = Vector2::Min(lo, v.position);
            hi = Vector2::Max(hi, v.position);
        }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Each test gets a fresh app, canvas and empty 40-unit label. The app member is declared first, so
// it exists before the constructor body builds objects in it.
class TextTest : public ::testing::Test {
protected:
    TextTest() {
        t.app().Extension<Graphics>().UseNull(1080, 1920);
        canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0);
        text = UiFactory::CreateText("Text", canvas->GetTransform(), "", 40, Color::Black(),
                                     TextAnchor::UpperLeft);
    }
    // Returns a reference to the geometry the text hands out, not a copy, so the tests finish
    // reading it before they lay out again.
    const UiGeometry& Layout(const std::string& s, Rect rect, float scale = 1) {
        text->SetText(s);
        return text->GetGeometry(rect, scale);
    }
    testing::TestApp t;
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, WrapsAtSpacesBreaksLongWordsAndTruncatesWhatDoesNotFit) {
    const float wordsWidth = text->Measure(-1).x;  // of the empty text
    EXPECT_EQ(wordsWidth, 0);
    text->SetText("apple pear");
    // The width of exactly five letters, used below as a line width that a long word must break
    // at.
    const float fiveAs = [&] {
        text->SetText("aaaaa");
        return text->Measure(-1).x;
    }();
    // The lambda left "aaaaa" in the label, so the text is set again before measuring.
    text->SetText("apple pear");
    const float both = text->Measure(-1).x;
    ASSERT_GT(both, fiveAs);
    // The height of a single line; a rect of 2.2 lines then has room for two of four.
    const float line = text->Measure(-1).y;

    // The rect size and wrap modes to lay out with, and the line count they should give.
    struct Case {
        std::string name;
        std::string text;
        float width, height;
        HorizontalWrapMode h;
        VerticalWrapMode v;
        int lines;
    };
    // Widths of the measured size plus or minus 2 sit just either side of the wrapping point. In
    // the long-word case each line holds five letters, so four full lines and a remainder make
    // five. The empty line between two line breaks counts as a line of its own.
    const std::vector<Case> cases = {
        {"fits on one line", "apple pear", both + 2, 500, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Truncate, 1},
        {"wraps at the space", "apple pear", both - 2, 500, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Truncate, 2},
        {"overflow never wraps", "apple pear", 10, 500, HorizontalWrapMode::Overflow,
         VerticalWrapMode::Truncate, 1},
        {"a word longer than the line breaks inside it", "aaaaaaaaaaaaaaaaaaaaaa", fiveAs + 0.5f, 500,
         HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate, 5},
        {"new lines always break", "a\nb\n\nc", 1000, 500, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Truncate, 4},
        {"truncation keeps the lines that fit", "a\nb\nc\nd", 1000, line * 2.2f, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Truncate, 2},
        {"vertical overflow keeps them all", "a\nb\nc\nd", 1000, line * 2.2f, HorizontalWrapMode::Wrap,
         VerticalWrapMode::Overflow, 4},
    };
    for (const auto& c : cases) {
        // The label is shared by all the cases, so both modes are set each time.
        text->SetHorizontalOverflow(c.h);
        text->SetVerticalOverflow(c.v);
        const UiGeometry& g = Layout(c.text, {0, 0, c.width, c.height});
        EXPECT_EQ(text->LineCount(), c.lines) << c.name;
        EXPECT_FALSE(g.IsEmpty()) << c.name;
    }
}

TEST_F(TextTest, AlignmentPlacesTheBlockAndEachLine) {
    // Centred on the origin with y upwards: x runs from -300 to 300 and the top edge is at 200.
    const Rect rect(-300, -200, 600, 400);
    // Edges and centres the ink should reach; NAN marks one that this anchor doesn't pin down.
    struct Case {
        TextAnchor anchor;
        float wantLeft = NAN, wantRight = NAN, wantCentreX = NAN;
        float wantTop = NAN, wantBottom = NAN, wantCentreY = NAN;
    };
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, -300, NAN, NAN, 200, NAN, NAN},
        {TextAnchor::MiddleCenter, NAN, NAN, 0, NAN, NAN, 0},
        {TextAnchor::LowerRight, NAN, 300, NAN, NAN, -200, NAN},
    };
    for (const auto& c : cases) {
        text->SetAlignment(c.anchor);
        const Rect b = Bounds(Layout("Hamburger", rect));
        // Ink sits inside the line box, so edges come within a few pixels of the rect's.
        const int a = static_cast<int>(c.anchor);
        // Skips unpinned values, since a comparison with NAN would fail.
        auto near = [&](float got, float want, float tolerance) {
            if (!std::isnan(want)) {
                EXPECT_NEAR(got, want, tolerance) << a;
            }
        };
        near(b.XMin(), c.wantLeft, 6);
        near(b.XMax(), c.wantRight, 6);
        near(b.Center().x, c.wantCentreX, 3);
        near(b.YMax(), c.wantTop, 12);
        near(b.YMin(), c.wantBottom, 12);
        near(b.Center().y, c.wantCentreY, 8);
    }
}

TEST_F(TextTest, GlyphsLandOnWholePixelsAndEmojiShareTheAtlasButKeepTheirColours) {
    // At 0.5 pixels per unit a 40-unit font rasterises at 20 px; vertices fall on the pixel grid.
    const UiGeometry& g = Layout("Hi \xF0\x9F\x8D\x8E!", {-101.3f, -40, 300, 80}, 0.5f);
    // Geometry is grouped by texture, so one segment means one shared texture. This is an ASSERT
    // because segment 0 is indexed below.
    ASSERT_EQ(g.Segments().size(), 1u) << "text and emoji in one atlas page";
    int emoji = 0;
    for (const auto& v : g.Segments()[0].vertices) {
        // The rect starts at -101.3, which is -50.65 pixels at this scale, so whole pixels come
        // only from snapping.
        EXPECT_NEAR(v.position.x * 0.5f, std::round(v.position.x * 0.5f), 1e-3f);
        EXPECT_NEAR(v.position.y * 0.5f, std::round(v.position.y * 0.5f), 1e-3f);
        // Adds one per alpha-only vertex, so a single quad counts as four.
        emoji += v.alphaOnly;
    }
    EXPECT_EQ(emoji, 4) << "one emoji quad, drawn in its own colours";
    EXPECT_EQ(g.Segments()[0].vertices.size(), 4u * 4u) << "H, i, the apple and ! (the space draws nothing)";
    const float small = text->Measure(-1).x;
    text->SetFontSize(80);
    // Twice the font size should give about twice the width; 1.8 leaves room for rounding of glyph
    // widths.
    EXPECT_GT(text->Measure(-1).x, small * 1.8f);
}

// The edge cases are the most negative integer, NaN, negative time, and a number already longer
// than its padding.
TEST(TextFormatTest, PrintsNumbersAndTimesTheSameEverywhere) {
    struct Case {
        std::string got, want;
    };
    const std::vector<Case> cases = {
        {TextFormat::Thousands(0), "0"},
        {TextFormat::Thousands(999), "999"},
        {TextFormat::Thousands(1000), "1,000"},
        {TextFormat::Thousands(1234567), "1,234,567"},
        {TextFormat::Thousands(-1234), "-1,234"},
        {TextFormat::Thousands(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
        {TextFormat::Thousands(1234567, ' '), "1 234 567"},
        {TextFormat::MinutesSeconds(0), "0:00"},
        {TextFormat::MinutesSeconds(5.9), "0:05"},
        {TextFormat::MinutesSeconds(754), "12:34"},
        {TextFormat::MinutesSeconds(3600), "60:00"},
        {TextFormat::MinutesSeconds(-3), "0:00"},
        {TextFormat::MinutesSeconds(std::nan("")), "0:00"},
        {TextFormat::HoursMinutesSeconds(3725), "1:02:05"},
        {TextFormat::Padded(7, 2), "07"},
        {TextFormat::Padded(123, 2), "123"},
        {TextFormat::Padded(-7, 3), "-007"},
        {TextFormat::Percent(0.456f), "46%"},
        {TextFormat::Percent(1), "100%"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace engine
