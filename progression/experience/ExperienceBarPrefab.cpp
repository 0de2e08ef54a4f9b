/*
 * Gives an experience bar its parts, either on a header slot that already holds them or on a new
 * object built here. Both public methods end in Wire, which finds the fill and the level text by
 * path, adds the click area, button, progress bar and canvas group, and hands them to the
 * ExperienceBar component. The child names are therefore a contract: renaming Bar, BarFill, Star
 * or Level breaks the lookup.
 */
#include "progression/experience/ExperienceBarPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "progression/experience/ExperienceBar.h"
#include "ui/header/ExperienceBar.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/ProgressBar.h"

namespace UI::Root::ScreensNavigator::Components::Experience {
namespace {

using engine::RectTransform;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr float kStarSize = 130;
constexpr engine::Vector2 kBarSize{230, 40};

// Gives null both when the path leads nowhere and when the object found there has no T.
template <class T>
T* Part(engine::GameObject* root, const char* path) {
    engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

ExperienceBar* Wire(engine::GameObject* root, bool needLevelUpSubscription) {
    auto* fill = Part<engine::Image>(root, "Bar/BarFill");
    auto* level = Part<engine::Text>(root, "Star/Level");
    // Checked before anything is added, so an object without these parts gets no click area or
    // button, and the caller receives null.
    if (!fill || !level) {
        engine::Log::Error("ExperienceBarPrefab: the slot has no Bar/BarFill or Star/Level");
        return nullptr;
    }
    // The bar is a button over its whole rectangle.
    engine::Image* hit = engine::UiFactory::CreateImage("Hit", root->GetTransform(), Palette::Blocker);
    hit->GetRectTransform()->Stretch();
    // Created last, so it has to be moved ahead of Bar and Star in the child order.
    hit->GetTransform()->SetAsFirstSibling();
    auto* button = root->AddComponent<engine::Button>();
    auto* progress = fill->GetGameObject()->AddComponent<Kit::Values::ProgressBar>();
    progress->Setup(fill, nullptr);
    // A slot may bring its own group, which is then reused rather than doubled.
    engine::CanvasGroup* group = root->GetComponent<engine::CanvasGroup>();
    if (!group) group = root->AddComponent<engine::CanvasGroup>();
    auto* bar = root->AddComponent<ExperienceBar>();
    bar->SetUp({RectTransform::Ensure(root), progress, level, group, button, needLevelUpSubscription});
    return bar;
}

}  // namespace

ExperienceBar* ExperienceBarPrefab::FillHeaderSlot(engine::GameObject* slot) {
    if (!slot) return nullptr;
    if (auto* standIn = slot->GetComponent<Header::ExperienceBar>()) standIn->SetEnabled(false);
    // The header's bar takes the level-up subscription in every case; Build leaves that choice to
    // its caller.
    return Wire(slot, true);
}

ExperienceBar* ExperienceBarPrefab::Build(engine::Transform* parent, bool needLevelUpSubscription) {
    RectTransform* root = RectTransform::Create("ExperienceBar", parent);
    root->SetSizeDelta(Size);
    engine::Image* fill = KitBuilders::PillBar("Bar", root->GetTransform(), kBarSize, Palette::Fill);
    (void)fill;
    // Anchored at the left middle and shifted by 130 - 20 = 110, the bar overlaps the star by 20
    // units and ends at 110 + 230 = 340, inside the width of 360.
    KitBuilders::Place(root->GetTransform()->Find("Bar")->GetGameObject()->GetComponent<RectTransform>(),
                       {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kStarSize - 20, 0}, kBarSize);
    engine::Image* star = KitBuilders::EmojiImage("Star", root->GetTransform(), U'\u2B50', kStarSize);
    KitBuilders::Place(star->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kStarSize, kStarSize});
    engine::Text* level = KitBuilders::Label("Level", star->GetTransform(), "1", Metrics::CaptionSize, Palette::Ink);
    level->GetRectTransform()->Stretch();
    return Wire(root->GetGameObject(), needLevelUpSubscription);
}

}  // namespace UI::Root::ScreensNavigator::Components::Experience
