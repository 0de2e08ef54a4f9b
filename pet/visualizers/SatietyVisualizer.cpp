/*
 * Turns a satiety change into the Hungry blend weight, 1 minus progress, doing nothing while view
 * or blends controller is absent.
 */
#include "pet/visualizers/SatietyVisualizer.h"

namespace Game::Quorbeline::Visualizers {

void SatietyVisualizer::HandlePropertyLevelChange(float, float) {
    auto* blends = view ? view->BlendsController() : nullptr;
    if (!blends) return;
    blends->SetBlendWeight(View::Blends::BlendType::Hungry, HungryBlend(property->Progress()));
}

}  // namespace Game::Quorbeline::Visualizers
