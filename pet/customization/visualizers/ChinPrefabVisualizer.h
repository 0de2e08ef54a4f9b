/*
 * Hangs the chin item's prefab on the single point of its base class; an empty slot gives null,
 * which removes the attached one.
 */
#pragma once
#include <memory>

#include "pet/customization/visualizers/PrefabCustomizationVisualizer.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

class ChinPrefabVisualizer final : public PrefabCustomizationVisualizer {
protected:
    std::shared_ptr<Configs::Generic::PrefabReference> PrefabReference() const override {
        return Profile().chin ? Profile().chin->GetPrefabReference() : nullptr;
    }
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
