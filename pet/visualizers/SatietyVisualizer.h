#pragma once
// Hunger on the face, the stronger the emptier the pet.
#include "pet/needs/SatietyProperty.h"
#include "pet/visualizers/AbstractPropertyVisualizer.h"

namespace Game::Quorbeline::Visualizers {

class SatietyVisualizer final : public AbstractPropertyVisualizer<Game::Properties::SatietyProperty> {
public:
    static float HungryBlend(float progress) { return 1.0f - progress; }

protected:
    void HandlePropertyLevelChange(float level, float oldLevel) override;
};

}  // namespace Game::Quorbeline::Visualizers
