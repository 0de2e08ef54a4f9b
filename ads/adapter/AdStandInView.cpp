/*
 * Mirrors the adverts of the simulated mediation on a canvas of its own, by polling the mediation
 * rather than listening for its events. One factory decides whether the run needs a view; the
 * other creates the canvas, hands the view its mediation and banner id, builds the widgets hidden
 * and syncs them once. After that LateUpdate copies the mediation's state into the widgets. What
 * goes back is the screen size and a press of the close button.
 */
#include "ads/adapter/AdStandInView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/platform/SimulatedAdMediation.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "foundation/engine/screen/PhysicalScreenScaleProvider.h"
#include "sdk/config/assets/AdsConfig.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Services::Ads {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// A rewarded video tells the player what closing it early costs.
std::string CaptionOf(engine::AdFormat format) {
    return format == engine::AdFormat::Rewarded ? "seconds left until the reward" : "seconds left";
}

}  // namespace

// Gives null without a graphics device, with a null one, or when the bound mediation is missing or
// of another type, so callers must cope with having no view.
AdStandInView* AdStandInView::CreateIfRendering(engine::Container& project) {
    const engine::Graphics* graphics = engine::Graphics::Find();
    if (!graphics || graphics->IsNull()) return nullptr;
    auto simulated = std::dynamic_pointer_cast<engine::SimulatedAdMediation>(project.TryResolve<engine::IAdMediation>());
    if (!simulated) return nullptr;
    const auto config = project.TryResolve<Configs::AdsConfig>();
    // A missing AdsConfig does not prevent the view; it is then built with an empty banner id.
    return Create(std::move(simulated), config ? config->AndroidUnitsIds.bannerId : std::string());
}

AdStandInView* AdStandInView::Create(std::shared_ptr<engine::SimulatedAdMediation> mediation, std::string bannerId) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(ROOT_NAME, SORTING_ORDER);
    engine::GameObject::DontDestroyOnLoad(canvas->GetGameObject());
    auto* view = canvas->GetGameObject()->AddComponent<AdStandInView>();
    // AddComponent takes no arguments, so the fields are filled in afterwards. Until _mediation is
    // set, LateUpdate returns at once.
    view->_mediation = std::move(mediation);
    view->_bannerId = std::move(bannerId);
    view->Build();
    // Syncs by hand, so the widgets match the mediation and it knows the screen size before the
    // caller gets the view.
    view->LateUpdate();
    return view;
}

void AdStandInView::Build() {
    engine::Transform* root = GetTransform();

    engine::RectTransform* banner = engine::UiFactory::CreateRect("Banner", root);
    // Anchors and pivot sit in the bottom-left corner because BannerLayout measures from there
    // with y up; its x and y then serve directly as the anchored position.
    banner->SetAnchors({0, 0}, {0, 0});
    banner->SetPivot({0, 0});
    engine::UiFactory::CreateImage("Strip", banner->GetTransform(), Palette::Ink);
    engine::Transform* strip = banner->GetTransform()->Find("Strip");
    strip->GetGameObject()->GetComponent<engine::RectTransform>()->Stretch();
    engine::Text* bannerLabel =
        KitBuilders::Label("Label", banner->GetTransform(), "Advertisement", Metrics::CaptionSize, Palette::OnAccent);
    bannerLabel->SetRaycastTarget(false);
    bannerLabel->GetRectTransform()->Stretch();
    banner->GetGameObject()->SetActive(false);
    _banner = banner;

    // The backdrop takes every touch, so nothing under the advert can be pressed.
    engine::Image* backdrop = engine::UiFactory::CreateImage("FullScreen", root, Palette::Night);
    backdrop->GetRectTransform()->Stretch();
    engine::Transform* card = KitBuilders::Card("Card", backdrop->GetTransform(), {900, 1100}, Palette::Surface)
                                  ->GetTransform();
    engine::Text* title = KitBuilders::Title("Title", card, "Advertisement", Palette::Ink);
    // The offset runs down from the card's top edge: the title covers 120 to 240 units below it,
    // and the placement line starts at 250.
    KitBuilders::Place(title->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -120}, {800, 120});
    engine::Text* placement = KitBuilders::Label("Placement", card, "", Metrics::BodySize, Palette::Muted);
    KitBuilders::Place(placement->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -250}, {800, 80});
    engine::Text* countdown = KitBuilders::Label("Countdown", card, "", 320, Palette::Accent);
    KitBuilders::Place(countdown->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {600, 420});
    engine::Text* caption = KitBuilders::Label("Caption", card, "seconds left", Metrics::CaptionSize, Palette::Muted);
    KitBuilders::Place(caption->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 110}, {800, 70});
    // The texts let touches through to the card and backdrop behind them.
    for (engine::Text* text : {title, placement, countdown, caption}) text->SetRaycastTarget(false);
    engine::Button* close = KitBuilders::EmojiIconButton("CloseButton", card, U'\u2716', Palette::Track);
    KitBuilders::Place(close->GetGameObject()->GetComponent<engine::RectTransform>(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-90, -90},
                       {Metrics::IconButton, Metrics::IconButton});
    // The press just tells the mediation. The card disappears in the next LateUpdate that finds no
    // full-screen advert.
    close->OnClick().Add([this] {
        if (_mediation) _mediation->CloseAd();
    });
    backdrop->GetGameObject()->SetActive(false);
    // _card refers to the backdrop, not to the card inside it, so one switch hides both. The path
    // "Card/Caption" in LateUpdate is relative to this object.
    _card = backdrop->GetGameObject();
    _placement = placement;
    _countdown = countdown;
    _close = close;
}

