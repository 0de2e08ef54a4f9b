/*
 * Ties the pass to the enabled state of the component.
 */
#include "ui/effects/SimpleFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "ui/effects/EffectShaders.h"

namespace UI::Effects {

void SimpleFilter::OnEnable() {
    EffectShaders::EnsureRegistered();
    // The material is read here, so one assigned later needs another enabling.
    _pass.Attach(GetComponent<engine::Camera>(), material);
}

void SimpleFilter::OnDisable() { _pass.Detach(); }

}  // namespace UI::Effects
