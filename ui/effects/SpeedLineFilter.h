#pragma once
// Streaks racing out from the centre in "_Colour".
#include "engine/core/Color.h"
#include "ui/effects/SimpleFilter.h"

namespace UI::Effects {

class SpeedLineFilter final : public SimpleFilter {
public:
    static int Colour();

    void SetColor(engine::Color color);
};

}  // namespace UI::Effects
