#include "ads/crosspromo/CrossPromoModal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/ModalLayout.h"
#include "ads/crosspromo/CrossPromoPicture.h"

namespace Game::Services::CrossPromo {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr engine::Vector2 kCard{900, 1340};
constexpr engine::Vector2 kFrame{780, 780};
constexpr float kTitleSlotHeight = 110;

engine::RectTransform* TitleSlot(const char* name, engine::Transform* card, float y) {
    engine::RectTransform* slot = engine::RectTransform::Create(name, card);
    KitBuilders::Place(slot, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {kFrame.x, kTitleSlotHeight});
    return slot;
}

engine::GameObject* Build(engine::Transform* parent) {
    UI::Modals::ModalLook look;
    look.cardSize = kCard;
    const UI::Modals::ModalLayout layout = UI::Modals::ModalLayout::Build<CrossPromoModal>("CrossPromoModal", parent, look);
    auto* modal = layout.Root()->GetComponent<CrossPromoModal>();
    engine::Transform* card = layout.Card();

    modal->_topTitleTransform = TitleSlot("TopTitle", card, -140);
    const float frameTop = -140 - kTitleSlotHeight / 2 - Metrics::Gap;
    modal->_bottomTitleTransform = TitleSlot("BottomTitle", card, frameTop - kFrame.y - Metrics::Gap - kTitleSlotHeight / 2);

    // The picture covers its frame whatever its shape; the frame clips what sticks out.
    engine::Image* frame = KitBuilders::Card("PictureFrame", card, kFrame, Palette::Well);
    KitBuilders::Place(frame->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, frameTop}, kFrame);
    frame->GetGameObject()->AddComponent<engine::RectMask2D>();
    frame->SetRaycastTarget(false);
    engine::RectTransform* pictureRect = engine::RectTransform::Create("Picture", frame->GetTransform());
    pictureRect->Stretch();
    auto* picture = pictureRect->GetGameObject()->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    modal->_aspectRatioFitter = pictureRect->GetGameObject()->AddComponent<engine::AspectRatioFitter>();
    modal->_promoImage = picture;
    pictureRect->GetGameObject()->SetActive(false);
    modal->_loaderAlert = PromoSpinner::Build(frame->GetTransform(), 200)->GetGameObject();

    engine::Text* title = KitBuilders::Label("Title", card, "", Metrics::TitleSize, Palette::Ink);
    title->SetRaycastTarget(false);
    title->GetRectTransform()->SetSizeDelta({kFrame.x, kTitleSlotHeight});
    modal->_titleText = title;

    modal->_promoButton = layout.PrimaryButton("PromoButton", "\xE2\x96\xB6 Play now");
    return layout.Root();
}

}  // namespace

engine::Prefab CrossPromoModal::Prefab() {
    return {"CrossPromoModal", Build};
}

}  // namespace Game::Services::CrossPromo
