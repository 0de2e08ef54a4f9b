/*
 * Lays out a pet care screen in code on a canvas with a 1080 by 1920 reference size. The entry
 * point applies the phone simulation, creates the canvas, event system and background, then a
 * panel inside the safe area, and hands that panel to four builders for the header, happiness bar,
 * food list and feed button. The builders share no state; they fit together because their fixed
 * offsets from the panel's top and bottom edges leave room for one another. The contents are
 * sample values, and what changes afterwards is the bar's opening animation, the list's scroll
 * position and the button's click count.
 */
#include "app/demos/UiDemo.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Settings.h"
#include "engine/di/Container.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/Palette.h"

namespace app {
namespace {

using namespace engine;

using UI::Kit::Style::KitArt;
using UI::Kit::Style::Palette;

constexpr Color kInk = Palette::Ink;
constexpr Color kMuted = Palette::Muted;
constexpr Color kAccent = Palette::Accent;
constexpr Color kAccentDeep = Palette::AccentDeep;
constexpr Color kTrack = Palette::Track;
constexpr Color kFill = Palette::Fill;

// Anchors are fractions of the parent. Where the two anchors coincide, size is the real size;
// where they are apart, it is added to the span between them. A width of -120 on a fully stretched
// 960 parent therefore gives 840. Returns the same transform for chaining.
RectTransform* Place(RectTransform* rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                     Vector2 size) {
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

struct Food {
    const char* icon;
    const char* name;
};
// The count has to match the list: a larger number would leave null strings at the end, and a
// smaller one doesn't compile.
constexpr std::array<Food, 25> kFoods = {{
    {"\xF0\x9F\x8D\x8E", "Apple"},      {"\xF0\x9F\x8D\x8C", "Banana"},     {"\xF0\x9F\x8D\x87", "Grapes"},
    {"\xF0\x9F\x8D\x93", "Strawberry"}, {"\xF0\x9F\x8D\x92", "Cherries"},   {"\xF0\x9F\x8D\x91", "Peach"},
    {"\xF0\x9F\xA5\x95", "Carrot"},     {"\xF0\x9F\x8C\xBD", "Corn"},       {"\xF0\x9F\x8D\xAA", "Cookie"},
    {"\xF0\x9F\x8D\xA9", "Doughnut"},   {"\xF0\x9F\xA7\x81", "Cupcake"},    {"\xF0\x9F\x8D\xB0", "Cake"},
    {"\xF0\x9F\x8D\x95", "Pizza"},      {"\xF0\x9F\x8D\x94", "Burger"},     {"\xF0\x9F\x8D\x9F", "Fries"},
    {"\xF0\x9F\xA5\x90", "Croissant"},  {"\xF0\x9F\x8D\xAF", "Honey"},      {"\xF0\x9F\xA5\x9B", "Milk"},
    {"\xF0\x9F\xA7\x80", "Cheese"},     {"\xF0\x9F\x8D\x89", "Watermelon"}, {"\xF0\x9F\x8D\x8B", "Lemon"},
    {"\xF0\x9F\x8D\x90", "Pear"},       {"\xF0\x9F\xA5\x9D", "Kiwi"},       {"\xF0\x9F\x8D\xA6", "Ice cream"},
    {"\xF0\x9F\x8D\xAB", "Chocolate"},
}};

void BuildHeader(RectTransform* panel) {
    Image* header =
        UiFactory::CreateImage("Header", panel->GetTransform(), kAccent, UiSprites::RoundedRect(48));
    Place(header->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 250});
    // Squares off the header's lower corners where it meets the panel body.
    Image* band = UiFactory::CreateImage("HeaderBand", header->GetTransform(), kAccent);
    // Its 60 units of height exceed the corner radius of 48, so the rounding is covered
    // completely.
    Place(band->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60});
    Text* title = UiFactory::CreateText("Title", header->GetTransform(), "Mochi \xF0\x9F\x90\xBE", 72,
                                        Palette::OnAccent, TextAnchor::MiddleLeft);
    // Takes the header's upper half with 60 units free on either side. The title is moved down by
    // 10 and the subtitle below up by 20, which brings the two lines closer together.
    Place(title->GetRectTransform(), {0, 0.5f}, {1, 1}, {0, 0.5f}, {60, -10}, {-120, 0});
    Text* subtitle =
        UiFactory::CreateText("Subtitle", header->GetTransform(),
                              "Level 7  \xC2\xB7  Next meal in " + TextFormat::MinutesSeconds(125), 36,
                              Palette::OnAccentSoft, TextAnchor::MiddleLeft);
    Place(subtitle->GetRectTransform(), {0, 0}, {1, 0.5f}, {0, 0.5f}, {60, 20}, {-120, 0});
}

// Vertical positions are measured from the panel's top: the header ends at 250, this label is
// centred at 310 and the bar at 380, and the list's heading follows at 470. Changing one height
// means moving the rest.
void BuildBar(RectTransform* panel) {
    Text* label = UiFactory::CreateText("HappinessLabel", panel->GetTransform(), "Happiness", 40, kInk,
                                        TextAnchor::MiddleLeft);
    Place(label->GetRectTransform(), {0, 1}, {0, 1}, {0, 0.5f}, {60, -310}, {500, 60});
    Text* percent = UiFactory::CreateText("HappinessValue", panel->GetTransform(), "0%", 40, kAccentDeep,
                                          TextAnchor::MiddleRight);
    Place(percent->GetRectTransform(), {1, 1}, {1, 1}, {1, 0.5f}, {-60, -310}, {300, 60});

    const Vector2 size(800, 44);
    // One sprite made for the bar's exact size serves both track and fill, so their rounded ends
    // coincide.
    auto pill = KitArt::Pill(static_cast<int>(size.x), static_cast<int>(size.y));
    Image* track = UiFactory::CreateImage("BarTrack", panel->GetTransform(), kTrack, pill);
    Place(track->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -380}, size);
    Image* fill = UiFactory::CreateImage("BarFill", track->GetTransform(), kFill, pill);
    fill->GetRectTransform()->Stretch();
    // The fill keeps its full size and is cut off at the fill amount. Shrinking the rectangle
    // instead would distort the pill's round ends.
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    track->SetRaycastTarget(false);
    constexpr float kHappiness = 0.68f;
    // Bar and number use the same duration and easing, so the percentage matches the bar while
    // both run from 0 to 68.
    Tweens::FillAmount(fill, kHappiness, 0.4f).SetEase(Ease::OutCubic);
    Tweens::Counter(percent, 0, static_cast<int>(kHappiness * 100), 0.4f, false, "%").SetEase(Ease::OutCubic);
}

