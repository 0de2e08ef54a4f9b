/*
 * Splits one mood progress into two face weights, at most one of them above zero.
 */
#include "pet/visualizers/MoodVisualizer.h"

#include <algorithm>

namespace Game::Quorbeline::Visualizers {

using View::Blends::BlendType;

// Progress 0.75 gives happy 0.5 and sad 0; 0.25 gives the reverse, and the clamp cuts off the
// negative side.
float MoodVisualizer::HappyBlend(float progress) { return std::clamp((progress - 0.5f) * 2.0f, 0.0f, 1.0f); }

float MoodVisualizer::SadBlend(float progress) { return std::clamp((0.5f - progress) * 2.0f, 0.0f, 1.0f); }

void MoodVisualizer::HandlePropertyLevelChange(float, float) {
    auto* blends = view ? view->BlendsController() : nullptr;
    if (!blends) return;
    const float p = property->Progress();
    blends->SetBlendWeight(BlendType::Happy, HappyBlend(p));
    blends->SetBlendWeight(BlendType::Sad, SadBlend(p));
}

}  // namespace Game::Quorbeline::Visualizers
