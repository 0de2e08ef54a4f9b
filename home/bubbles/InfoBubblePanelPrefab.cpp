/*
 * Builds the bubble's objects from back to front: dots, plate, frame and picture, all in one body
 * that can be scaled, faded and switched off as a whole. The animation handler and the panel sit
 * on the root above it, so hiding the body leaves their own object active. Both get the parts they
 * drive through Configure, once those parts exist.
 */
#include "home/bubbles/InfoBubblePanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "home/bubbles/BubbleAnimationHandler.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {
namespace {

using Kit::Style::KitBuilders;
using Kit::Style::Palette;

// Makes a centred circle that lets taps through; a caller that wants taps has to turn the raycast
// target back on. The sprite is requested at the size cut to a whole number, while the rect keeps
// the exact one.
engine::Image* Round(const char* name, engine::Transform* parent, engine::Color color, engine::Vector2 position,
                     float size) {
    engine::Image* image =
        engine::UiFactory::CreateImage(name, parent, color, engine::UiSprites::Circle(static_cast<int>(size)));
    KitBuilders::Place(image->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {size, size});
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

InfoBubblePanel* InfoBubblePanelPrefab::Create(engine::Transform* canvas) {
    engine::RectTransform* root = engine::RectTransform::Create("InfoBubblePanel", canvas);
    KitBuilders::Place(root, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, kPosition, {kPlateSize, kPlateSize});
    // The bubble grows out of the dots' end, near the pet's head.
    engine::RectTransform* body = engine::RectTransform::Create("Body", root->GetTransform());
    // The pivot (0.2, 0.1) lies 0.3 and 0.4 of the plate away from its middle, so the body is
    // moved by the same shares: -75 and -100 for a plate of 250. That puts its middle back on the
    // root's while scaling still starts from the lower left. Change the pivot and the offset
    // together.
    KitBuilders::Place(body, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.2f, 0.1f}, {-0.3f * kPlateSize, -0.4f * kPlateSize},
                       {kPlateSize, kPlateSize});
    // One group over the whole body lets the animation fade all its parts together.
    auto* group = body->GetGameObject()->AddComponent<engine::CanvasGroup>();
    const float half = kPlateSize * 0.5f;
    // Half is 125, so the small dot's centre is at (-153, -143) from the plate's. The shadow drop
    // is 0.4 of the plate's here and 0.6 for the large dot, shrinking with the shape.
    Round("DotSmallShadow", body->GetTransform(), Palette::Shadow, {-half - 28, -half - 18 - Kit::Style::Metrics::ShadowDrop * 0.4f}, 30);
    Round("DotSmall", body->GetTransform(), Palette::Surface, {-half - 28, -half - 18}, 30);
    // The centre at (-111, -111) is about 157 from the plate's. The two radii, 125 and 28, add up
    // to 153, so a gap of about 4 stays between dot and plate.
    Round("DotLargeShadow", body->GetTransform(), Palette::Shadow, {-half + 14, -half + 14 - Kit::Style::Metrics::ShadowDrop * 0.6f}, 56);
    Round("DotLarge", body->GetTransform(), Palette::Surface, {-half + 14, -half + 14}, 56);
    Round("PlateShadow", body->GetTransform(), Palette::Shadow, {0, -Kit::Style::Metrics::ShadowDrop}, kPlateSize);
    engine::Image* plate = Round("Plate", body->GetTransform(), Palette::Surface, {0, 0}, kPlateSize);
    // Round switched this off. The other images in the body let taps through, so a tap on the
    // picture reaches the plate and its button too.
    plate->SetRaycastTarget(true);
    auto* button = plate->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(plate);
    engine::Image* frame = engine::UiFactory::CreateImage("Frame", body->GetTransform(), Palette::Accent,
                                                          engine::UiSprites::RoundedRect(Kit::Style::Metrics::CardRadius));
    // The frame is 180 wide around a picture of 150. The well is inset by 10, which leaves an
    // accent border of 10 and then 5 of the well on each side of the picture.
    KitBuilders::Place(frame->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                       {kPictureSize + 30, kPictureSize + 30});
    frame->SetRaycastTarget(false);
    engine::Image* well = engine::UiFactory::CreateImage("Well", frame->GetTransform(), Palette::BadgeWarm,
                                                         engine::UiSprites::RoundedRect(Kit::Style::Metrics::CardRadius - 8));
    well->GetRectTransform()->Stretch(10, 10, 10, 10);
    well->SetRaycastTarget(false);
    // A child of the body and not of the frame, so it stays up when the panel switches the frame
    // off.
    engine::Image* picture = engine::UiFactory::CreateImage("Picture", body->GetTransform(), Palette::Surface);
    KitBuilders::Place(picture->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                       {kPictureSize, kPictureSize});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* animation = root->GetGameObject()->AddComponent<BubbleAnimationHandler>();
    animation->Configure(kAppearDuration, kDisappearDuration, group);
    auto* panel = root->GetGameObject()->AddComponent<InfoBubblePanel>();
    // The values fill Parts in the order its fields are declared, so a change of order there has
    // to be made here too.
    panel->Configure({animation, picture, button, body->GetGameObject(), frame->GetGameObject()});
    return panel;
}

SleepSprites InfoBubblePanelPrefab::DefaultSleepSprites() {
    return {{engine::UiSprites::Emoji(U'\U0001F634'), engine::UiSprites::Emoji(U'\U0001F6CC'),
             engine::UiSprites::Emoji(U'\U0001F319')}};
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
