#pragma once
// The home scene's gauges, built from the UI kit: one need gauge, and the bottom panel's canvas with its row
// of four over the need screens.
#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "home/gauges/BottomPanel.h"
#include "home/gauges/PropertyLevelView.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {

class BottomPanelPrefab {
public:
    // Over the need screens (5), under the root screens (10).
    static constexpr int kSortingOrder = 7;
    // The gauges' sizes are in the phone's points; the canvas counts about three units to a point.
    static constexpr float kGaugeScale = 2.4f;
    // The gauges' order along a row, left to right.
    static constexpr Game::Contexts::ContextController::ContextType kOrder[] = {
        Game::Contexts::ContextController::ContextType::Mood, Game::Contexts::ContextController::ContextType::Satiety,
        Game::Contexts::ContextController::ContextType::Hygiene, Game::Contexts::ContextController::ContextType::Energy};

    // A gauge with its need's attacher; the icon is the need's emoji.
    static PropertyLevel::PropertyLevelView* Gauge(engine::Transform* parent, Game::Contexts::ContextController::ContextType type);
    static BottomPanel* Create();
};

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