void BuildList(RectTransform* panel) {
    Text* heading = UiFactory::CreateText("PantryLabel", panel->GetTransform(), "Pantry", 40, kInk,
                                          TextAnchor::MiddleLeft);
    Place(heading->GetRectTransform(), {0, 1}, {0, 1}, {0, 0.5f}, {60, -470}, {500, 60});
    // A sample figure that shows the thousands format; it isn't derived from the 50 rows below.
    Text* count =
        UiFactory::CreateText("PantryCount", panel->GetTransform(), TextFormat::Thousands(1284) + " items",
                              34, kMuted, TextAnchor::MiddleRight);
    Place(count->GetRectTransform(), {1, 1}, {1, 1}, {1, 0.5f}, {-60, -470}, {400, 60});

    Image* view =
        UiFactory::CreateImage("Viewport", panel->GetTransform(), Palette::Well, UiSprites::RoundedRect(28));
    RectTransform* viewport = view->GetRectTransform();
    Place(viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Insets from the stretched panel: 40 at the sides, 240 at the bottom and 520 at the top,
    // where inward is negative. The bottom one clears the feed button, which reaches up to 200.
    viewport->SetOffsetMin({40, 240});
    viewport->SetOffsetMax({-40, -520});
    view->GetGameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);

    RectTransform* content = UiFactory::CreateRect("Content", viewport->GetTransform());
    // Pinned to the viewport's top with its pivot there, so the list starts at its first row and
    // grows downwards. The height of 0 is replaced by the size fitter.
    Place(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({16, 16, 16, 16});
    column->SetSpacing(12);
    column->SetChildControlWidth(true);
    // Rows keep the height they set themselves, while their width follows the column.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    // Makes the content as tall as its rows, which gives the scroll view its range: 50 rows of
    // 116, 49 gaps of 12 and 32 of padding come to 6420.
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    for (int i = 0; i < 50; ++i) {
        // Wraps round after 25 foods, so each appears twice.
        const Food& food = kFoods[static_cast<size_t>(i) % kFoods.size()];
        Image* row = UiFactory::CreateImage("Row" + std::to_string(i), content->GetTransform(),
                                            Palette::Surface, UiSprites::RoundedRect(24));
        row->GetRectTransform()->SetSizeDelta({0, 116});
        Image* badge =
            UiFactory::CreateImage("Badge", row->GetTransform(),
                                   i % 2 ? Palette::BadgeWarm : Palette::BadgeCool, UiSprites::Circle(96));
        // The badge ends 108 units from the row's left edge, and the name starts at 132.
        Place(badge->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {88, 88});
        badge->SetRaycastTarget(false);
        Text* icon = UiFactory::CreateText("Icon", badge->GetTransform(), food.icon, 52, Palette::Surface);
        icon->GetRectTransform()->Stretch();
        Text* name =
            UiFactory::CreateText("Name", row->GetTransform(), food.name, 38, kInk, TextAnchor::MiddleLeft);
        Place(name->GetRectTransform(), {0, 0}, {1, 1}, {0, 0.5f}, {132, 0}, {-320, 0});
        // Made-up but repeatable figures: amounts stay within 1 to 24 and prices within 150 to
        // 4350. Row 0 shows 6 pieces at 150, row 10 costs 300 + 2000 = 2300. The second row of a
        // food differs from its first in both.
        const int amount = (i * 37 + 5) % 24 + 1;
        const int price = 150 * (i % 9 + 1) + (i % 4) * 1000;
        Text* qty = UiFactory::CreateText("Amount", row->GetTransform(), "\xC3\x97" + std::to_string(amount),
                                          36, kMuted, TextAnchor::MiddleRight);
        Place(qty->GetRectTransform(), {1, 0}, {1, 1}, {1, 0.5f}, {-226, 0}, {110, 0});
        Text* cost = UiFactory::CreateText("Price", row->GetTransform(),
                                           TextFormat::Thousands(price) + " \xF0\x9F\xAA\x99", 34,
                                           kAccentDeep, TextAnchor::MiddleRight);
        // Measured from the right edge, the price takes 24 to 220 and the amount 226 to 336, so
        // the two columns line up from row to row.
        Place(cost->GetRectTransform(), {1, 0}, {1, 1}, {1, 0.5f}, {-24, 0}, {196, 0});
    }
}

void BuildButton(RectTransform* panel) {
    Button* button = UiFactory::CreateButton("FeedButton", panel->GetTransform(), "Feed \xF0\x9F\x8D\x8E",
                                             kAccent, Palette::OnAccent, 46);
    // Centred 150 left of the middle, the button spans -370 to 70, and the counter starts at 100.
    // Its vertical middle is 70 + 65 = 135, the counter's own position.
    Place(button->GetComponent<RectTransform>(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-150, 70}, {440, 130});
    Text* counter = UiFactory::CreateText("ClickCount", panel->GetTransform(), "Fed 0 times", 38, kMuted,
                                          TextAnchor::MiddleLeft);
    Place(counter->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 0.5f}, {100, 135}, {320, 80});
    // Shared with the click handler, which keeps the number alive after this function returns.
    auto clicks = std::make_shared<int>(0);
    // The handler may outlast the label. The reference then yields null, and the click is counted
    // without touching any text.
    Ref<Text> label(counter);
    button->OnClick().Add([clicks, label] {
        ++*clicks;
        if (Text* t = label.Get())
            t->SetText("Fed " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
    });
}

}  // namespace

