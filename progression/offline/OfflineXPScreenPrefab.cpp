/*
 * Builds the offer's object tree in code and registers a way to open it by name. The prefab's
 * function creates the screen component first, then the backdrop and the card with everything on
 * it, and last hands the two buttons and the amount to the screen. The level bar is assembled by a
 * helper of its own, which wires its two components the same way. Object names matter here, since
 * the tests look up images and texts by their path.
 */
#include "progression/offline/OfflineXPScreenPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/offline/OfflineExperienceBar.h"
#include "progression/offline/OfflineProgressBar.h"
#include "progression/offline/OfflineXPScreen.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::OfflineXP {
namespace {

using engine::RectTransform;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr engine::Vector2 kCardSize{860, 980};
constexpr engine::Vector2 kBarSize{520, 56};

// Pushes the screen directly rather than through the presenter, so the presenter's refusals, such
// as an offline amount of 0.5, don't apply. The task ends at once and doesn't wait for the screen
// to close.
engine::Task<> OpenOfflineXP(engine::Container& project) {
    // The screen itself, whatever the time away was worth.
    project.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens)->Push<OfflineXPScreen>();
    co_return;
}
// A namespace-scope constant, so the opener registers itself during static initialisation with no
// call from elsewhere.
const Navigation::Openers::Registration offlineOpener{"offline-xp", "the offer of the experience earned while away",
                                                      &OpenOfflineXP};

// Starts empty, so nothing shows until a fill amount is written, and ignores raycasts so that the
// bar takes no touches.
engine::Image* BarFill(const char* name, engine::Transform* parent, engine::Color color) {
    engine::Image* fill = engine::UiFactory::CreateImage(name, parent, color,
                                                         Kit::Style::KitArt::Pill(int(kBarSize.x), int(kBarSize.y)));
    fill->GetRectTransform()->Stretch();
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
}

OfflineExperienceBar* Bar(engine::Transform* parent) {
    RectTransform* root = RectTransform::Create("OfflineExperienceBar", parent);
    // The extra 160 units of width hold the star: it takes 150 at the left edge, the 520 wide
    // track sits against the right edge, and 680 - 520 - 150 leaves a gap of 10.
    KitBuilders::Place(root, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -560}, {kBarSize.x + 160, 160});
    auto* group = root->GetGameObject()->AddComponent<engine::CanvasGroup>();
    RectTransform* content = RectTransform::Create("Content", root->GetTransform());
    content->Stretch();
    RectTransform* track = RectTransform::Create("Track", content->GetTransform());
    KitBuilders::Place(track, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, kBarSize);
    engine::Image* background = BarFill("Background", track->GetTransform(), Palette::Track);
    // BarFill leaves the amount at 0, which would hide the background; as a simple image it is
    // drawn whole whatever the amount.
    background->SetType(engine::ImageType::Simple);
    engine::Image* offline = BarFill("OfflineFill", track->GetTransform(), Palette::CoinGold);
    engine::Image* fill = BarFill("Fill", track->GetTransform(), Palette::Fill);
    auto* progress = track->GetGameObject()->AddComponent<OfflineProgressBar>();
    // All three are images, so the compiler won't catch a swapped order: current fill, offline
    // fill, background.
    progress->SetParts(fill, offline, background);
    engine::Image* star = KitBuilders::EmojiImage("Star", content->GetTransform(), U'\u2B50', 150);
    KitBuilders::Place(star->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 150});
    engine::Text* level = KitBuilders::Label("Level", star->GetTransform(), "1", Metrics::HeadingSize, Palette::Ink);
    level->GetRectTransform()->Stretch();
    auto* bar = root->GetGameObject()->AddComponent<OfflineExperienceBar>();
    bar->SetParts(content, progress, level, group);
    return bar;
}

}  // namespace

engine::Prefab OfflineXPScreenPrefab() {
    return {"OfflineXPScreen", [](engine::Transform* parent) {
                RectTransform* root = RectTransform::Create("OfflineXPScreen", parent);
                root->Stretch();
                auto* screen = root->GetGameObject()->AddComponent<OfflineXPScreen>();
                engine::Image* backdrop =
                    engine::UiFactory::CreateImage("Backdrop", root->GetTransform(), Palette::Backdrop);
                backdrop->GetRectTransform()->Stretch();
                engine::Image* card = KitBuilders::Card("Card", root->GetTransform(), kCardSize, Palette::Surface);
                engine::Transform* c = card->GetTransform();
                engine::Text* title = KitBuilders::Title("Title", c, "While you were away", Palette::Ink);
                KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -Metrics::Margin}, {0, 100});
                engine::Image* moon = KitBuilders::EmojiImage("Moon", c, U'\U0001F319', 180);
                KitBuilders::Place(moon->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -170}, {180, 180});
                engine::Text* amount = KitBuilders::Label("Amount", c, "+0", Metrics::TitleSize, Palette::AccentDeep);
                KitBuilders::Place(amount->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -370}, {0, 100});
                engine::Text* hint = KitBuilders::Label("Hint", c, "experience earned while you were away",
                                                        Metrics::BodySize, Palette::Muted);
                KitBuilders::Place(hint->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -450}, {0, 60});
                Bar(c);
                engine::Button* take = KitBuilders::PrimaryButton("TakeButton", c, "\U0001F4FA Take it");
                KitBuilders::Place(take->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0.5f, 0},
                                   {0.5f, 0}, {0, Metrics::Margin}, {560, Metrics::ButtonHeight});
                engine::Button* close = KitBuilders::EmojiIconButton("CloseButton", c, U'\u2716', Palette::Track);
                // Centred on a point 30 in from the corner, a 110 wide button reaches 55 past that
                // point, so it sticks out 25 beyond the card's top and right edges.
                KitBuilders::Place(close->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {1, 1},
                                   {0.5f, 0.5f}, {-30, -30}, {110, 110});
                // Close comes before take; both are buttons, so swapping them would still compile
                // and make the wrong one start the advert.
                screen->SetParts(close, take, amount);
                return root->GetGameObject();
            }};
}

}  // namespace UI::Root::ScreensNavigator::Screens::OfflineXP
