/*
 * Adds the raycaster to the UI system when enabled and removes it when disabled.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void BaseRaycaster::OnEnable() {
    UiSystem::Current().AddRaycaster(this);
}

void BaseRaycaster::OnDisable() {
    if (auto* ui = UiSystem::Find()) ui->RemoveRaycaster(this);
}

}  // namespace engine
