/*
 * Builds the arrows' canvas in code. Arrow makes one button pinned to a side of the screen and
 * gives it its slide; Create makes three of them under a stretched root, then adds the panel to
 * that root and hands it the arrows. Both right arrows get the same placement, so they share one
 * spot and differ in plate colour.
 */
#include "home/contexts/switchpanel/ContextSwitchPanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/animations/ComponentOffsetAnimation.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Palette;

// Level with the pet's middle, a little under the screen's centre.
constexpr float kArrowsY = -120;

engine::Button* Arrow(const char* name, engine::Transform* parent, char32_t emoji, bool right, engine::Color plate) {
    engine::Button* button = KitBuilders::EmojiIconButton(name, parent, emoji, plate);
    const float x = right ? 1.0f : 0.0f;
    // The same x serves as anchor and pivot, so the inset runs from the arrow's outer edge and
    // must be negative on the right to move it inwards.
    const float inset = right ? -ContextSwitchPanelPrefab::kEdgeInset : ContextSwitchPanelPrefab::kEdgeInset;
    KitBuilders::Place(button->GetGameObject()->GetComponent<engine::RectTransform>(), {x, 0.5f}, {x, 0.5f},
                       {x, 0.5f}, {inset, kArrowsY},
                       {ContextSwitchPanelPrefab::kArrowSize, ContextSwitchPanelPrefab::kArrowSize});
    button->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto* slide = button->GetGameObject()->AddComponent<UI::Kit::Animations::ComponentOffsetAnimation>();
    // The offset points outwards, so its sign follows the side. At rest the right arrow lies 16 to
    // 128 units inside the edge; moved out by 112 + 2 * 16 = 144 it begins 16 units beyond it.
    slide->fromOffset = {right ? ContextSwitchPanelPrefab::kSlideDistance : -ContextSwitchPanelPrefab::kSlideDistance,
                         0, 0};
    slide->duration = 0.35f;
    // OutBack runs slightly past the resting place before it settles.
    slide->ease = engine::Ease::OutBack;
    return button;
}

}  // namespace

ContextSwitchPanel* ContextSwitchPanelPrefab::Create() {
    engine::GameObject* canvas =
        engine::UiFactory::CreateCanvas("ContextSwitchPanelCanvas", kSortingOrder)->GetGameObject();
    engine::RectTransform* root = engine::RectTransform::Create("ContextSwitchPanel", canvas->GetTransform());
    root->Stretch();
    ContextSwitchPanel::Arrows arrows;
    arrows.left = Arrow("LeftArrow", root->GetTransform(), U'\u25C0', false, Palette::Surface);
    arrows.right = Arrow("RightArrow", root->GetTransform(), U'\u25B6', true, Palette::Surface);
    arrows.rightTutorial = Arrow("RightArrowTutorial", root->GetTransform(), U'\u25B6', true, Palette::TabPlate);
    arrows.rightTutorial->GetGameObject()->SetActive(false);
    auto* panel = root->GetGameObject()->AddComponent<ContextSwitchPanel>();
    panel->SetArrows(arrows);
    return panel;
}
