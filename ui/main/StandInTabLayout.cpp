#include "ui/main/StandInTabLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "ui/header/HeaderOffsetProvider.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Main {

using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

namespace {

// The pivot is the middle, so `position` is the offset of the circle's centre from the anchor, and
// a blob may reach past its parent's edge.
void Blob(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position, float diameter,
          engine::Color color) {
    engine::RectTransform* rect = engine::RectTransform::Create("Blob", parent);
    KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, position, {diameter, diameter});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::UiSprites::Circle(static_cast<int>(diameter)));
    image->SetColor(color);
    // Decoration only: it must not take touches meant for the controls.
    image->SetRaycastTarget(false);
}

}  // namespace

StandInTabLayout::Parts StandInTabLayout::Build(const std::string& name, engine::Transform* parent,
                                                const StandInTabLook& look) {
    Parts parts;
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    root->Stretch();
    // Opaque, and on under the tab bar's round corners: the pet's scene must not show behind another tab.
    engine::RectTransform* pageRect = engine::RectTransform::Create("Page", root->GetTransform());
    pageRect->Stretch(0, -Metrics::PanelRadius * 2, 0, 0);
    auto* page = pageRect->GetGameObject()->AddComponent<engine::Image>();
    page->SetColor(Palette::Page);
    parts.root = root;

    // The centre is 80 in from the left edge and the radius is 210, so 130 units of this blob lie
    // outside the page; the next one overhangs the right edge by 180 - 40 = 140, and the last lies
    // wholly inside.
    Blob(root->GetTransform(), {0, 1}, {80, -260}, 420, Palette::PageBlobWarm);
    Blob(root->GetTransform(), {1, 0.55f}, {-40, 0}, 360, Palette::PageBlobCool);
    Blob(root->GetTransform(), {0, 0}, {180, 140}, 260, Palette::PageBlobCool);

    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", root->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
    engine::RectTransform* below = engine::RectTransform::Create("Content", safe->GetTransform());
    below->Stretch();
    below->GetGameObject()->AddComponent<Components::Header::HeaderOffsetProvider>();
    engine::Transform* content = below->GetTransform();

    engine::Text* title = KitBuilders::Title("Title", content, look.title, Palette::Ink);
    // The anchors span the full width, so the size's x is a difference from the parent's width: -2
    // * Margin leaves one margin free on each side.
    KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-2 * Metrics::Margin, 110});

    engine::Image* plate = KitBuilders::Card("EmojiPlate", content, {460, 460}, Palette::Surface);
    plate->SetSprite(engine::UiSprites::Circle(460));
    KitBuilders::Place(plate->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 230},
                       {460, 460});
    engine::Image* ring = KitBuilders::Card("Ring", plate->GetTransform(), {400, 400}, Palette::BadgeWarm);
    ring->SetSprite(engine::UiSprites::Circle(400));
    ring->SetRaycastTarget(false);
    KitBuilders::EmojiImage("Emoji", plate->GetTransform(), look.emoji, 280);

    engine::Image* card = KitBuilders::Card("ComingSoon", content, {820, 280}, Palette::Surface);
    // The plate's centre is 230 up with a radius of 230, so it ends at the middle of the content;
    // this card's top is at -210 + 140 = -70, which leaves a gap of 70.
    KitBuilders::Place(card->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -210},
                       {820, 280});
    engine::Text* soon = KitBuilders::Label("Heading", card->GetTransform(), "Coming soon", Metrics::HeadingSize,
                                            Palette::AccentDeep);
    KitBuilders::Place(soon->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-2 * Metrics::Margin, 80});
    engine::Text* teaser = KitBuilders::Label("Teaser", card->GetTransform(), look.teaser, Metrics::BodySize,
                                              Palette::Muted);
    // Heading and teaser just meet: the heading covers 40 to 120 from the card's top, the teaser
    // 50 to 160 from its bottom, which is 120 to 230 from the top of the 280 high card. Making
    // either taller makes them overlap.
    KitBuilders::Place(teaser->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 50},
                       {-2 * Metrics::Margin, 110});

    engine::Button* close = engine::UiFactory::CreateButton("CloseButton", content, "\xE2\x9C\x96", Palette::Track,
                                                            Palette::Ink, 44);
    close->GetGameObject()->GetComponent<engine::Image>()->SetSprite(engine::UiSprites::Circle(104));
    // The pivot is the middle, so half the button's 104 is added to the margin to keep its right
    // edge one margin in. The -125 is the title's middle line, 70 + 110 / 2 below the top; move
    // both together.
    KitBuilders::Place(close->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f},
                       {-Metrics::Margin - 52, -125}, {104, 104});
    close->GetGameObject()->SetActive(false);
    parts.close = close;
    return parts;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main
