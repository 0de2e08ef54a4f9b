/*
 * Builds the shared help card in one pass: ModalLayout makes the shell from the given texts, then
 * the amount pill is laid onto the card, and the pieces a caller needs come back as plain pointers
 * in Parts.
 */
#include "minigames/framework/HelpModalCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/ModalLayout.h"

namespace Game::MiniGames {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

}  // namespace

// The amount label starts empty and no click handlers are attached here; the caller does both
// through the returned Parts.
HelpModalCard::Parts HelpModalCard::Build(const std::string& name, engine::Transform* parent, const Texts& texts) {
    UI::Modals::ModalLook look;
    look.title = texts.title;
    look.body = texts.text;
    look.hero = texts.icon;
    look.cardSize = {860, texts.cardHeight};
    const UI::Modals::ModalLayout layout = UI::Modals::ModalLayout::BuildShown(name, parent, look);

    Parts parts;
    parts.root = layout.Root()->GetComponent<engine::RectTransform>();
    parts.card = layout.Card();

    engine::Image* pill = engine::UiFactory::CreateImage("AmountPill", parts.card, Palette::Track,
                                                         engine::UiSprites::RoundedRect(60));
    // The pill, the coin and the label are decoration, so none of them takes touches.
    pill->SetRaycastTarget(false);
    // Hangs from the card's top edge with its centre 540 below it, so it covers 475 to 605
    // whatever cardHeight is; a taller card gains its room underneath.
    KitBuilders::Place(pill->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -540}, {420, 130});
    engine::Image* coin = KitBuilders::EmojiImage("Coin", pill->GetTransform(), U'\U0001FA99', 80);
    coin->SetRaycastTarget(false);
    KitBuilders::Place(coin->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-110, 0}, {80, 80});
    parts.amount = KitBuilders::Label("Amount", pill->GetTransform(), "", Metrics::TitleSize, Palette::Ink);
    parts.amount->SetRaycastTarget(false);
    // The label spans -70 to 170 around the pill's centre and the coin -150 to -70, so they meet
    // without overlapping, inside the pill's half width of 210.
    KitBuilders::Place(parts.amount->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0},
                       {240, 110});

    parts.button = layout.PrimaryButton("Button", texts.button);
    parts.close = layout.CloseButton();
    return parts;
}

}  // namespace Game::MiniGames
