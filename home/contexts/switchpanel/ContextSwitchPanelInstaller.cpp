/*
 * Binds the panel found on the installer's own object and throws when there is none, so a wrongly
 * assembled scene stops at installation.
 */
#include "home/contexts/switchpanel/ContextSwitchPanelInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiError.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"

void ContextSwitchPanelInstaller::InstallBindings(engine::Container& container) {
    auto* panel = GetComponent<ContextSwitchPanel>();
    if (!panel) throw engine::DiError("ContextSwitchPanelInstaller: the installer's object has no context switch panel");
    // Weak, so the binding does not keep the panel alive.
    container.Bind<ContextSwitchPanel>().FromWeak(engine::Ref<ContextSwitchPanel>(panel).Weak());
}
