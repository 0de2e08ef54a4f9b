/*
 * Creates four gauges under the panel's row, in the bottom panel's order, and hands them over
 * together with their context types in one Setup call.
 */
#include "home/gauges/PropertiesPanelPrefab.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "home/gauges/BottomPanelPrefab.h"
#include "ui/kit/style/KitBuilders.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {

using Game::Contexts::ContextController::ContextType;
using PropertyLevel::PropertyLevelView;
using UI::Components::PropertiesPanel::TypeToProperty;

void PropertiesPanelPrefab::Fill(UI::Components::PropertiesPanel::PropertiesPanel& panel) {
    engine::RectTransform* row = panel.HorizontalLayoutRectTransform();
    // A panel that already has entries is left alone, so a repeated call adds no second set of
    // gauges.
    if (!row || !panel.Entries().empty()) return;
    std::vector<TypeToProperty> entries;
    for (int i = 0; i < 4; ++i) {
        PropertyLevelView* view = BottomPanelPrefab::Gauge(row->GetTransform(), BottomPanelPrefab::kOrder[i]);
        auto* rect = view->GetGameObject()->GetComponent<engine::RectTransform>();
        // Centres the four around the row's middle: indices 0 to 3 give x offsets of -180, -60, 60
        // and 180.
        Kit::Style::KitBuilders::Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {(static_cast<float>(i) - 1.5f) * kGaugeSpacing, 0}, PropertyLevelView::NOT_ACTIVE_SIZE);
        // Enlarges through the scale, because the view itself tweens the size between its active
        // and inactive values.
        rect->GetTransform()->SetLocalScale({kGaugeScale, kGaugeScale, 1});
        entries.push_back({BottomPanelPrefab::kOrder[i], engine::Ref<engine::GameObject>(view->GetGameObject())});
    }
    panel.Setup(row, std::move(entries));
}

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
