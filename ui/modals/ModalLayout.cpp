/*
 * Builds the object tree the modals share, in a fixed order: a stretched root, a blur image if
 * asked for, the backdrop, then a popup that holds the shadow and the card with its contents.
 * Begin makes just the root, so that Build can put the modal component on it before Finish creates
 * the rest and stores the pieces in that component. Without a modal, as in BuildShown, Finish
 * skips this wiring and leaves the popup visible. The button methods work on the finished card, so
 * they need Finish to have run.
 */
#include "ui/modals/ModalLayout.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "ui/kit/screens/BlurredBackground.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/DefaultModal.h"

namespace UI::Modals {
namespace {

using engine::RectTransform;
using engine::Vector2;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr float kHeroDiameter = 240;
constexpr float kCloseDiameter = 104;
constexpr float kBlurSize = 10;

// Both anchors are the same point, so the size is absolute and `position` is the offset of the
// rect's centre from that point. Anchor {1, 1} with position {-70, -70} puts the centre 70 left of
// and 70 below the parent's top right corner.
RectTransform* Centred(RectTransform* rect, Vector2 anchor, Vector2 position, Vector2 size) {
    return KitBuilders::Place(rect, anchor, anchor, {0.5f, 0.5f}, position, size);
}

}  // namespace

ModalLayout ModalLayout::Begin(const std::string& name, engine::Transform* parent) {
    ModalLayout layout;
    RectTransform* root = RectTransform::Create(name, parent);
    root->Stretch();
    layout._root = root->GetGameObject();
    return layout;
}

ModalLayout ModalLayout::BuildShown(const std::string& name, engine::Transform* parent, const ModalLook& look) {
    ModalLayout layout = Begin(name, parent);
    layout.Finish(look);
    return layout;
}

void ModalLayout::Finish(const ModalLook& look) {
    // Kept because PlaceButton needs the card's width later, when `look` is no longer at hand.
    _cardSize = look.cardSize;
    engine::Transform* root = _root->GetTransform();
    if (look.blurred) {
        engine::Image* blur = engine::UiFactory::CreateImage("Background", root, Palette::Surface);
        blur->GetRectTransform()->Stretch();
        blur->SetRaycastTarget(false);
        auto material = std::make_shared<engine::Material>(engine::Canvas::BlurShaderName);
        material->SetColor("_Color", Palette::ModalBlurTint);
        material->SetFloat("_Size", kBlurSize);
        blur->SetMaterial(material);
        auto* background = blur->GetGameObject()->AddComponent<UI::Kit::Screens::BlurredBackground>();
        // Without a modal there is no entrance to bring the blur in, so it starts shown; otherwise
        // it starts hidden and the modal gets hold of it.
        background->SetIsInitiallyShown(_modal == nullptr);
        if (_modal) _modal->_background = background;
    }
    // Catches every touch, so nothing behind the modal can be tapped.
    engine::Image* backdrop = engine::UiFactory::CreateImage("Backdrop", root, Palette::Backdrop);
    backdrop->GetRectTransform()->Stretch();

    RectTransform* popup = Centred(RectTransform::Create("Popup", root), {0.5f, 0.5f}, {0, 0}, _cardSize);
    auto* group = popup->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The group's alpha covers the shadow, the card and all that sits on it, so one value hides or
    // shows the whole popup.
    group->SetAlpha(_modal ? 0 : 1);
    if (_modal) {
        _modal->_popup = popup;
        _modal->_popupCanvasGroup = group;
    }

    engine::Image* shadow = engine::UiFactory::CreateImage("Shadow", popup->GetTransform(), Palette::Shadow,
                                                           engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    shadow->SetRaycastTarget(false);
    // 24 larger than the card on each axis, so 12 stick out per side before the drop: an 860 x 900
    // card gets an 884 x 924 shadow.
    Centred(shadow->GetRectTransform(), {0.5f, 0.5f}, {0, -Metrics::ShadowDrop}, _cardSize + Vector2(24, 24));
    engine::Image* card = engine::UiFactory::CreateImage("Card", popup->GetTransform(), Palette::Surface,
                                                         engine::UiSprites::RoundedRect(Metrics::PanelRadius));
    card->GetRectTransform()->Stretch();
    _card = card->GetTransform();

    // The height, from the card's top edge, below which the texts go. Without a hero the title is
    // centred at -110 and the body at -250. With one, `top` becomes -240 / 2 - 30 = -150, which is
    // 30 below the plate, and the centres move to -200 and -340.
    float top = -60;
    if (look.hero != 0) {
        // The hero sits on the card's top edge, half above it.
        engine::Image* plate = engine::UiFactory::CreateImage(
            "Hero", _card, Palette::BadgeWarm, engine::UiSprites::Circle(static_cast<int>(kHeroDiameter)));
        plate->SetRaycastTarget(false);
        Centred(plate->GetRectTransform(), {0.5f, 1}, {0, 0}, {kHeroDiameter, kHeroDiameter});
        KitBuilders::EmojiImage("Icon", plate->GetTransform(), look.hero, kHeroDiameter * 0.6f)->SetRaycastTarget(false);
        top = -kHeroDiameter / 2 - 30;
    }
    engine::Text* title = KitBuilders::Title("Title", _card, look.title, Palette::Ink);
    title->SetRaycastTarget(false);
    Centred(title->GetRectTransform(), {0.5f, 1}, {0, top - 50}, {_cardSize.x - 2 * Metrics::Margin, 100});
    _body = KitBuilders::Label("Body", _card, look.body, Metrics::BodySize, Palette::Muted);
    _body->SetRaycastTarget(false);
    _body->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Below a hero the title covers -150 to -250 and the body -260 to -420, so 10 stay free
    // between them.
    Centred(_body->GetRectTransform(), {0.5f, 1}, {0, top - 190}, {_cardSize.x - 2 * Metrics::Margin, 160});

    engine::Button* close =
        engine::UiFactory::CreateButton("CloseButton", _card, "\xE2\x9C\x96", Palette::Track, Palette::Ink, 44);
    close->GetGameObject()->GetComponent<engine::Image>()->SetSprite(
        engine::UiSprites::Circle(static_cast<int>(kCloseDiameter)));
    // With its centre 70 in from the corner and a radius of 52, the button keeps 18 from the
    // card's top and right edges.
    Centred(close->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {-70, -70},
            {kCloseDiameter, kCloseDiameter});
    _close = close;
    if (_modal) _modal->_closeButtons.emplace_back(close);
}

engine::Button* ModalLayout::PrimaryButton(const std::string& name, const std::string& label, int rowsUp) const {
    return PlaceButton(KitBuilders::PrimaryButton(name, _card, label), rowsUp);
}

engine::Button* ModalLayout::SecondaryButton(const std::string& name, const std::string& label, int rowsUp) const {
    return PlaceButton(KitBuilders::SecondaryButton(name, _card, label), rowsUp);
}

// The lowest row is centred 120 above the card's bottom edge, and each step of `rowsUp` adds one
// button height and one gap. Nothing checks whether a row is taken, so two buttons with the same
// `rowsUp` land on each other.
engine::Button* ModalLayout::PlaceButton(engine::Button* button, int rowsUp) const {
    Centred(button->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0},
            {0, 120 + static_cast<float>(rowsUp) * (Metrics::ButtonHeight + Metrics::Gap)},
            {_cardSize.x - 2 * Metrics::Margin - 120, Metrics::ButtonHeight});
    return button;
}

}  // namespace UI::Modals
