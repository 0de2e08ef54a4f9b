#pragma once
// The garden's camera renders while the garden tab is shown, or the garden screen is the root screen.
// Header-only, with the garden screen that binds it.
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "foundation/bootstrap/scene/GardenGameplayCameraInstaller.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/root/ScreenGameplayCameraManagerBase.h"

namespace UI::Root::ScreensNavigator::Screens::Garden {

class GardenScreen;

class GardenGameplayCameraManager final : public ScreenGameplayCameraManagerBase<GardenScreen> {
public:
    void Inject(engine::Injector& in) {
        in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
        std::shared_ptr<engine::Camera> camera;
        if (in.TryResolveId(camera, ::Services::Bootstrap::GardenGameplayCameraInstaller::kGardenCameraId))
            _camera = camera.get();
        else
            engine::Log::Warning("GardenGameplayCameraManager: the scene binds no garden camera");
    }

protected:
    // None: screens pushed over the main screen leave the garden's camera as it is.
    std::vector<Navigation::ScreenRequest<Navigation::StackScreen>> ScreensToDeactivateCamera() const override {
        return {};
    }
    Navigation::StackNavigator* MainStackNavigator() const override { return _mainStackNavigator.get(); }
    engine::Camera* Camera() const override { return _camera.Get(); }

private:
    std::shared_ptr<Navigation::StackNavigator> _mainStackNavigator;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Garden
