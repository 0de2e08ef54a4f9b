#pragma once
// Mood on the face: glad above the middle, gloomy below it, neutral at 0.5.
#include "pet/needs/MoodProperty.h"
#include "pet/visualizers/AbstractPropertyVisualizer.h"

namespace Game::Quorbeline::Visualizers {

class MoodVisualizer final : public AbstractPropertyVisualizer<Game::Properties::MoodProperty> {
public:
    static float HappyBlend(float progress);
    static float SadBlend(float progress);

protected:
    void HandlePropertyLevelChange(float level, float oldLevel) override;
};

}  // namespace Game::Quorbeline::Visualizers
