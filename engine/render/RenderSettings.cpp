/*
 * Forwards the ambient light to the Graphics extension of the current App; nothing is stored here.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/App.h"
#include "engine/render/Graphics.h"

namespace engine {

Color RenderSettings::GetAmbientLight() {
    return App::Current().Extension<Graphics>().GetAmbientColor();
}
void RenderSettings::SetAmbientLight(Color c) {
    App::Current().Extension<Graphics>().SetAmbientColor(c);
}

}  // namespace engine
