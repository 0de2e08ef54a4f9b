/*
 * Writes the streak colour straight into the material, with no fade; without a material the call
 * does nothing.
 */
#include "ui/effects/SpeedLineFilter.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace UI::Effects {

int SpeedLineFilter::Colour() {
    static const int id = engine::Shader::PropertyToID("_Colour");
    return id;
}

void SpeedLineFilter::SetColor(engine::Color color) {
    if (material) material->SetColor(Colour(), color);
}

}  // namespace UI::Effects
