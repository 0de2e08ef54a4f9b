#include "minigames/framework/HelpModalCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Ui.h"
#include "ui/kit/style/Palette.h"

namespace Game::MiniGames {
namespace {

using engine::RectTransform;
using engine::Vector2;
using UI::Kit::Style::Palette;

// Reference units of the 1080x1920 root canvas.
constexpr Vector2 kCardSize{860, 940};
constexpr float kIconDiameter = 260;

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position, Vector2 size) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text, int size,
                    engine::Color color, Vector2 position, Vector2 box) {
    engine::Text* label = engine::UiFactory::CreateText(name, parent, text, size, color);
    label->SetRaycastTarget(false);
    Place(label->GetRectTransform(), {0.5f, 1}, position, box);
    return label;
}

}  // namespace

HelpModalCard::Parts HelpModalCard::Build(const std::string& name, engine::Transform* parent, const Texts& texts) {
    Parts parts;
    parts.root = RectTransform::Create(name, parent);
    parts.root->Stretch();

    engine::Image* backdrop =
        engine::UiFactory::CreateImage("Backdrop", parts.root->GetTransform(), Palette::Backdrop);
    backdrop->GetRectTransform()->Stretch();

    engine::Image* shadow = engine::UiFactory::CreateImage("Shadow", parts.root->GetTransform(), Palette::Shadow,
                                                           engine::UiSprites::RoundedRect(64));
    shadow->SetRaycastTarget(false);
    Place(shadow->GetRectTransform(), {0.5f, 0.5f}, {0, -40}, kCardSize + Vector2(24, 24));

    engine::Image* card = engine::UiFactory::CreateImage("Card", parts.root->GetTransform(), Palette::Surface,
                                                         engine::UiSprites::RoundedRect(56));
    Place(card->GetRectTransform(), {0.5f, 0.5f}, {0, -20}, kCardSize);
    parts.card = card->GetTransform();

    engine::Image* band = engine::UiFactory::CreateImage("Band", parts.card, Palette::SurfaceTint,
                                                         engine::UiSprites::RoundedRect(56));
    band->SetRaycastTarget(false);
    Place(band->GetRectTransform(), {0.5f, 1}, {0, -150}, {kCardSize.x - 40, 260});

    // The icon sits on the card's top edge, half above it.
    engine::Image* icon = engine::UiFactory::CreateImage("Icon", parts.card, Palette::Accent,
                                                         engine::UiSprites::Circle(static_cast<int>(kIconDiameter)));
    icon->SetRaycastTarget(false);
    Place(icon->GetRectTransform(), {0.5f, 1}, {0, 0}, {kIconDiameter, kIconDiameter});
    Label("Glyph", icon->GetTransform(), texts.icon, 130, Palette::OnAccent, {0, -kIconDiameter / 2},
          {kIconDiameter, kIconDiameter});

    Label("Title", parts.card, texts.title, 64, Palette::Ink, {0, -230}, {780, 90});
    engine::Text* text = Label("Text", parts.card, texts.text, 42, Palette::Muted, {0, -360}, {760, 130});
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

    engine::Image* pill = engine::UiFactory::CreateImage("AmountPill", parts.card, Palette::Track,
                                                         engine::UiSprites::RoundedRect(60));
    pill->SetRaycastTarget(false);
    Place(pill->GetRectTransform(), {0.5f, 1}, {0, -540}, {420, 130});
    Label("Coin", pill->GetTransform(), "\xF0\x9F\xAA\x99", 70, Palette::Ink, {-130, -65}, {110, 110});
    parts.amount = Label("Amount", pill->GetTransform(), "", 64, Palette::Ink, {50, -65}, {240, 110});

    parts.button = engine::UiFactory::CreateButton("Button", parts.card, texts.button, Palette::Accent,
                                                   Palette::OnAccent, 56);
    parts.button->GetGameObject()->GetComponent<engine::Image>()->SetSprite(engine::UiSprites::RoundedRect(75));
    Place(parts.button->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0, 140}, {600, 150});

    parts.close =
        engine::UiFactory::CreateButton("CloseButton", parts.card, "\xE2\x9C\x96", Palette::Track, Palette::Ink, 44);
    parts.close->GetGameObject()->GetComponent<engine::Image>()->SetSprite(engine::UiSprites::Circle(104));
    Place(parts.close->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {-70, -70}, {104, 104});
    return parts;
}

}  // namespace Game::MiniGames
