/*
 * Builds the gauges and the row that holds them. Gauge stacks a plate, a track, three fills and an
 * icon, then adds the view that runs them and the attacher for its need. Create puts four such
 * gauges into fixed slots on a scaled row and gives the panel a list pairing each type with its
 * view. The sizes here are in the row's own units, which kGaugeScale then enlarges.
 */
#include "home/gauges/BottomPanelPrefab.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "home/gauges/EnergyLevelViewAttacher.h"
#include "home/gauges/HygieneLevelViewAttacher.h"
#include "home/gauges/MoodLevelViewAttacher.h"
#include "home/gauges/SatietyLevelViewAttacher.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {
namespace {

using Game::Contexts::ContextController::ContextType;
using Kit::Style::KitBuilders;
using Kit::Style::Palette;
using PropertyLevel::PropertyLevelView;

// Between the need screens' banner and the pet's head: the bottom of the screen is the hygiene cabinet's.
constexpr float kRowTop = -800;
// Distance between slot centres before scaling; on the canvas it becomes 78 * 2.4 = 187.2 units.
constexpr float kGaugeSpacing = 78;
// A gauge shows from a sliver up, so an empty need still reads as a gauge.
constexpr engine::Vector2 kFillMinMax{6, 100};
// The bounds rise from low to full, and Gauge pairs each with its own fill image: danger colour,
// low colour, then the need's own colour.
constexpr float kLowBound = 0;
constexpr float kMiddleBound = 35;
constexpr float kFullBound = 65;

struct Look {
    char32_t emoji;
    engine::Color color;
};

Look LookOf(ContextType type) {
    switch (type) {
        case ContextType::Mood: return {U'\U0001F60A', Palette::NeedMood};
        case ContextType::Satiety: return {U'\U0001F34E', Palette::NeedSatiety};
        case ContextType::Hygiene: return {U'\U0001F9FC', Palette::NeedHygiene};
        // Energy shares this branch with any type not listed, None included. The switch in Gauge
        // falls back the same way, so a new need must be added to both or it gets energy's look
        // and attacher.
        default: return {U'\u26A1', Palette::NeedEnergy};
    }
}

engine::Image* FillImage(const char* name, engine::Transform* parent, engine::Color color) {
    engine::Image* fill = engine::UiFactory::CreateImage(name, parent, color, engine::UiSprites::RoundedRect(14));
    // The same inset as the track, so a fill covers it exactly and leaves the plate's rim visible.
    fill->GetRectTransform()->Stretch(3, 3, 3, 3);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Vertical);
    fill->SetFillOrigin(0);
    // Starts empty, so nothing shows until a level has been set.
    fill->SetFillAmount(0);
    // Fills, track and icon all ignore the pointer, which leaves the plate, the button's target
    // graphic, to receive the tap.
    fill->SetRaycastTarget(false);
    return fill;
}

}  // namespace

PropertyLevelView* BottomPanelPrefab::Gauge(engine::Transform* parent, ContextType type) {
    const Look look = LookOf(type);
    engine::Image* plate =
        engine::UiFactory::CreateImage("Gauge", parent, Palette::Surface, engine::UiSprites::RoundedRect(16));
    engine::RectTransform* rect = plate->GetRectTransform();
    rect->SetSizeDelta(PropertyLevelView::NOT_ACTIVE_SIZE);
    engine::GameObject* go = plate->GetGameObject();
    go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<engine::Button>()->SetTargetGraphic(plate);
    engine::Image* track =
        engine::UiFactory::CreateImage("Track", plate->GetTransform(), Palette::Track, engine::UiSprites::RoundedRect(14));
    track->GetRectTransform()->Stretch(3, 3, 3, 3);
    track->SetRaycastTarget(false);
    // All three fills exist from the start on the same rectangle; the view is handed the whole set
    // with the bounds.
    std::vector<PropertyLevel::LevelColorIndication> colors = {
        {kLowBound, FillImage("FillLow", plate->GetTransform(), Palette::Danger)},
        {kMiddleBound, FillImage("FillMiddle", plate->GetTransform(), Palette::NeedLow)},
        {kFullBound, FillImage("FillFull", plate->GetTransform(), look.color)},
    };
    // Created without a picture. The emoji sprite goes to the attacher below, while the view gets
    // this image through Setup.
    engine::Image* icon = engine::UiFactory::CreateImage("Icon", plate->GetTransform(), Palette::Surface);
    icon->GetRectTransform()->Stretch(9, 11, 9, 11);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto* view = go->AddComponent<PropertyLevelView>();
    view->Setup(std::move(colors), kFillMinMax, icon);
    auto sprite = engine::UiSprites::Emoji(look.emoji);
    // The attacher sits on the view's own object and is given only the icon, not a pointer to the
    // view.
    switch (type) {
        case ContextType::Mood: go->AddComponent<PropertyLevel::PropertyAttacher::MoodLevelViewAttacher>()->SetIcon(sprite); break;
        case ContextType::Satiety: go->AddComponent<PropertyLevel::PropertyAttacher::SatietyLevelViewAttacher>()->SetIcon(sprite); break;
        case ContextType::Hygiene: go->AddComponent<PropertyLevel::PropertyAttacher::HygieneLevelViewAttacher>()->SetIcon(sprite); break;
        default: go->AddComponent<PropertyLevel::PropertyAttacher::EnergyLevelViewAttacher>()->SetIcon(sprite); break;
    }
    return view;
}

BottomPanel* BottomPanelPrefab::Create() {
    engine::GameObject* canvas = engine::UiFactory::CreateCanvas("BottomPanelCanvas", kSortingOrder)->GetGameObject();
    engine::RectTransform* row = engine::RectTransform::Create("BottomPanel", canvas->GetTransform());
    // The row hangs from the canvas's top centre by its bottom edge, so kRowTop places that lower
    // edge 800 units down. Scaling works from the same point: 312 by 70 becomes about 749 by 168
    // and grows upwards.
    KitBuilders::Place(row, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, kRowTop}, {4 * kGaugeSpacing, 70});
    row->GetTransform()->SetLocalScale({kGaugeScale, kGaugeScale, 1});
    std::vector<TypeToPropertyLevelView> entries;
    // The count of four also appears in the row's width and, as 1.5, in the slot offsets, so a
    // longer or shorter kOrder needs all three changed.
    for (int i = 0; i < 4; ++i) {
        // A holder per gauge keeps its bottom edge fixed while the gauge grows and jumps.
        engine::RectTransform* slot = engine::RectTransform::Create("Slot", row->GetTransform());
        // Centres the slots around the middle of the row: 0 to 3 minus 1.5, times 78, gives -117,
        // -39, 39 and 117. The slot has the enlarged size, so the spacing does not shift when a
        // gauge grows.
        KitBuilders::Place(slot, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {(static_cast<float>(i) - 1.5f) * kGaugeSpacing, 0},
                           PropertyLevelView::ACTIVE_SIZE);
        PropertyLevelView* view = Gauge(slot->GetTransform(), kOrder[i]);
        // Gauge sets only a size, since it can be used under other parents; here the gauge is also
        // pinned to the slot's bottom centre.
        KitBuilders::Place(view->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0}, {0.5f, 0},
                           {0.5f, 0}, {0, 0}, PropertyLevelView::NOT_ACTIVE_SIZE);
        entries.push_back({kOrder[i], engine::Ref<PropertyLevelView>(view)});
    }
    auto* panel = row->GetGameObject()->AddComponent<BottomPanel>();
    // Has to come before the panel's Start, which walks this list once to attach the click
    // handlers.
    panel->SetEntries(std::move(entries));
    return panel;
}

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