void AdStandInView::LateUpdate() {
    if (!_mediation) return;
    // Sent before the reads below, so a resized window reaches the mediation before its banner
    // layout is asked for.
    _mediation->SetScreenSize(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()),
                              ::Services::Screen::PhysicalScreenScaleProvider::GetPhysicalScreenScaleFactor());
    const auto onScreen = _mediation->FullScreenAd();
    if (engine::GameObject* card = _card.Get()) {
        if (card->ActiveSelf() != onScreen.has_value()) card->SetActive(onScreen.has_value());
        if (onScreen) {
            if (engine::Transform* caption = card->GetTransform()->Find("Card/Caption"))
                caption->GetGameObject()->GetComponent<engine::Text>()->SetText(CaptionOf(onScreen->format));
            if (engine::Text* placement = _placement.Get()) placement->SetText(onScreen->placement);
            // Rounds up, so 1.2 s left reads "2" and 0.3 s reads "1". The tiny subtraction keeps
            // floating-point noise from adding a second: 2.0000005 still gives "2", and exactly 0
            // gives "0".
            if (engine::Text* countdown = _countdown.Get())
                countdown->SetText(std::to_string(static_cast<int>(std::ceil(onScreen->secondsLeft - 1e-6))));
        }
    }
    if (engine::RectTransform* banner = _banner.Get()) {
        const bool shown = _mediation->IsBannerOnScreen(_bannerId);
        if (banner->GetGameObject()->ActiveSelf() != shown) banner->GetGameObject()->SetActive(shown);
        const engine::Canvas* canvas = GetGameObject()->GetComponent<engine::Canvas>();
        // The layout is in screen pixels but the strip is sized in canvas units, hence the
        // division: at a scale of 0.5, a 540 px wide banner becomes 1080 units. A scale of zero
        // would divide by zero, so the strip then keeps its last place and size.
        const float scale = canvas ? canvas->GetScaleFactor() : 1;
        if (shown && scale > 0) {
            const engine::Rect layout = _mediation->BannerLayout(_bannerId);
            banner->SetAnchoredPosition({layout.x / scale, layout.y / scale});
            banner->SetSizeDelta({layout.width / scale, layout.height / scale});
        }
    }
}

// Reads the widget's own flag, so a change in the mediation shows here after the next LateUpdate,
// not at once.
bool AdStandInView::IsCardShown() const {
    const engine::GameObject* card = _card.Get();
    return card && card->ActiveSelf();
}

bool AdStandInView::IsBannerShown() const {
    const engine::RectTransform* banner = _banner.Get();
    return banner && banner->GetGameObject()->ActiveSelf();
}

// Holds the last text written, which stays after the card is hidden. It is empty before the first
// advert or once the text object is gone.
std::string AdStandInView::CountdownText() const {
    const engine::Text* countdown = _countdown.Get();
    return countdown ? countdown->GetText() : std::string();
}

}  // namespace Services::Ads
