#pragma once
// For the project context: the root screens stack and the modals, game notifications and alerts queues,
// each on a canvas of its own under one object that survives scene loads. Their order is the draw order
// (sorting orders 10, 20, 30, 40): alerts (the loader) cover everything, modals cover the screens; scene
// canvases place themselves among them by their own sorting orders. The template lists come as an extra
// argument: project.AddInstaller<RootNavigatorsInstaller>(settings).
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "foundation/navigation/RootNavigatorsSettings.h"

namespace Navigation {

class RootNavigatorsInstaller final : public engine::Installer {
public:
    static constexpr const char* LayoutRootName = "RootNavigators";
    static constexpr int SortingOrderStep = 10;

    void Inject(engine::Injector& in) { in.TryResolve(_settings); }
    void InstallBindings(engine::Container& container) override;

private:
    RootNavigatorsSettings _settings;
};

}  // namespace Navigation