void BuildUiDemo(Container* container) {
    // Without a container, or without Settings in it, the screen simulation is left as it is.
    if (container)
        if (auto settings = container->TryResolve<Settings>())
            Screen::ApplySimulationSetting(settings->GetString("screenSimulation"));
    Canvas* canvas = UiFactory::CreateCanvas("UiDemoCanvas", 0, {1080, 1920}, 0.5f);
    // Delivers touches to the feed button and the scrolling list.
    UiFactory::CreateEventSystem();

    Image* background = UiFactory::CreateImage("Background", canvas->GetTransform(), Palette::Page);
    background->GetRectTransform()->Stretch();
    // Soft blobs behind the panel.
    Image* blobA = UiFactory::CreateImage("BlobA", background->GetTransform(), Palette::PageBlobWarm,
                                          UiSprites::Circle(256));
    Place(blobA->GetRectTransform(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {120, -140}, {520, 520});
    Image* blobB = UiFactory::CreateImage("BlobB", background->GetTransform(), Palette::PageBlobCool,
                                          UiSprites::Circle(256));
    Place(blobB->GetRectTransform(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {-80, 160}, {640, 640});

    // The background hangs on the canvas and fills the whole screen, while the shadow and panel
    // hang here and keep clear of the notch.
    RectTransform* safe = UiFactory::CreateRect("SafeArea", canvas->GetTransform());
    safe->GetGameObject()->AddComponent<SafeAreaFitter>();

    Image* shadow = UiFactory::CreateImage("PanelShadow", safe->GetTransform(), Palette::ShadowFaint,
                                           UiSprites::RoundedRect(56));
    // Each inset is smaller than the panel's, by 4 to 16 units, so a rim of shadow shows round it.
    // Being created first, it is drawn behind the panel.
    shadow->GetRectTransform()->Stretch(56, 64, 56, 84);
    shadow->SetRaycastTarget(false);
    Image* panelImage =
        UiFactory::CreateImage("Panel", safe->GetTransform(), Palette::Surface, UiSprites::RoundedRect(48));
    RectTransform* panel = panelImage->GetRectTransform();
    panel->Stretch(60, 80, 60, 90);

    BuildHeader(panel);
    BuildBar(panel);
    BuildList(panel);
    BuildButton(panel);
}

}  // namespace app
