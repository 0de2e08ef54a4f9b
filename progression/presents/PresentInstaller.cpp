/*
 * Builds the side present's canvas in code and later wires its view to the presenter.
 * CreateSidePresent assembles the widgets, hands the SidePresent view those it works with, and
 * returns an installer that sits on the canvas itself. InstallBindings then looks the view up
 * again by object name, so the two steps share no pointer, just the name "SidePresent" and its
 * place under the canvas.
 */
#include "progression/presents/PresentInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "progression/presents/SidePresent.h"
#include "progression/presents/SidePresentPresenter.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::Services::Presents {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Side of the square panel, and so the diameter of the plate and the ring that fill it.
constexpr float kSize = 230;

}  // namespace

// A null parent is allowed; the canvas then stays where CreateCanvas put it.
PresentInstaller* PresentInstaller::CreateSidePresent(int sortingOrder, engine::Transform* parent) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("SidePresentCanvas", sortingOrder);
    if (parent) canvas->GetTransform()->SetParent(parent, false);
    auto* installer = canvas->GetGameObject()->AddComponent<PresentInstaller>();

    // InstallBindings finds the panel by this name, so the two strings must change together.
    engine::RectTransform* panel = engine::RectTransform::Create("SidePresent", canvas->GetTransform());
    // Pinned to the left edge below the header; the slide moves it between peeking and in.
    KitBuilders::Place(panel, {0, 0.53f}, {0, 0.53f}, {0.2f, 0.5f}, {SidePresent::HIDDEN_X, 0}, {kSize, kSize});
    auto* view = panel->GetGameObject()->AddComponent<SidePresent>();
    view->_rectTransform = panel;

    engine::Image* plate = engine::UiFactory::CreateImage("Plate", panel->GetTransform(), Palette::Surface,
                                                          engine::UiSprites::Circle(static_cast<int>(kSize)));
    plate->GetRectTransform()->Stretch();
    // The button sits on the plate, the one full-size graphic left open to raycasts; the images
    // and the label above it turn theirs off so that a tap on them still reaches it.
    view->_button = plate->GetGameObject()->AddComponent<engine::Button>();
    engine::Image* ring = engine::UiFactory::CreateImage("Ring", panel->GetTransform(), Palette::Accent,
                                                         engine::UiSprites::Circle(static_cast<int>(kSize)));
    ring->GetRectTransform()->Stretch();
    // The ring is a whole disc filled radially, so its fill amount shows as an arc once Inner
    // covers the middle. With kSize 230 and an inner disc of 230 - 36 = 194, a rim of (230 - 194)
    // / 2 = 18 units stays visible.
    ring->SetType(engine::ImageType::Filled);
    ring->SetFillMethod(engine::FillMethod::Radial360);
    ring->SetFillOrigin(2);
    ring->SetFillClockwise(false);
    ring->SetRaycastTarget(false);
    view->_fillImage = ring;
    engine::Image* inner = engine::UiFactory::CreateImage("Inner", panel->GetTransform(), Palette::Surface,
                                                          engine::UiSprites::Circle(static_cast<int>(kSize - 36)));
    KitBuilders::Place(inner->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                       {kSize - 36, kSize - 36});
    inner->SetRaycastTarget(false);

    engine::Image* gift = KitBuilders::EmojiImage("Gift", panel->GetTransform(), U'\U0001F381', 130);
    gift->SetRaycastTarget(false);
    view->_present = gift;

    engine::RectTransform* preview = engine::RectTransform::Create("Preview", panel->GetTransform());
    preview->Stretch();
    auto* group = preview->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // Starts transparent, so the gift picture is what shows until the group's alpha is raised.
    group->SetAlpha(0);
    view->_previewGroup = group;
    engine::Image* picture = engine::UiFactory::CreateImage("Picture", preview->GetTransform(), Palette::EmojiShown);
    KitBuilders::Place(picture->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {110, 110});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    view->_preview = picture;
    engine::Text* amount = KitBuilders::Label("Amount", preview->GetTransform(), "", Metrics::HeadingSize, Palette::Ink);
    KitBuilders::Place(amount->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {0, 60});
    amount->SetRaycastTarget(false);
    view->_text = amount;
    view->_coinsSprite = engine::UiSprites::Emoji(U'\U0001FA99');
    // Deactivated last, when the view already has all its widgets.
    panel->GetGameObject()->SetActive(false);
    return installer;
}

// Throws DiError when the canvas has no panel of that name or the panel has no view, so a wrong
// setup stops here and not at the first present.
void PresentInstaller::InstallBindings(engine::Container& container) {
    engine::Transform* panel = GetGameObject()->GetTransform()->Find("SidePresent");
    auto* view = panel ? panel->GetGameObject()->GetComponent<SidePresent>() : nullptr;
    if (!view) throw engine::DiError("PresentInstaller: the canvas has no side present");
    // The container holds the view weakly, since the scene owns it, and offers it to the presenter
    // alone.
    container.Bind<SidePresent>().FromWeak(engine::Ref<SidePresent>(view).Weak()).WhenInjectedInto<SidePresentPresenter>();
    container.Bind<engine::IInitializable, SidePresentPresenter>().To<SidePresentPresenter>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Presents
