/*
 * Assembles ready-made interface pieces from images, texts and buttons, taking colours from the
 * palette and most sizes from the metrics. The image that carries a button is the one meant to
 * take touches, so faces, icons, knobs, shadows and bars have their raycasts switched off. A
 * switch joins a toggle to a knob: a listener slides the knob on each flip, and SnapSwitchKnob
 * finds the same knob by its child name to place it without a slide.
 */
#include "ui/kit/style/KitBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/layout/SafeAreaView.h"
#include "ui/kit/style/KitArt.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Kit::Style {

using namespace engine;

// The size is the rect's real size only where both anchors meet; on an axis where they differ it
// is added to the span between them. The position is measured from the anchors to the pivot.
RectTransform* KitBuilders::Place(RectTransform* rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                  Vector2 position, Vector2 size) {
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* KitBuilders::Panel(const std::string& name, Transform* parent, float left, float bottom, float right,
                          float top) {
    constexpr int kBlur = 28;
    // The shadow is a sibling made before the panel, so it draws underneath. Only the panel is
    // returned: moving or hiding it later leaves the shadow where it was.
    Image* shadow = UiFactory::CreateImage(name + "Shadow", parent, Palette::Shadow,
                                           KitArt::SoftShadow(Metrics::PanelRadius, kBlur));
    // The shadow's outline lies kBlur inside its sprite, so the rect grows by that much to line it
    // up with the panel, then slides down. With insets of 60, the bottom becomes 18 and the top
    // 46, a drop of 14 with the height unchanged.
    shadow->GetRectTransform()->Stretch(left - kBlur, bottom - kBlur - Metrics::ShadowDrop, right - kBlur,
                                        top - kBlur + Metrics::ShadowDrop);
    shadow->SetRaycastTarget(false);
    Image* panel =
        UiFactory::CreateImage(name, parent, Palette::Surface, UiSprites::RoundedRect(Metrics::PanelRadius));
    panel->GetRectTransform()->Stretch(left, bottom, right, top);
    return panel;
}

Image* KitBuilders::Card(const std::string& name, Transform* parent, Vector2 size, Color color) {
    Image* card = UiFactory::CreateImage(name, parent, color, UiSprites::RoundedRect(Metrics::CardRadius));
    card->GetRectTransform()->SetSizeDelta(size);
    return card;
}

namespace {

Button* RoundedButton(const std::string& name, Transform* parent, const std::string& label, Color face,
                      Color shade, Color ink) {
    // A darker lip under the face gives the press something to sink into.
    Image* lip = UiFactory::CreateImage(name, parent, shade, UiSprites::RoundedRect(Metrics::ButtonRadius));
    // The width is only a starting value. The face and label stretch with the lip, so a caller can
    // resize the returned button's rect alone.
    lip->GetRectTransform()->SetSizeDelta({440, Metrics::ButtonHeight});
    Image* faceImage = UiFactory::CreateImage("Face", lip->GetTransform(), face,
                                              UiSprites::RoundedRect(Metrics::ButtonRadius));
    // Lifts the face's bottom edge by 10, leaving that strip of the lip in view.
    faceImage->GetRectTransform()->Stretch(0, 10, 0, 0);
    faceImage->SetRaycastTarget(false);
    auto* button = lip->GetGameObject()->AddComponent<engine::Button>();
    // The face and label sit under the lip, so scaling it carries the whole button.
    button->SetTargetGraphic(lip);
    button->SetTransition(SelectableTransition::Scale);
    // Parented to the face, not the lip, so the text centres on the part above the strip.
    Text* text =
        UiFactory::CreateText("Label", faceImage->GetTransform(), label, Metrics::ButtonTextSize, ink);
    text->GetRectTransform()->Stretch();
    return button;
}

}  // namespace

Button* KitBuilders::PrimaryButton(const std::string& name, Transform* parent, const std::string& label) {
    return RoundedButton(name, parent, label, Palette::Accent, Palette::AccentDeep, Palette::OnAccent);
}

Button* KitBuilders::SecondaryButton(const std::string& name, Transform* parent, const std::string& label) {
    // The Disabled colour is used here just as the lip's shade under the Track face.
    return RoundedButton(name, parent, label, Palette::Track, Palette::Disabled, Palette::Ink);
}

Button* KitBuilders::EmojiIconButton(const std::string& name, Transform* parent, char32_t emoji,
                                     Color plate) {
    const int d = static_cast<int>(Metrics::IconButton);
    Image* image = UiFactory::CreateImage(name, parent, plate, UiSprites::Circle(d));
    image->GetRectTransform()->SetSizeDelta({Metrics::IconButton, Metrics::IconButton});
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->SetTransition(SelectableTransition::Scale);
    // 0.62 of 150 is 93 units, which leaves a rim of plate around the icon.
    EmojiImage("Icon", image->GetTransform(), emoji, Metrics::IconButton * 0.62f);
    return button;
}

Image* KitBuilders::EmojiImage(const std::string& name, Transform* parent, char32_t emoji, float size) {
    // The raster is requested at one fixed size whatever size is shown, so the same emoji in
    // several sizes asks for the same sprite. White leaves its colours as they are.
    Image* icon =
        UiFactory::CreateImage(name, parent, Color::White(), UiSprites::Emoji(emoji, Metrics::EmojiSize));
    icon->GetRectTransform()->SetSizeDelta({size, size});
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    return icon;
}

Text* KitBuilders::Title(const std::string& name, Transform* parent, const std::string& text, Color color) {
    // No alignment is passed, so titles take Label's default and are centred.
    return Label(name, parent, text, Metrics::TitleSize, color);
}

Text* KitBuilders::Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                         Color color, TextAnchor alignment) {
    return UiFactory::CreateText(name, parent, text, fontSize, color, alignment);
}

