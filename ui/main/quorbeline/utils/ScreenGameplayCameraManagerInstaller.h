#pragma once
// Passed as a scene load's extra bindings, so that every load of the scene gets its own camera manager,
// made with the scene's container rather than on first use.
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Installer.h"

namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils {

template <class T>
class ScreenGameplayCameraManagerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<engine::IInitializable, engine::ILateDisposable, T>().template To<T>().AsSingle().NonLazy();
    }
};

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils
