/*
 * Registers a light with the Graphics extension while it is enabled; without an App at Awake it
 * registers nowhere.
 */
#include "engine/render/Light.h"

#include "engine/core/App.h"
#include "engine/render/Graphics.h"

namespace engine {

void Light::Awake() {
    if (App* app = App::TryCurrent()) graphics_ = &app->Extension<Graphics>();
}

void Light::OnEnable() {
    if (graphics_) graphics_->AddLight(this);
}

void Light::OnDisable() {
    if (graphics_) graphics_->RemoveLight(this);
}

}  // namespace engine
