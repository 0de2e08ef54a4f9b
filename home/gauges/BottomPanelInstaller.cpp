/*
 * Publishes the panel that shares the installer's object, and throws at installation when there is
 * none.
 */
#include "home/gauges/BottomPanelInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiError.h"
#include "home/gauges/BottomPanel.h"

namespace UI::Scenes::Quorbeline::Components::BottomPanel {

void BottomPanelInstaller::InstallBindings(engine::Container& container) {
    auto* panel = GetComponent<BottomPanel>();
    if (!panel) throw engine::DiError("BottomPanelInstaller: the installer's object has no bottom panel");
    // The weak reference leaves the panel's lifetime to its scene object.
    container.Bind<BottomPanel>().FromWeak(engine::Ref<BottomPanel>(panel).Weak());
}

}  // namespace UI::Scenes::Quorbeline::Components::BottomPanel
