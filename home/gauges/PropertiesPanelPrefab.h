#pragma once
// Fills the header's properties row with the pet's four need gauges; the header itself is built below the
// home scene's code and cannot make them.
#include "ui/header/properties/PropertiesPanel.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {

class PropertiesPanelPrefab {
public:
    // The header row is shorter than the bottom panel's.
    static constexpr float kGaugeScale = 1.9f;
    static constexpr float kGaugeSpacing = 120;

    static void Fill(UI::Components::PropertiesPanel::PropertiesPanel& panel);
};

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
