/*
 * Builds small hierarchies under a canvas, runs layout and compares the resulting rects with sizes
 * worked out by hand. Groups are mostly rebuilt directly through LayoutRebuilder, whereas the
 * fitter and nesting tests run a whole frame and so also cover how controllers are found and
 * ordered. Expected boxes are relative to the group's top-left corner with y down, which BoxOf
 * derives from world corners.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Child rects relative to the group's top-left corner, y down, as layouts are usually drawn up.
struct Box {
    float x, y, w, h;
};

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        t.app().Extension<Graphics>().UseNull(1080, 1920);
        canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0);
    }
    // A plain rect without a layout component; the tests add the one they need.
    RectTransform* Group(Vector2 size) {
        RectTransform* g = UiFactory::CreateRect("Group", canvas->GetTransform());
        g->SetSizeDelta(size);
        return g;
    }
    // A LayoutElement is added only if a preference is given. Otherwise the child has no element
    // of its own, and a group that does not control sizes uses the child's rect size.
    static RectTransform* Child(RectTransform* parent, Vector2 size, float preferredW = -1,
                                float preferredH = -1, float flexibleW = -1) {
        RectTransform* c = UiFactory::CreateRect("Child", parent->GetTransform());
        c->SetSizeDelta(size);
        if (preferredW >= 0 || preferredH >= 0 || flexibleW >= 0) {
            auto* e = c->GetGameObject()->AddComponent<LayoutElement>();
            e->SetPreferredWidth(preferredW);
            e->SetPreferredHeight(preferredH);
            e->SetFlexibleWidth(flexibleW);
        }
        return c;
    }
    // Corners used here are 0 bottom-left, 1 top-left and 2 top-right. World y points up, so the
    // child's top is subtracted from the group's to get y down.
    static Box BoxOf(const RectTransform* group, const RectTransform* child) {
        const auto g = group->GetWorldCorners();
        const auto c = child->GetWorldCorners();
        return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    static void ExpectBoxes(const RectTransform* group, const std::vector<RectTransform*>& children,
                            const std::vector<Box>& want, const std::string& where) {
        // A failed ASSERT returns from this helper only, not from the calling test; it keeps the
        // loop from indexing past the shorter list.
        ASSERT_EQ(children.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const Box b = BoxOf(group, children[i]);
            EXPECT_NEAR(b.x, want[i].x, 0.01f) << where << " child " << i << " x";
            EXPECT_NEAR(b.y, want[i].y, 0.01f) << where << " child " << i << " y";
            EXPECT_NEAR(b.w, want[i].w, 0.01f) << where << " child " << i << " width";
            EXPECT_NEAR(b.h, want[i].h, 0.01f) << where << " child " << i << " height";
        }
    }
    testing::TestApp t;
    Canvas* canvas = nullptr;
};

// Centred row: 100 + 10 + 60 = 170 leaves 330 of 500, so it starts at 165 and the second child at
// 165 + 100 + 10 = 275. Across, each child is centred by itself: (300 - 50) / 2 = 125 and (300 -
// 80) / 2 = 110.
TEST_F(LayoutTest, RowsAndColumnsHonourPaddingSpacingAlignmentAndSizeControl) {
    struct Case {
        std::string name;
        bool vertical;
        RectOffset padding;
        float spacing;
        TextAnchor alignment;
        // Each flag is applied to both axes. Controlled and expanded row: 500 - 20 of padding - 20
        // of spacing - 240 preferred leaves 220, or 110 more for each child. Expanded without
        // control: 340 left over makes cells of 270 and 230, and the children are centred in them
        // at 85 and 270 + 85.
        bool control, expand;
        std::vector<Box> want;
    };
    // A 500x300 group with children of 100x50 and 60x80 (preferred 150x40 and 90x70 when controlled).
    const std::vector<Case> cases = {
        {"row, left, sizes kept",
         false,
         {10, 20, 30, 40},
         5,
         TextAnchor::UpperLeft,
         false,
         false,
         {{10, 30, 100, 50}, {115, 30, 60, 80}}},
        {"row, centred",
         false,
         {0, 0, 0, 0},
         10,
         TextAnchor::MiddleCenter,
         false,
         false,
         {{165, 125, 100, 50}, {275, 110, 60, 80}}},
        {"row, lower right",
         false,
         {0, 10, 0, 10},
         0,
         TextAnchor::LowerRight,
         false,
         false,
         {{330, 240, 100, 50}, {430, 210, 60, 80}}},
        {"row, controlled sizes",
         false,
         {10, 10, 10, 10},
         20,
         TextAnchor::UpperLeft,
         true,
         false,
         {{10, 10, 150, 40}, {180, 10, 90, 70}}},
        {"row, controlled and expanded",
         false,
         {10, 10, 10, 10},
         20,
         TextAnchor::UpperLeft,
         true,
         true,
         {{10, 10, 150 + 110, 280}, {10 + 260 + 20, 10, 90 + 110, 280}}},
        {"row, expanded without control spreads the cells",
         false,
         {0, 0, 0, 0},
         0,
         TextAnchor::UpperCenter,
         false,
         true,
         {{85, 0, 100, 50}, {270 + 85, 0, 60, 80}}},
        {"column, left",
         true,
         {10, 0, 20, 0},
         5,
         TextAnchor::UpperLeft,
         false,
         false,
         {{10, 20, 100, 50}, {10, 75, 60, 80}}},
        {"column, bottom right",
         true,
         {0, 10, 0, 10},
         5,
         TextAnchor::LowerRight,
         false,
         false,
         {{390, 155, 100, 50}, {430, 210, 60, 80}}},
        {"column, controlled and expanded",
         true,
         {0, 0, 0, 0},
         0,
         TextAnchor::UpperLeft,
         true,
         true,
         {{0, 0, 500, 40 + 95}, {0, 135, 500, 70 + 95}}},
    };
    for (const auto& c : cases) {
        RectTransform* g = Group({500, 300});
        // Typed as the common base, so one set of calls configures rows and columns alike.
        HorizontalOrVerticalLayoutGroup* layout = nullptr;
        if (c.vertical)
            layout = g->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        else
            layout = g->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding(c.padding);
        layout->SetSpacing(c.spacing);
        layout->SetChildAlignment(c.alignment);
        layout->SetChildControlWidth(c.control);
        layout->SetChildControlHeight(c.control);
        layout->SetChildForceExpandWidth(c.expand);
        layout->SetChildForceExpandHeight(c.expand);
        // The preferred sizes matter only in the controlled cases; in the others the children keep
        // 100x50 and 60x80.
        std::vector<RectTransform*> kids = {Child(g, {100, 50}, 150, 40), Child(g, {60, 80}, 90, 70)};
        // Two oversized extras, one ignoring layout and one inactive. If either were counted, the
        // expected boxes would shift or shrink.
        auto* skipped = Child(g, {999, 999});
        skipped->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        Child(g, {999, 999})->GetGameObject()->SetActive(false);
        LayoutRebuilder::ForceRebuildLayoutImmediate(g);
        ExpectBoxes(g, kids, c.want, c.name);
        EXPECT_EQ(skipped->GetSizeDelta(), Vector2(999, 999)) << c.name << ": ignored children stay";
        // Removes the group before the next case builds its own under the same canvas.
        GameObject::DestroyImmediate(g->GetGameObject());
    }
}

TEST_F(LayoutTest, ShrinksTowardsMinimumSizesWhenThereIsNoRoom) {
    RectTransform* g = Group({200, 100});
    auto* row = g->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    // Without width control the children would keep their width of 10 and there would be nothing
    // to shrink.
    row->SetChildControlWidth(true);
    row->SetChildForceExpandWidth(false);
    RectTransform* a = Child(g, {10, 10});
    RectTransform* b = Child(g, {10, 10});
    for (RectTransform* c : {a, b}) {
        // Child was given no preferences and so added no element, which means one is added here.
        auto* e = c->GetGameObject()->GetComponent<LayoutElement>()
                      ? c->GetGameObject()->GetComponent<LayoutElement>()
                      : c->GetGameObject()->AddComponent<LayoutElement>();
        e->SetMinWidth(50);
        // Width is the minimum plus a share of the way to the preference: (200 - 100) / (300 -
        // 100) = 0.5, so 50 + 0.5 * (150 - 50) = 100.
        e->SetPreferredWidth(150);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(g);
    // 200 of room between a total minimum of 100 and a total preference of 300: halfway for each.
    EXPECT_NEAR(a->GetSize().x, 100, 0.01f);
    EXPECT_NEAR(b->GetSize().x, 100, 0.01f);
    // With the default spacing of 0 the second child starts where the first one ends.
    EXPECT_NEAR(BoxOf(g, b).x, 100, 0.01f);
}

TEST_F(LayoutTest, GridFillsFromTheStartCornerAlongTheStartAxis) {
    struct Case {
        std::string name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        GridLayoutGroup::Constraint constraint;
        TextAnchor alignment;
        // Centred fixed columns: two cells and a gap take 210 of the inner 330, so the surplus of
        // 120 moves the start from 10 to 10 + 60 = 70. From the upper right the columns are
        // mirrored, so the first cell sits at 230 and the last row fills from the right.
        std::vector<Vector2> want;  // top-left of each of 5 cells
    };
    // 350 wide: three 100-wide cells with 10 spacing and 10 padding fit (10 + 3 * 110 - 10 = 330).
    const std::vector<Case> cases = {
        {"rows from the upper left",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         TextAnchor::UpperLeft,
         {{10, 10}, {120, 10}, {230, 10}, {10, 70}, {120, 70}}},
        {"rows from the upper right",
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         TextAnchor::UpperLeft,
         {{230, 10}, {120, 10}, {10, 10}, {230, 70}, {120, 70}}},
        {"two fixed columns, centred",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         TextAnchor::UpperCenter,
         {{70, 10}, {180, 10}, {70, 70}, {180, 70}, {70, 130}}},
        {"columns first, two fixed rows",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount,
         TextAnchor::UpperLeft,
         {{10, 10}, {10, 70}, {120, 10}, {120, 70}, {230, 10}}},
    };
    for (const auto& c : cases) {
        RectTransform* g = Group({350, 400});
        auto* grid = g->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 10, 10, 10});
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        // Set in the flexible cases too, where it must have no effect: those expect three columns.
        grid->SetConstraintCount(2);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> kids;
        // Children start at 1x1, so the expected 100x50 boxes also show that the grid imposes its
        // cell size.
        for (int i = 0; i < 5; ++i) kids.push_back(Child(g, {1, 1}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(g);
        std::vector<Box> want;
        for (Vector2 p : c.want) want.push_back({p.x, p.y, 100, 50});
        ExpectBoxes(g, kids, want, c.name);
        GameObject::DestroyImmediate(g->GetGameObject());
    }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListAndAWrappedLabel) {
    RectTransform* list = Group({400, 10});
    // With the pivot on the top edge, a change of height moves only the bottom edge.
    list->SetPivot({0.5f, 1});
    auto* column = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 8, 8});
    column->SetSpacing(4);
    column->SetChildForceExpandHeight(false);
    list->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // The column does not control sizes, so these heights of 30 count as the preferred ones.
    for (int i = 0; i < 10; ++i) Child(list, {400, 30});
    Text* label = UiFactory::CreateText("Label", canvas->GetTransform(), "one two three four five six seven",
                                        40, Color::Black(), TextAnchor::UpperLeft);
    label->GetRectTransform()->SetSizeDelta({150, 10});
    auto* fit = label->GetGameObject()->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Layout happens within the frame here, with no explicit rebuild call.
    t.Frame();
    // Padding, ten rows and nine gaps: 8 + 300 + 36 + 8 = 352, grown from the initial 10.
    EXPECT_NEAR(list->GetSize().y, 8 + 10 * 30 + 9 * 4 + 8, 0.01f);
    // A negative width means no wrapping, so this is the height of a single line.
    const float oneLine = label->Measure(-1).y;
    EXPECT_GT(label->GetRectTransform()->GetSize().y, 3 * oneLine) << "wrapped over several lines";
    // Widths are settled before heights, so the height is now measured against the wider rect and
    // falls back to one line.
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    t.Frame();
    EXPECT_NEAR(label->GetRectTransform()->GetSize().y, oneLine, 0.01f) << "unwrapped when the width fits";
    EXPECT_NEAR(label->GetRectTransform()->GetSize().x, label->GetPreferredWidth(), 0.01f);
}

TEST_F(LayoutTest, AspectRatioFitterFitsOrCoversItsParent) {
    struct Case {
        AspectRatioFitter::AspectMode mode;
        // Ratio 2 in a 400x300 parent: the full width gives 400x200, which fits inside, and the
        // full height gives 600x300, which covers it. The other two modes ignore the parent and
        // keep one side of the child's 100x100.
        Vector2 want;
    };
    for (const Case& c : {Case{AspectRatioFitter::AspectMode::FitInParent, {400, 200}},
                          Case{AspectRatioFitter::AspectMode::EnvelopeParent, {600, 300}},
                          Case{AspectRatioFitter::AspectMode::WidthControlsHeight, {100, 50}},
                          Case{AspectRatioFitter::AspectMode::HeightControlsWidth, {200, 100}}}) {
        // The parent has no layout group, so the fitter alone sizes the picture.
        RectTransform* parent = Group({400, 300});
        RectTransform* picture = Child(parent, {100, 100});
        auto* fitter = picture->GetGameObject()->AddComponent<AspectRatioFitter>();
        fitter->SetAspectRatio(2);
        fitter->SetAspectMode(c.mode);
        t.Frame();
        EXPECT_NEAR(picture->GetSize().x, c.want.x, 0.01f) << static_cast<int>(c.mode);
        EXPECT_NEAR(picture->GetSize().y, c.want.y, 0.01f) << static_cast<int>(c.mode);
        GameObject::DestroyImmediate(parent->GetGameObject());
    }
}

TEST_F(LayoutTest, NestedGroupsLayOutInnerGroupsBeforeTheirParentsUseThem) {
    RectTransform* outer = Group({600, 400});
    auto* column = outer->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    // The column takes the row's height from what the inner group reports, not from the 10x10 rect
    // the row starts with.
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandHeight(false);
    RectTransform* row = Child(outer, {10, 10});
    auto* inner = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    inner->SetPadding({5, 5, 5, 5});
    inner->SetChildForceExpandWidth(false);
    inner->SetChildForceExpandHeight(false);
    // The inner group leaves size control off, so 70 and 90 stay as they are and the taller one
    // sets the row's height.
    Child(row, {50, 70});
    Child(row, {50, 90});
    t.Frame();
    // 90 + 5 + 5. Had the column read the row before the inner group added up its children, it
    // would have seen the initial total of 0.
    EXPECT_NEAR(row->GetSize().y, 100, 0.01f) << "the row's preferred height: its tallest child plus padding";
    // Width is the column's cross axis, so the controlled row is stretched to the full 600.
    EXPECT_NEAR(row->GetSize().x, 600, 0.01f);
}

}  // namespace
}  // namespace engine
