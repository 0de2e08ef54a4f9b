#include "ads/rateus/RateUsModalPrefab.h"

#include "ads/rateus/RateUsModal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Ui.h"
#include "ui/kit/style/Palette.h"

namespace Ads::RateUs {
namespace {

using engine::RectTransform;
using engine::Vector2;
using UI::Kit::Style::Palette;

// Reference units of the 1080x1920 root canvas.
constexpr Vector2 kCardSize{860, 900};
constexpr float kHeroDiameter = 260;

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

engine::GameObject* Build(engine::Transform* parent) {
    RectTransform* root = RectTransform::Create("RateUsModal", parent);
    root->Stretch();
    auto* modal = root->GetGameObject()->AddComponent<RateUsModal>();

    // Catches every touch, so nothing behind the modal can be tapped.
    engine::Image* backdrop = engine::UiFactory::CreateImage("Backdrop", root->GetTransform(), Palette::Backdrop);
    backdrop->GetRectTransform()->Stretch();

    engine::Image* shadow = engine::UiFactory::CreateImage("Shadow", root->GetTransform(), Palette::Shadow,
                                                           engine::UiSprites::RoundedRect(64));
    shadow->SetRaycastTarget(false);
    Place(shadow->GetRectTransform(), {0.5f, 0.5f}, {0, -40}, kCardSize + Vector2(24, 24));

    engine::Image* card = engine::UiFactory::CreateImage("Card", root->GetTransform(), Palette::Surface,
                                                         engine::UiSprites::RoundedRect(56));
    Place(card->GetRectTransform(), {0.5f, 0.5f}, {0, -20}, kCardSize);
    engine::Transform* body = card->GetTransform();

    engine::Image* band = engine::UiFactory::CreateImage("Band", body, Palette::SurfaceTint,
                                                         engine::UiSprites::RoundedRect(56));
    band->SetRaycastTarget(false);
    Place(band->GetRectTransform(), {0.5f, 1}, {0, -150}, {kCardSize.x - 40, 260});

    // The heart sits on the card's top edge, half above it.
    engine::Image* hero = engine::UiFactory::CreateImage("Hero", body, Palette::Accent,
                                                         engine::UiSprites::Circle(static_cast<int>(kHeroDiameter)));
    hero->SetRaycastTarget(false);
    Place(hero->GetRectTransform(), {0.5f, 1}, {0, 0}, {kHeroDiameter, kHeroDiameter});
    Label("Icon", hero->GetTransform(), "\xF0\x9F\x92\x96", 130, Palette::OnAccent, {0, -kHeroDiameter / 2},
          {kHeroDiameter, kHeroDiameter});

    Label("Stars", body, "\xE2\xAD\x90\xE2\xAD\x90\xE2\xAD\x90\xE2\xAD\x90\xE2\xAD\x90", 80, Palette::Ink,
          {0, -215}, {700, 110});
    Label("Title", body, "Enjoying the game?", 64, Palette::Ink, {0, -360}, {780, 90});
    engine::Text* text = Label("Text", body, "Your pet is happy you're here!\nTell us with a quick rating.", 42,
                               Palette::Muted, {0, -490}, {760, 130});
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

    engine::Button* rate =
        engine::UiFactory::CreateButton("RateButton", body, "Rate us", Palette::Accent, Palette::OnAccent, 56);
    rate->GetGameObject()->GetComponent<engine::Image>()->SetSprite(engine::UiSprites::RoundedRect(75));
    Place(rate->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0, 150}, {600, 150});
    modal->rateButton = rate;

    engine::Button* close =
        engine::UiFactory::CreateButton("CloseButton", body, "\xE2\x9C\x96", Palette::Track, Palette::Ink, 44);
    close->GetGameObject()->GetComponent<engine::Image>()->SetSprite(engine::UiSprites::Circle(104));
    Place(close->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {-70, -70}, {104, 104});
    modal->closeButton = close;

    return root->GetGameObject();
}

}  // namespace

engine::Prefab RateUsModalPrefab() {
    return {"RateUsModal", Build};
}

}  // namespace Ads::RateUs
