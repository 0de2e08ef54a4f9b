#include "ads/rateus/RateUsModalPrefab.h"

#include "ads/rateus/RateUsModal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/ModalLayout.h"

namespace Ads::RateUs {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Palette;

engine::GameObject* Build(engine::Transform* parent) {
    UI::Modals::ModalLook look;
    look.title = "Enjoying the game?";
    look.body = "Your pet is happy you're here!\nTell us with a quick rating.";
    look.hero = U'\U0001F496';
    look.cardSize = {860, 900};
    const UI::Modals::ModalLayout layout = UI::Modals::ModalLayout::BuildShown("RateUsModal", parent, look);
    auto* modal = layout.Root()->AddComponent<RateUsModal>();

    engine::Text* stars = KitBuilders::Label("Stars", layout.Card(),
                                             "\xE2\xAD\x90\xE2\xAD\x90\xE2\xAD\x90\xE2\xAD\x90\xE2\xAD\x90", 80,
                                             Palette::Ink);
    stars->SetRaycastTarget(false);
    KitBuilders::Place(stars->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -540}, {700, 110});

    modal->rateButton = layout.PrimaryButton("RateButton", "Rate us");
    modal->closeButton = layout.CloseButton();
    return layout.Root();
}

}  // namespace

engine::Prefab RateUsModalPrefab() {
    return {"RateUsModal", Build};
}

}  // namespace Ads::RateUs
