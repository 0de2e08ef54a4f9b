/*
 * Builds a burst of twelve beams and four sparkle glyphs, then animates its root. Create assembles
 * the tree, adds the component and hands it back switched off; Awake sets up the endless turn, and
 * OnEnable the pop-in. The two tweens drive different properties of one transform, rotation and
 * scale, so they can overlap.
 */
#include "ui/screens/melting/Shine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace UI::Screens::Melting {

Shine* Shine::Create(engine::Transform* parent, float size) {
    engine::RectTransform* root = engine::RectTransform::Create("Shine", parent);
    root->SetSizeDelta({size, size});
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        engine::RectTransform* arm = engine::RectTransform::Create("Ray", root->GetTransform());
        arm->SetSizeDelta({size, size});
        // Each arm is turned about the shared centre by a twelfth of a circle more than the last:
        // ray 1 stands at 30 degrees, ray 3 at 90.
        arm->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 360.0f * i / kRays));
        engine::Image* ray = engine::UiFactory::CreateImage("Beam", arm->GetTransform(), Kit::Style::Palette::Sparkle,
                                                            engine::UiSprites::RoundedRect(24));
        // For a size of 100 a beam is 8 wide and 42 long with its middle 28 from the centre, so it
        // reaches from 7 to 49: a small gap inside, and no overshoot past the half size of 50.
        ray->GetRectTransform()->SetSizeDelta({size * 0.08f, size * 0.42f});
        ray->GetRectTransform()->SetAnchoredPosition({0, size * 0.28f});
        ray->SetRaycastTarget(false);
    }
    const engine::Vector2 sparkles[] = {{-0.36f, 0.3f}, {0.38f, 0.22f}, {0.3f, -0.34f}, {-0.3f, -0.3f}};
    for (engine::Vector2 at : sparkles) {
        engine::Image* star = Kit::Style::KitBuilders::EmojiImage("Sparkle", root->GetTransform(), U'\u2728', size * 0.14f);
        star->GetRectTransform()->SetAnchoredPosition({at.x * size, at.y * size});
    }
    auto* shine = root->GetGameObject()->AddComponent<Shine>();
    root->GetGameObject()->SetActive(false);
    return shine;
}

void Shine::Awake() {
    // A full turn ends at the orientation it began with, so the beyond-360 mode is needed for any
    // motion at all. Linear easing keeps the speed even at 18 degrees a second and hides the seam
    // between loops.
    engine::Tweens::LocalRotate(GetTransform(), {0, 0, -360}, TurnSeconds, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void Shine::OnEnable() {
    // The scale is still 1 from the previous showing, so without this reset a later pop would have
    // nothing to animate.
    GetTransform()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(GetTransform(), 1.0f, PopSeconds).SetEase(engine::Ease::OutBounce);
}

}  // namespace UI::Screens::Melting