Image* KitBuilders::PillBar(const std::string& name, Transform* parent, Vector2 size, Color fill) {
    // Track and fill share one sprite, so their outlines coincide. The bar should be at least as
    // wide as it is tall, because Pill cuts the height down to the width and the art would be
    // stretched.
    auto pill = KitArt::Pill(static_cast<int>(size.x), static_cast<int>(size.y));
    Image* track = UiFactory::CreateImage(name, parent, Palette::Track, pill);
    track->GetRectTransform()->SetSizeDelta(size);
    track->SetRaycastTarget(false);
    Image* bar = UiFactory::CreateImage(name + "Fill", track->GetTransform(), fill, pill);
    bar->GetRectTransform()->Stretch();
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    // Starts empty; the caller drives this amount on the returned image.
    bar->SetFillAmount(0);
    bar->SetRaycastTarget(false);
    return bar;
}

namespace {
constexpr Vector2 kSwitchSize{180, 96};
// Distance of the knob's centre from the track's. Half the track is 90 and half the knob 38, so 42
// leaves 10 units at the end, the same as above and below the knob.
constexpr float kKnobTravel = 42;
constexpr float kKnobSlide = 0.15f;
}  // namespace

Buttons::ToggleButton* KitBuilders::Switch(const std::string& name, Transform* parent, bool on) {
    // The colour and the knob's position are set from `on` here, so the switch looks right without
    // waiting for a flip. The two colours must match those given to SetColors below.
    Image* track = UiFactory::CreateImage(name, parent, on ? Palette::Fill : Palette::Disabled,
                                          KitArt::Pill(static_cast<int>(kSwitchSize.x), static_cast<int>(kSwitchSize.y)));
    track->GetRectTransform()->SetSizeDelta(kSwitchSize);
    Image* knob = UiFactory::CreateImage("Knob", track->GetTransform(), Palette::Surface, UiSprites::Circle(80));
    knob->GetRectTransform()->SetSizeDelta({76, 76});
    knob->GetRectTransform()->SetAnchoredPosition({on ? kKnobTravel : -kKnobTravel, 0});
    knob->SetRaycastTarget(false);
    auto* button = track->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(track);
    button->SetTransition(SelectableTransition::Scale);
    auto* toggle = track->GetGameObject()->AddComponent<Buttons::ToggleButton>();
    toggle->SetType(Buttons::SwitchVariants::Color);
    toggle->SetSpriteTarget(track);
    toggle->SetColors(Palette::Fill, Palette::Disabled);
    toggle->SetSounds(true, "toggleOn", "toggleOff");
    toggle->SetIsOnByDefault(on);
    // The listener holds a Ref, not a raw pointer, so a flip after the knob is destroyed does
    // nothing.
    Ref<RectTransform> knobRect(knob->GetRectTransform());
    toggle->AddListener(Utils::Events::Listener<bool>(track, [knobRect](bool isOn) {
        if (RectTransform* k = knobRect.Get()) Tweens::AnchorPosX(k, isOn ? kKnobTravel : -kKnobTravel, kKnobSlide);
    }));
    return toggle;
}

void KitBuilders::SnapSwitchKnob(Buttons::ToggleButton* toggle) {
    // The name must match the one given in Switch. A null toggle, or one without such a child, is
    // ignored.
    Transform* knob = toggle ? toggle->GetGameObject()->GetTransform()->Find("Knob") : nullptr;
    if (!knob) return;
    knob->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition(
        {toggle->IsOn() ? kKnobTravel : -kKnobTravel, 0});
}

// The root's colour fills the whole parent, notch area included, while content goes under the
// inset child. The root stretches to its parent, so the page is full-screen only if the parent is.
KitBuilders::PageParts KitBuilders::Page(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create(name, parent);
    root->Stretch();
    root->GetGameObject()->AddComponent<engine::Image>()->SetColor(Palette::Page);
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", root->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<Layout::SafeAreaView>()->Setup({});
    return {root, safe->GetTransform()};
}

}  // namespace UI::Kit::Style
