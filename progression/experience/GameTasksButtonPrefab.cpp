/*
 * Lays out the tasks button with its count badge and attaches the GameTasksButton component that
 * runs them. The component has to sit on the same object as the Button, because it looks the
 * button up there in Awake, and SetUp then hands it the badge and its one counter.
 */
#include "progression/experience/GameTasksButtonPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/experience/GameTasksButton.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Components::Experience {

using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

namespace {
constexpr float kSize = 120;
constexpr float kCentreX = -20;
constexpr float kCentreY = -82;
}  // namespace

GameTasksButton* GameTasksButtonPrefab::Build(engine::Transform* parent) {
    engine::Button* button = KitBuilders::EmojiIconButton("GameTasksButton", parent, U'\U0001F4CB', Palette::Surface);
    // In the header's row, between the level and the coins that the pet tab moves to the right: the
    // contexts keep the corners below for their own buttons.
    KitBuilders::Place(button->GetComponent<engine::RectTransform>(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                       {kCentreX, kCentreY}, {kSize, kSize});
    engine::Image* badge = KitBuilders::Card("Badge", button->GetTransform(), {56, 56}, Palette::Danger);
    // The badge's centre lies 10 units in from the button's top right corner on both axes. With
    // half its size being 28, it reaches 38 units inward and 18 units beyond the corner.
    KitBuilders::Place(badge->GetRectTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {56, 56});
    // The badge and its text take no rays, so a tap on them is left to the button.
    badge->SetRaycastTarget(false);
    engine::Text* count = KitBuilders::Label("Count", badge->GetTransform(), "0", Metrics::CaptionSize, Palette::OnAccent);
    count->GetRectTransform()->Stretch();
    count->SetRaycastTarget(false);
    // Starts hidden, so the placeholder "0" is not seen before UpdateBadge finds a reward to
    // claim.
    badge->GetGameObject()->SetActive(false);
    auto* tasks = button->GetGameObject()->AddComponent<GameTasksButton>();
    tasks->SetUp(badge->GetRectTransform(), {count});
    return tasks;
}

}  // namespace UI::Root::ScreensNavigator::Components::Experience
