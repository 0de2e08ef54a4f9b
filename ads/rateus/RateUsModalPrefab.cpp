/*
 * Builds the rate-us modal's object tree and registers a named opener that queues it on the root
 * modals queue. Build takes the shared modal layout, lays a row of star buttons on its card, then
 * hands the row's StarGroup and the rate button to the RateUsModal component. The prefab function
 * passes Build on uncalled, so the tree is made when the prefab is used.
 */
#include "ads/rateus/RateUsModalPrefab.h"

#include "ads/rateus/RateUsModal.h"
#include "ads/rateus/StarGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/ModalLayout.h"

namespace Ads::RateUs {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

constexpr float kStar = 130;
constexpr float kStarGap = 14;
constexpr int kStars = 5;
// An unlit star: the same star, greyed and faint.
constexpr engine::Color kUnlit{0.35f, 0.33f, 0.42f, 0.35f};

// `pet --open rate-us`: the rating prompt over the home scene, as the presenter queues it.
engine::Task<> OpenRateUs(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootModals)->Enqueue<RateUsModal>();
    co_return;
}
// Constructed during static initialisation, so the opener is registered without a call from this
// code.
const Navigation::Openers::Registration rateUsOpener{"rate-us", "the five-star rating prompt", &OpenRateUs};

engine::GameObject* Build(engine::Transform* parent) {
    UI::Modals::ModalLook look;
    look.title = "Enjoying the game?";
    look.body = "Your pet is happy you're here!\nTell us with a quick rating.";
    look.hero = U'\U0001F496';
    look.cardSize = {860, 900};
    const UI::Modals::ModalLayout layout = UI::Modals::ModalLayout::Build<RateUsModal>("RateUsModal", parent, look);
    auto* modal = layout.Root()->GetComponent<RateUsModal>();

    engine::RectTransform* row = engine::RectTransform::Create("Stars", layout.Card());
    // Stars plus the gaps between them: 5 * 130 + 4 * 14 = 706, which fits the 860 wide card.
    const float width = kStars * kStar + (kStars - 1) * kStarGap;
    KitBuilders::Place(row, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -540}, {width, kStar});
    auto* group = row->GetGameObject()->AddComponent<StarGroup>();
    const auto star = engine::UiSprites::Emoji(U'\U00002B50', Metrics::EmojiSize);
    group->_active = {star, Palette::EmojiShown};
    group->_deactive = {star, kUnlit};
    // Values count from 0, so 4 lights all five stars at the start.
    group->defaultValue = kStars - 1;
    for (int i = 0; i < kStars; ++i) {
        engine::Image* image = KitBuilders::EmojiImage("Star" + std::to_string(i + 1), row->GetTransform(),
                                                       U'\U00002B50', kStar);
        // Each star's left edge is 144 after the one before: 0, 144, 288, 432, 576. The last ends
        // at 706, the row's width.
        KitBuilders::Place(image->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                           {static_cast<float>(i) * (kStar + kStarGap), 0}, {kStar, kStar});
        image->SetRaycastTarget(true);
        auto* button = image->GetGameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        // StarGroup sets how a star looks, so the button adds no tint of its own.
        button->SetTransition(engine::SelectableTransition::None);
        // The order matters: a star's place in the list is its value, so the second star stands
        // for value 1.
        group->_stars.emplace_back(image);
    }
    modal->_group = group;
    modal->_rateButton = layout.PrimaryButton("RateButton", "Rate us");
    return layout.Root();
}

}  // namespace

engine::Prefab RateUsModalPrefab() {
    return {"RateUsModal", Build};
}

}  // namespace Ads::RateUs
