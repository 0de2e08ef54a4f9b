#pragma once
// Depth fog towards "_FarColor"; the stair game changes its colour with the stage.
#include "engine/core/Color.h"
#include "ui/effects/SimpleFilter.h"

namespace UI::Effects {

class FogFilter final : public SimpleFilter {
public:
    static int FarColor();

    // Over `time` seconds with the default ease; 0 (or less) sets it at once.
    void SetColor(engine::Color color, float time);
    engine::Color GetColor() const;
};

}  // namespace UI::Effects
