/*
 * Builds the start-up scene in code: a scaled overlay canvas with a background, a title, a
 * floating hand, a progress bar and an error text. The whole tree is made under an inactive root,
 * then injected, then activated, so components wake with their references and services in place.
 * The progress group and the error text share one area of the screen, and BootstrapErrorView shows
 * one or the other.
 */
#include "ui/scenes/bootstrap/BootstrapScene.h"

#include "engine/core/GameObject.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/scenes/bootstrap/BootstrapErrorView.h"
#include "ui/scenes/bootstrap/SplashScreenFloatingHand.h"
#include "ui/scenes/bootstrap/SplashScreenProgressBar.h"

namespace UI::Scenes::Bootstrap {
namespace {

using engine::RectTransform;
using engine::Vector2;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

// Reference layout units: the scaler fits 1080 by 1920 to the screen.
constexpr Vector2 kBarSize{720, 56};
constexpr float kHandSize = 200;

// Both anchors are the same point, so `size` is the real size and not a margin against the parent,
// and `position` is the offset from that point.
RectTransform* Box(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* AddText(RectTransform* rect, const char* text, int size, engine::Color color) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

}  // namespace

engine::GameObject* BuildBootstrapScene(engine::Container& container) {
    // Created inactive, so that adding components does not wake them yet: BootstrapErrorView uses
    // its signal bus in Awake, and the bus arrives only with the injection at the end.
    engine::GameObject* root = engine::GameObject::Create("BootstrapCanvas", nullptr, false);
    RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Metrics::ReferenceResolution);
    scaler->SetMatchWidthOrHeight(Metrics::ReferenceMatch);

    RectTransform* background = RectTransform::Create("Background", root->GetTransform());
    background->Stretch();
    background->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Splash);

    AddText(Box("Title", root->GetTransform(), {0.5f, 0.5f}, {0, 260}, {1000, 200}), "Pet", 150, Palette::Ink);

    // The hand's own rectangle bobs about the centre of its holder.
    RectTransform* handHolder =
        Box("HandHolder", root->GetTransform(), {0.5f, 0.5f}, {0, -180}, {kHandSize, kHandSize});
    engine::Image* hand = KitBuilders::EmojiImage("Hand", handHolder->GetTransform(), U'\U0001F446', kHandSize);
    hand->GetGameObject()->AddComponent<SplashScreenFloatingHand>();

    // One parent for bar and percentage, so that hiding this object on a failure removes both.
    RectTransform* progress =
        Box("Progress", root->GetTransform(), {0.5f, 0.5f}, {0, -520}, {kBarSize.x, 160});
    engine::Image* fill = KitBuilders::PillBar("Track", progress->GetTransform(), kBarSize, Palette::Fill);
    // The track is found by the name given to PillBar just above, and the result is used
    // unchecked, so the two strings must stay equal. Raised by 30, the 56-unit bar spans 2 to 58
    // in the 160-unit group, clear of the label, which spans -80 to -10.
    progress->GetTransform()->Find("Track")->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition(
        {0, 30});
    engine::Text* percent =
        AddText(Box("Percent", progress->GetTransform(), {0.5f, 0.5f}, {0, -45}, {kBarSize.x, 70}), "",
                Metrics::HeadingSize, Palette::Ink);
    progress->GetGameObject()->AddComponent<SplashScreenProgressBar>()->SetUp(fill, percent);

    // Centred at -480 and 360 high, it covers -660 to -300 and so overlaps the progress group at
    // -600 to -440. It starts empty, and the error view fills it in on a failure.
    engine::Text* message = AddText(Box("Error", root->GetTransform(), {0.5f, 0.5f}, {0, -480}, {960, 360}),
                                    "", 44, Palette::Danger);
    root->AddComponent<BootstrapErrorView>()->SetUp(progress->GetGameObject(), message);

    // Must stay between the SetUp calls and SetActive: activation wakes the components, and the
    // error view subscribes to the injected bus at that moment.
    engine::InjectGameObject(container, root);
    root->SetActive(true);
    return root;
}

}  // namespace UI::Scenes::Bootstrap
